#include "platform/qt/Controls.h"

#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"

#include <QPaintEvent>
#include <QPainter>

namespace mx::platform {
namespace {

// Qt reads "&" as a mnemonic mark as the system does, but would underline it.
QString ButtonLabel(std::u16string_view text) { return WithoutPrefix(text).replace(u'&', QStringLiteral("&&")); }

}  // namespace

ButtonControl::ButtonControl(Window* page, int id, std::u16string_view text, bool ownerDraw)
    : QPushButton(page), Control(page, id), text_(text), ownerDraw_(ownerDraw) {
  setAutoDefault(false);
  if (!ownerDraw) setText(ButtonLabel(text));
  UpdateSpokenName();
  connect(this, &QAbstractButton::clicked, this, [this] { NotifyCommand(BN_CLICKED); });
}

void ButtonControl::SetText(std::u16string_view text) {
  text_ = std::u16string(text);
  if (!ownerDraw_) setText(ButtonLabel(text));
  UpdateSpokenName();
  update();
}

void ButtonControl::SetSpokenName(std::u16string_view name) {
  spokenName_ = std::u16string(name);
  UpdateSpokenName();
}

// An owner-drawn button has no text of Qt's to be read by.
void ButtonControl::UpdateSpokenName() {
  const QString name = spokenName_.empty() ? WithoutPrefix(text_) : ToQString(spokenName_);
  if (name != accessibleName()) setAccessibleName(name);
}

void ButtonControl::SetDrawHook(DrawHook hook) {
  hook_ = std::move(hook);
  update();
}

DrawItem ButtonControl::CurrentDrawItem() const {
  return DrawItem{.rect = rect(), .pressed = isDown(), .focused = hasFocus(), .disabled = !isEnabled(), .text = text_};
}

std::optional<ControlColors> ButtonControl::Colors() {
  ControlColors colors{.font = font(),
                       .text = SysColor(isEnabled() ? SystemColor::ButtonText : SystemColor::GrayText),
                       .background = SysColor(SystemColor::ButtonFace),
                       .transparent = false};
  if (!OwnerPage()) return std::nullopt;
  Message m{.code = WM_CTLCOLORBTN, .id = ControlId(), .data = &colors};
  OwnerPage()->SendMessage(m);
  if (!m.handled) return std::nullopt;
  return colors;
}

void ButtonControl::PaintInColors(const ControlColors& colors) {
  QPainter painter(this);
  const bool pressed = isDown();
  const QColor face = pressed ? colors.text : colors.background;
  QColor ink = pressed ? colors.background : colors.text;
  if (!isEnabled()) ink = SysColor(SystemColor::GrayText);
  const QRect whole = rect();
  painter.fillRect(whole, face);
  painter.setPen(QPen(colors.background.darker(160), 1));
  painter.drawRect(whole.adjusted(0, 0, -1, -1));
  painter.setFont(colors.font);
  painter.setPen(ink);
  painter.drawText(whole, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, ButtonLabel(text_));
  if (hasFocus()) {
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawRect(whole.adjusted(2, 2, -3, -3));
  }
}

void ButtonControl::paintEvent(QPaintEvent* e) {
  if (!ownerDraw_) {
    if (const std::optional<ControlColors> colors = Colors()) PaintInColors(*colors);
    else QPushButton::paintEvent(e);
    return;
  }
  if (!hook_) return;
  QPainter painter(this);
  DrawItem item = CurrentDrawItem();
  item.painted = e->region();
  hook_(painter, item);
}

template <class QtButton>
TwoStateButtonControl<QtButton>::TwoStateButtonControl(Window* page, int id, std::u16string_view text)
    : QtButton(page), Control(page, id), text_(text) {
  this->setText(ButtonLabel(text));
  QObject::connect(this, &QAbstractButton::clicked, this, [this] { NotifyCommand(BN_CLICKED); });
}

template <class QtButton>
void TwoStateButtonControl<QtButton>::SetText(std::u16string_view text) {
  text_ = std::u16string(text);
  this->setText(ButtonLabel(text));
}

template class TwoStateButtonControl<QCheckBox>;
template class TwoStateButtonControl<QRadioButton>;

GroupBoxControl::GroupBoxControl(Window* page, int id, std::u16string_view text)
    : QGroupBox(page), Control(page, id), text_(text) {
  setTitle(WithoutPrefix(text));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBoxControl::SetText(std::u16string_view text) {
  text_ = std::u16string(text);
  setTitle(WithoutPrefix(text));
}

}  // namespace mx::platform
