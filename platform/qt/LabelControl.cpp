#include "platform/qt/Controls.h"

#include "platform/qt/Density.h"
#include "platform/qt/MessageMap.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "platform/core/ResourceTypes.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

namespace mx::platform {
namespace {

// The text as drawn: without mnemonic marks (unless the label has the no-prefix style), and a line
// break for each CR LF, CR or LF. Tabs go to stops every eight average character widths, as the
// system's static text does, unless the label was given stops of its own.
QString DrawnText(std::u16string_view text, std::uint32_t style) {
  QString drawn = style & res::kNoPrefix ? ToQString(text) : WithoutPrefix(text);
  drawn.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  drawn.replace(QChar(u'\r'), QChar(u'\n'));
  return drawn;
}

}  // namespace

LabelControl::LabelControl(Window* page, int id, std::u16string_view text, std::uint32_t style)
    : QLabel(page), Control(page, id), text_(text), style_(style) {
  // A label without the notify style lets taps through to its page, as the system's do.
  if (!(style & res::kNotify)) setAttribute(Qt::WA_TransparentForMouseEvents);
  setTextFormat(Qt::PlainText);
  UpdateSpokenText();
}

void LabelControl::SetText(std::u16string_view text) {
  text_ = std::u16string(text);
  UpdateSpokenText();
  update();
}

// Qt's text is only what a screen reader reads (this label paints its own): the drawn text, its
// "&" kept from marking a shortcut for the field it names.
void LabelControl::UpdateSpokenText() {
  const QString drawn = DrawnText(text_, style_);
  setAccessibleName(drawn);
  setText(QString(drawn).replace(u'&', QStringLiteral("&&")));
}

ControlColors LabelControl::Colors() {
  ControlColors colors{.font = font(),
                       .text = SysColor(isEnabled() ? SystemColor::WindowText : SystemColor::GrayText),
                       .background = SysColor(SystemColor::Window)};
  if (OwnerPage()) {
    Message m{.code = WM_CTLCOLORSTATIC, .id = ControlId(), .data = &colors};
    OwnerPage()->SendMessage(m);
  }
  return colors;
}

void LabelControl::SetNotify() {
  style_ |= res::kNotify;
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void LabelControl::SetTabStops(std::vector<qreal> stops) {
  tabStops_ = std::move(stops);
  update();
}

QTextOption LabelControl::TextLayout(const QFont& font) const {
  Qt::Alignment alignment = Qt::AlignTop;
  if (style_ & res::kAlignCenter) alignment |= Qt::AlignHCenter;
  else if (style_ & res::kAlignRight) alignment |= Qt::AlignRight;
  else alignment |= Qt::AlignLeft;
  QTextOption layout(alignment);
  layout.setWrapMode(QTextOption::WordWrap);
  layout.setTabStopDistance(8 * AverageCharWidth(font));
  if (!tabStops_.empty()) {
    QList<QTextOption::Tab> tabs;
    for (const qreal stop : tabStops_) tabs.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    layout.setTabs(tabs);
  }
  return layout;
}

QRectF LabelControl::TextBounds() {
  const ControlColors colors = Colors();
  // Measured on an image: a widget may only be painted on while it paints itself. The fonts are
  // sized in pixels, so the image's density changes nothing.
  QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&scratch);
  painter.setFont(colors.font);
  return painter.boundingRect(QRectF(rect()), DrawnText(text_, style_), TextLayout(colors.font));
}

void LabelControl::paintEvent(QPaintEvent*) {
  const ControlColors colors = Colors();
  QPainter painter(this);
  if (!colors.transparent) painter.fillRect(rect(), colors.background);
  painter.setFont(colors.font);
  painter.setPen(colors.text);
  painter.drawText(QRectF(rect()), DrawnText(text_, style_), TextLayout(colors.font));
}

void LabelControl::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    NotifyCommand(STN_CLICKED);
  }
}

IconControl::IconControl(Window* page, int id, int iconId)
    : QWidget(page), Control(page, id), iconId_(iconId), icon_(LoadIcon(iconId)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconControl::SetIcon(const QIcon& icon) {
  icon_ = icon;
  update();
}

void IconControl::paintEvent(QPaintEvent*) {
  if (icon_.isNull()) return;
  // The system draws a static icon at the standard icon size from the control's corner.
  QPainter painter(this);
  const QSize size(ScaledX(32), ScaledY(32));
  icon_.paint(&painter, QRect(QPoint(0, 0), size));
}

}  // namespace mx::platform
