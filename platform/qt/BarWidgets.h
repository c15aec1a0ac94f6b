#pragma once

// The painted bars of the device screen. Private to the shell.

#include <QWidget>

namespace mx::platform {

class Device;
class MenuBar;

// The navigation bar: the top page's title and its OK button. While shown, the OK button is a Tab
// stop of the window, after the page's last control; Space and Enter on it press it, and the
// other keys go to the page.
class NavigationBarWidget : public QWidget {
  Q_OBJECT
 public:
  explicit NavigationBarWidget(Device& device);
  void SetTitle(const QString& title);
  void SetOkShown(bool shown);
  bool IsOkShown() const { return okShown_; }
  QRect OkRect() const;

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
// as two soft keys with the input-panel button between them; a longer one from the left.
class MenuBarWidget : public QWidget {
  Q_OBJECT
 public:
  MenuBarWidget(MenuBar* bar, QWidget* parent);
  // The rectangle of a button; index ButtonCount() is the input-panel button.
  QRect ButtonRect(int index) const;
  int ButtonAt(const QPoint& point) const;  // -1 when none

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
