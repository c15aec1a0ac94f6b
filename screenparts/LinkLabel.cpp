#include "screenparts/LinkLabel.h"

#include "platform/qt/ShellServices.h"
#include "platform/qt/Text.h"
#include "platform/core/ResourceTypes.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>
#include <QUrl>

namespace mx {

namespace {

const QColor kLinkBlue{0, 0, 255};

}  // namespace

void LinkLabel::Attach(platform::LabelControl& label) {
  if (label_) label_->removeEventFilter(this);
  label_ = &label;
  label.SetNotify();
  label.setCursor(Qt::PointingHandCursor);
  font_ = label.font();
  font_.setUnderline(true);
  label.installEventFilter(this);
  label.update();
}

bool LinkLabel::IsWebAddress(std::u16string_view text) {
  const QUrl url(platform::ToQString(text), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
  // Only paints and taps matter; the label also sends events while it is being destroyed, when
  // it is no longer a label to look at.
  const QEvent::Type type = event->type();
  if (type != QEvent::Paint && type != QEvent::MouseButtonRelease) return false;
  if (!label_ || watched != static_cast<QObject*>(label_.data())) return false;
  switch (type) {
    case QEvent::Paint:
      Paint();
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* release = static_cast<QMouseEvent*>(event);
      if (release->button() == Qt::LeftButton && label_->rect().contains(release->position().toPoint())) Open();
      return false;  // the label still sends its tap notification
    }
    default:
      return false;
  }
}

void LinkLabel::Paint() {
  platform::LabelControl& label = *label_;
  const platform::ControlColors colors = label.Colors();
  QPainter painter(&label);
  if (!colors.transparent) painter.fillRect(label.rect(), colors.background);
  painter.setFont(font_);
  painter.setPen(kLinkBlue);
  const std::uint32_t style = label.Style();
  Qt::Alignment alignment = Qt::AlignVCenter;
  QTextOption::WrapMode wrap = QTextOption::NoWrap;
  if (style & res::kAlignCenter) {
    alignment |= Qt::AlignHCenter;
    wrap = QTextOption::WordWrap;
  } else if (style & res::kAlignRight) {
    alignment |= Qt::AlignRight;
    wrap = QTextOption::WordWrap;
  } else {
    alignment |= Qt::AlignLeft;
  }
  QTextOption layout(alignment);
  layout.setWrapMode(wrap);
  const std::u16string text = label.Text();
  painter.drawText(QRectF(label.rect()),
                   style & res::kNoPrefix ? platform::ToQString(text) : platform::WithoutPrefix(text), layout);
}

void LinkLabel::Open() const {
  const std::u16string target = address_.empty() ? label_->Text() : address_;
  if (!IsWebAddress(target)) return;
  if (platform::ShellOpener* opener = platform::Shell().shellOpener) opener->Open(target);
}

}  // namespace mx
