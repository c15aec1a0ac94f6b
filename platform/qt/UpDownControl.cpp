#include "platform/qt/Controls.h"

#include "platform/qt/Text.h"
#include "platform/qt/Window.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace mx::platform {
namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

UpDownControl::UpDownControl(Window* page, int id)
    : QWidget(page), Control(page, id), down_(MakeArrow(this, Qt::LeftArrow)), up_(MakeArrow(this, Qt::RightArrow)) {
  setFocusPolicy(Qt::NoFocus);
  connect(down_, &QAbstractButton::clicked, this, [this] { Step(-1); });
  connect(up_, &QAbstractButton::clicked, this, [this] { Step(1); });
}

void UpDownControl::SetBuddy(EditControl* buddy) {
  if (buddy_) buddy_->removeEventFilter(this);
  buddy_ = buddy;
  if (buddy_) buddy_->installEventFilter(this);
}

void UpDownControl::SetRange(int low, int high) {
  low_ = std::min(low, high);
  high_ = std::max(low, high);
  position_ = std::clamp(position_, low_, high_);
}

int UpDownControl::Position() const {
  if (!buddy_) return position_;
  bool isNumber = false;
  const int held = buddy_->text().trimmed().toInt(&isNumber, 10);
  return isNumber && held >= low_ && held <= high_ ? held : position_;
}

void UpDownControl::SetPosition(int position) {
  position_ = std::clamp(position, low_, high_);
  if (buddy_) buddy_->SetText(ToU16(QString::number(position_)));
}

void UpDownControl::Step(int delta) {
  if (!isEnabled()) return;
  int next = Position() + delta;
  if (next > high_) next = low_;
  else if (next < low_) next = high_;
  SetPosition(next);
  if (buddy_) {
    buddy_->setFocus(Qt::OtherFocusReason);
    buddy_->SetCaretToEnd();
  }
}

bool UpDownControl::eventFilter(QObject* watched, QEvent* e) {
  if (watched == buddy_ && e->type() == QEvent::KeyPress && isEnabled()) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

void UpDownControl::resizeEvent(QResizeEvent*) {
  const int half = width() / 2;
  down_->setGeometry(0, 0, half, height());
  up_->setGeometry(half, 0, width() - half, height());
}

}  // namespace mx::platform
