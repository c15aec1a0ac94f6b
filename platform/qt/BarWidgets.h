#pragma once

// The painted bars of the device screen. Private to the shell.

#include "platform/qt/Accessibility.h"

#include <QWidget>

namespace mx::platform {

class Device;
class MenuBar;

// The navigation bar: the top page's title and its OK button. While shown, the OK button is a Tab
// stop of the window, after the page's last control; Space and Enter on it press it, and the
// other keys go to the page. A screen reader meets the title as static text and the OK button
// as a button.
class NavigationBarWidget : public QWidget, public PaintedParts {
  Q_OBJECT
 public:
  explicit NavigationBarWidget(Device& device);
  void SetTitle(const QString& title);
  void SetOkShown(bool shown);
  bool IsOkShown() const { return okShown_; }
  QRect OkRect() const;

  int PartCount() const override { return okShown_ ? 2 : 1; }
  PaintedPart Part(int index) const override;
  void PressPart(int index) override;
  QAccessible::Role WholeRole() const override { return QAccessible::TitleBar; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  Device& device_;
  QString title_;
  bool okShown_ = false;
  bool okPressed_ = false;
};

// A menu bar: its buttons, then the input-panel button. A bar of one or two buttons is laid out
// as two soft keys with the input-panel button between them; a longer one from the left. A
// screen reader meets each button (not the input-panel button, which does nothing) as a button,
// a drop-down as a menu button, described by the key that presses it.
class MenuBarWidget : public QWidget, public PaintedParts {
  Q_OBJECT
 public:
  MenuBarWidget(MenuBar* bar, QWidget* parent);
  // The rectangle of a button; index ButtonCount() is the input-panel button.
  QRect ButtonRect(int index) const;
  int ButtonAt(const QPoint& point) const;  // -1 when none

  int PartCount() const override { return Count(); }
  PaintedPart Part(int index) const override;
  void PressPart(int index) override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  int Count() const;
  MenuBar* bar_;
  int pressed_ = -1;
};

}  // namespace mx::platform
