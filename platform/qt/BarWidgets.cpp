#include "platform/qt/BarWidgets.h"

#include "platform/qt/Density.h"
#include "platform/qt/Device.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/Page.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace mx::platform {
namespace {

const QColor kNavTop(28, 74, 168);
const QColor kNavBottom(8, 36, 112);
const QColor kBarTop(86, 104, 146);
const QColor kBarBottom(36, 50, 92);
const QColor kBarText(255, 255, 255);
const QColor kBarDisabledText(150, 160, 186);
const QColor kBarPressed(255, 255, 255, 60);

// The navigation bar's button: drawn as the handheld draws it, read as a button is named.
const QString kOkFace = QStringLiteral("ok");
const QString kOkName = QStringLiteral("OK");

QFont BarFont() { return PixelFont(ToQString(kDialogFontFace), 9, true); }

void FillGradient(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(rect, gradient);
}

// A keyboard: an outlined box with two rows of keys and a space bar.
void PaintInputPanelGlyph(QPainter& painter, const QRect& cell, const QColor& color) {
  const int w = ScaledX(22);
  const int h = ScaledY(13);
  const QRect box(cell.center().x() - w / 2, cell.center().y() - h / 2, w, h);
  painter.setPen(QPen(color, std::max(1, ScaledX(1))));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(box, ScaledX(2), ScaledY(2));
  const int key = std::max(1, ScaledX(2));
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 6; ++column) {
      const int x = box.left() + ScaledX(3) + column * ScaledX(3);
      const int y = box.top() + ScaledY(3) + row * ScaledY(3);
      painter.fillRect(QRect(x, y, key, key), color);
    }
  }
  painter.fillRect(QRect(box.left() + ScaledX(6), box.bottom() - ScaledY(4), w - ScaledX(12), key), color);
}

}  // namespace

NavigationBarWidget::NavigationBarWidget(Device& device) : QWidget(&device), device_(device) {
  setFocusPolicy(Qt::NoFocus);
}

void NavigationBarWidget::SetTitle(const QString& title) {
  const bool changed = title != title_;
  title_ = title;
  update();
  if (changed) NotifyPartChanged(*this, 0, QAccessible::NameChanged);
}

PaintedPart NavigationBarWidget::Part(int index) const {
  if (index == 0) return {.role = QAccessible::StaticText, .name = title_, .description = {}, .rect = rect()};
  return {.role = QAccessible::Button, .name = kOkName, .description = {}, .rect = OkRect(), .enabled = true, .focused = hasFocus()};
}

void NavigationBarWidget::PressPart(int index) {
  if (index == 1 && okShown_) device_.PressOk();
}

void NavigationBarWidget::SetOkShown(bool shown) {
  okShown_ = shown;
  setFocusPolicy(shown ? Qt::TabFocus : Qt::NoFocus);
  if (!shown && hasFocus()) {
    if (Page* top = device_.TopPage()) top->setFocus(Qt::OtherFocusReason);
  }
  update();
}

QRect NavigationBarWidget::OkRect() const {
  const int w = ScaledX(32);
  const int margin = ScaledY(4);
  return QRect(width() - w - ScaledX(4), margin, w, height() - 2 * margin);
}

void NavigationBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  FillGradient(painter, rect(), kNavTop, kNavBottom);
  painter.setFont(BarFont());
  painter.setPen(kBarText);
  const int left = ScaledX(6);
  const int right = okShown_ ? OkRect().left() - ScaledX(4) : width() - ScaledX(4);
  const QRect text(left, 0, right - left, height());
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   painter.fontMetrics().elidedText(title_, Qt::ElideRight, text.width()));
  if (okShown_) {
    const QRect ok = OkRect();
    painter.setPen(QPen(kBarText, std::max(1, ScaledX(1))));
    painter.setBrush(okPressed_ ? QBrush(kBarPressed) : QBrush(Qt::NoBrush));
    painter.drawRoundedRect(ok, ok.height() / 2.0, ok.height() / 2.0);
    painter.drawText(ok, Qt::AlignCenter, kOkFace);
    if (hasFocus()) {  // a dotted frame in the bar's text colour, seen on its dark blue
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setPen(QPen(kBarText, 1, Qt::DotLine));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(ok.adjusted(-ScaledX(2), -ScaledY(2), ScaledX(2), ScaledY(2)));
    }
  }
}

void NavigationBarWidget::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      device_.PressOk();
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      QWidget::keyPressEvent(e);
      return;
    default:
      // Escape, F1, the soft keys...: as on the page.
      if (Page* top = device_.TopPage()) QCoreApplication::sendEvent(top, e);
      return;
  }
}

// The bar has the focus for its OK button: a screen reader is told the button has it.
void NavigationBarWidget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
  if (okShown_) NotifyPartChanged(*this, 1, QAccessible::Focus);
}

void NavigationBarWidget::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void NavigationBarWidget::mousePressEvent(QMouseEvent* e) {
  okPressed_ = okShown_ && e->button() == Qt::LeftButton && OkRect().contains(e->position().toPoint());
  update();
}

void NavigationBarWidget::mouseReleaseEvent(QMouseEvent* e) {
  const bool press = okPressed_ && OkRect().contains(e->position().toPoint());
  okPressed_ = false;
  update();
  if (press) device_.PressOk();
}

MenuBarWidget::MenuBarWidget(MenuBar* bar, QWidget* parent) : QWidget(parent), bar_(bar) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
}

int MenuBarWidget::Count() const { return bar_ ? bar_->ButtonCount() : 0; }

// An image button is read by its tooltip.
PaintedPart MenuBarWidget::Part(int index) const {
  std::u16string name = bar_->ButtonText(index);
  if (name.empty()) name = bar_->ButtonTooltip(index);
  return {.role = bar_->IsDropDown(index) ? QAccessible::ButtonMenu : QAccessible::Button,
          .name = WithoutPrefix(name),
          .description = ToQString(bar_->PressingKey(index)),
          .rect = ButtonRect(index),
          .enabled = bar_->IsButtonEnabled(index),
          .focused = false};
}

void MenuBarWidget::PressPart(int index) { bar_->PressButton(index); }

QRect MenuBarWidget::ButtonRect(int index) const {
  const int count = Count();
  const int panel = ScaledX(36);
  if (count <= 2) {
    const int side = (width() - panel) / 2;
    if (index == count) return QRect(side, 0, width() - 2 * side, height());
    if (index == 0) return QRect(0, 0, side, height());
    return QRect(width() - side, 0, side, height());
  }
  if (index == count) return QRect(width() - panel, 0, panel, height());
  const QFontMetrics metrics(BarFont());
  int x = 0;
  for (int i = 0; i <= index; ++i) {
    const QString text = ToQString(bar_->ButtonText(i));
    const int content = text.isEmpty() ? SmallIconSize() : metrics.horizontalAdvance(text);
    const int w = content + ScaledX(14);
    if (i == index) return QRect(x, 0, w, height());
    x += w;
  }
  return {};
}

int MenuBarWidget::ButtonAt(const QPoint& point) const {
  for (int i = 0; i <= Count(); ++i) {
    if (ButtonRect(i).contains(point)) return i;
  }
  return -1;
}

void MenuBarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  FillGradient(painter, rect(), kBarTop, kBarBottom);
  painter.setPen(QColor(20, 28, 60));
  painter.drawLine(0, 0, width(), 0);
  painter.setFont(BarFont());
  const int count = Count();
  for (int i = 0; i < count; ++i) {
    const QRect cell = ButtonRect(i);
    if (i == pressed_) painter.fillRect(cell, kBarPressed);
    const bool enabled = bar_->IsButtonEnabled(i);
    const QString text = ToQString(bar_->ButtonText(i));
    if (text.isEmpty()) {
      const QIcon image = bar_->ButtonImage(i);
      const int size = SmallIconSize();
      const QRect icon(cell.center().x() - size / 2, cell.center().y() - size / 2, size, size);
      image.paint(&painter, icon, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
    } else {
      painter.setPen(enabled ? kBarText : kBarDisabledText);
      painter.drawText(cell.adjusted(ScaledX(4), 0, -ScaledX(4), 0), Qt::AlignCenter | Qt::TextSingleLine,
                       painter.fontMetrics().elidedText(text, Qt::ElideRight, cell.width() - ScaledX(8)));
    }
    if (count > 2) {
      painter.setPen(QColor(120, 136, 176));
      painter.drawLine(cell.right(), ScaledY(5), cell.right(), height() - ScaledY(5));
    }
  }
  const QRect panel = ButtonRect(count);
  if (pressed_ == count) painter.fillRect(panel, kBarPressed);
  PaintInputPanelGlyph(painter, panel, kBarText);
}

void MenuBarWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  pressed_ = ButtonAt(e->position().toPoint());
  update();
}

void MenuBarWidget::mouseReleaseEvent(QMouseEvent* e) {
  const int index = pressed_;
  pressed_ = -1;
  update();
  // The input-panel button does nothing: the desktop's keyboard is always there.
  if (index < 0 || index >= Count() || ButtonAt(e->position().toPoint()) != index) return;
  bar_->PressButton(index);
}

bool MenuBarWidget::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const int index = ButtonAt(help->pos());
    const QString tip = index >= 0 && index < Count() ? ToQString(bar_->ShownTooltip(index)) : QString();
    if (tip.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), tip, this, ButtonRect(index));
    return true;
  }
  return QWidget::event(e);
}

}  // namespace mx::platform
