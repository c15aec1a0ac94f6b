#include "platform/qt/Controls.h"

#include "platform/qt/Text.h"
#include "platform/qt/Window.h"

#include <QKeyEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace mx::platform {
namespace {

// An arrow button whose arrow grows with the button, as the system draws it at every density
// (the style's arrow keeps its size for 96 dpi).
class ArrowButton : public QToolButton {
 public:
  ArrowButton(QWidget* parent, bool pointsRight) : QToolButton(parent), pointsRight_(pointsRight) {
    setAutoRepeat(true);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionToolButton::Arrow;
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const qreal half = std::max(2.0, std::min(width(), height()) / 5.0);
    const QPointF centre = QRectF(rect()).center();
    const qreal tip = pointsRight_ ? half : -half;
    const QPointF arrow[] = {{centre.x() + tip, centre.y()},
                             {centre.x() - tip, centre.y() - 2 * half},
                             {centre.x() - tip, centre.y() + 2 * half}};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawPolygon(arrow, 3);
  }

 private:
  bool pointsRight_;
};

}  // namespace

UpDownControl::UpDownControl(Window* page, int id)
    : QWidget(page), Control(page, id), down_(new ArrowButton(this, false)), up_(new ArrowButton(this, true)) {
  setFocusPolicy(Qt::NoFocus);
  // A screen reader reads the arrows by what they do to the number.
  down_->setAccessibleName(QStringLiteral("Down"));
  up_->setAccessibleName(QStringLiteral("Up"));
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

// The buddy's number as the program reads the field (an empty field, or one without a number,
// is 0), so an arrow steps from what a calculation would take; beyond the range, its nearer end.
int UpDownControl::Position() const {
  if (!buddy_) return position_;
  const QString text = buddy_->text().trimmed();
  bool isNumber = false;
  qlonglong held = text.toLongLong(&isNumber, 10);
  if (!isNumber) {
    const bool isDigits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    held = isDigits ? high_ : 0;  // digits beyond 64 bits are beyond the range too
  }
  return static_cast<int>(std::clamp<qlonglong>(held, low_, high_));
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
  // Keys only: the buddy also sends events while it is being destroyed, when it is no longer a
  // field to look at.
  if (e->type() != QEvent::KeyPress || !isEnabled()) return QWidget::eventFilter(watched, e);
  if (buddy_ && watched == static_cast<QObject*>(buddy_.data())) {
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
