#include "platform/qt/Controls.h"

#include "platform/qt/Text.h"
#include "platform/qt/Window.h"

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
  connect(this, &QAbstractButton::clicked, this, [this] { NotifyCommand(BN_CLICKED); });
}

void ButtonControl::SetText(std::u16string_view text) {
  text_ = std::u16string(text);
  if (!ownerDraw_) setText(ButtonLabel(text));
  update();
}

void ButtonControl::SetDrawHook(DrawHook hook) {
  hook_ = std::move(hook);
  update();
}

DrawItem ButtonControl::CurrentDrawItem() const {
  return DrawItem{.rect = rect(), .pressed = isDown(), .focused = hasFocus(), .disabled = !isEnabled(), .text = text_};
}

void ButtonControl::paintEvent(QPaintEvent* e) {
  if (!ownerDraw_) {
    QPushButton::paintEvent(e);
    return;
  }
  if (!hook_) return;
  QPainter painter(this);
  hook_(painter, CurrentDrawItem());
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
