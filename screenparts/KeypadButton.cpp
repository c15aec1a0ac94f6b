#include "screenparts/KeypadButton.h"

#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QLinearGradient>
#include <QPainter>

namespace mx {

namespace {
constexpr std::size_t kMaxLabel = 260;
}

void KeypadButton::Attach(platform::ButtonControl& button) {
  button_ = &button;
  // Paint covers every pixel of the button, so the page under it is not painted first: a tap
  // repaints the button alone. The pages under keypads copy their backgrounds from whole
  // drawings or fill them with one colour, so the pixels beside a button stay as they were.
  button.setAttribute(Qt::WA_OpaquePaintEvent);
  button.SetDrawHook(&KeypadButton::Paint);
}

void KeypadButton::Paint(QPainter& painter, const platform::DrawItem& item) {
  using platform::SysColor;
  using platform::SystemColor;
  // The item rectangle without its right and bottom pixel: the edges are its outermost pixels.
  const int left = item.rect.left();
  const int top = item.rect.top();
  const int right = item.rect.left() + item.rect.width() - 1;
  const int bottom = item.rect.top() + item.rect.height() - 1;
  const QColor& topLeft = item.pressed ? kDarkEdge : kLightEdge;
  const QColor& bottomRight = item.pressed ? kLightEdge : kDarkEdge;
  painter.fillRect(QRect(left, top, 1, bottom - top + 1), topLeft);
  painter.fillRect(QRect(left, top, right - left, 1), topLeft);
  painter.fillRect(QRect(right, top, 1, bottom - top + 1), bottomRight);
  painter.fillRect(QRect(left + 1, bottom, right - left, 1), bottomRight);

  const QRect face(left + 1, top + 1, right - left - 1, bottom - top - 1);
  if (item.pressed) {
    painter.fillRect(face, kFaceBottom);
  } else {
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, kFaceTop);
    gradient.setColorAt(1, kFaceBottom);
    painter.fillRect(face, gradient);
  }

  SystemColor text = SystemColor::WindowText;
  if (item.disabled) text = SystemColor::GrayText;
  else if (item.pressed) text = SystemColor::Window;
  painter.setPen(SysColor(text));
  painter.setBackgroundMode(Qt::TransparentMode);
  const std::u16string_view label = std::u16string_view(item.text).substr(0, kMaxLabel);
  painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, platform::WithoutPrefix(label));

  if (item.focused) {
    const int width = platform::ScaledX(2);
    painter.setPen(QPen(SysColor(SystemColor::WindowFrame), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(item.rect).adjusted(0, 0, -1, -1));
  }
}

}  // namespace mx
