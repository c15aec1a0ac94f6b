#pragma once

// A screen of the program: a full-screen page on the device screen, made from a dialog
// template, run modally on the device's stack of pages like a dialog box.
//
// Opening a page creates its controls from the template (positions in dialog units, the
// template's font), shows it over the page below, and sends it WM_INITDIALOG and then WM_SIZE;
// until it is shown it takes no message. Running it modally then spins a nested event loop
// until EndDialog, and takes the page off the stack.
// The device screen's navigation bar shows the top page's title and, after ShowFullScreen,
// its OK button, which sends command 1 (IDOK); its menu bar shows the page's menu bar.
//
// Keys: Escape, the desktop's back key, sends the page's back command (by default command 2,
// IDCANCEL; see SetBackCommand) and F1 sends WM_HELP; Enter that no control took
// sends the page's default command when it has one (SetDefaultCommand), or else presses the
// template's default button (kDefaultButton), when it has one; F9 presses the left soft key of
// the menu bar and F10 the right one (a bar of more buttons: its last drop-down). Taps on the page itself (not
// on a control) send WM_LBUTTONDOWN and WM_LBUTTONUP with the point in lParam; painting sends
// WM_PAINT with the page's QPainter in Message::data, after the background is filled with the
// window colour; resizing sends WM_SIZE with the new client size in lParam.

#include "platform/qt/Controls.h"
#include "platform/qt/Window.h"
#include "platform/core/ResourceTypes.h"

#include <QEventLoop>
#include <QFont>
#include <QPointer>
#include <QRegion>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mx::platform {

class MenuBar;
class Device;

class Page : public Window {
  Q_OBJECT

 public:
  // A page from the dialog resource of that id. An unknown id stops a debug build; otherwise it
  // gives a page without controls.
  explicit Page(int dialogId);
  // A page from a template the caller keeps alive (tests, tools).
  explicit Page(const res::DialogTemplate& dialog);
  ~Page() override;

  // Runs the page modally over the device screen, owned by owner (by default the active
  // window); returns the code given to EndDialog. While the device screen is closing it
  // returns IDCANCEL at once.
  int RunModal(Window* owner = nullptr);
  void EndDialog(int result);
  int Result() const { return result_; }

  // Shows the page on top of the device's stack without waiting, as the render tool and the
  // screen tests do; Close sends WM_DESTROY and takes it off again. RunModal is Open, the loop, then Close. The
  // controls stay readable after Close; opening the page again makes them (and its menu bar)
  // anew from the template, as a dialog box is made anew for each run.
  void Open(Window* owner = nullptr);
  void Close();
  bool IsOpen() const { return open_; }
  bool HasEnded() const { return ended_; }

  int DialogId() const { return dialogId_; }
  const res::DialogTemplate* Template() const { return template_; }
  QFont DialogFont() const { return font(); }

  // Controls by resource id; null when the page has no control of that id or kind.
  QWidget* Item(int id) const;
  template <class C>
  C* ItemAs(int id) const { return dynamic_cast<C*>(Item(id)); }
  EditControl* Edit(int id) const { return ItemAs<EditControl>(id); }
  ButtonControl* Button(int id) const { return ItemAs<ButtonControl>(id); }
  LabelControl* Label(int id) const { return ItemAs<LabelControl>(id); }
  ComboControl* Combo(int id) const { return ItemAs<ComboControl>(id); }
  ListViewControl* List(int id) const { return ItemAs<ListViewControl>(id); }
  CheckBoxControl* CheckBox(int id) const { return ItemAs<CheckBoxControl>(id); }
  RadioButtonControl* Radio(int id) const { return ItemAs<RadioButtonControl>(id); }
  IconControl* Icon(int id) const { return ItemAs<IconControl>(id); }
  DatePickerControl* DatePicker(int id) const { return ItemAs<DatePickerControl>(id); }
  UpDownControl* UpDown(int id) const { return ItemAs<UpDownControl>(id); }

  // Every control in template order, those without an id too.
  const std::vector<QWidget*>& Items() const { return items_; }

  std::u16string ItemText(int id) const;
  void SetItemText(int id, std::u16string_view text);
  void EnableItem(int id, bool enabled);
  void ShowItem(int id, bool shown);
  void FocusItem(int id);
  // A control's rectangle in the page's client coordinates.
  QRect ItemRect(int id) const;
  void MoveItem(int id, const QRect& rect);

  // The shell's full-screen frame: the page fills the screen between the bars, with the OK
  // button in the navigation bar when okButton is set. The input panel is always down here.
  void ShowFullScreen(bool okButton);
  bool HasOkButton() const { return okButton_; }

  // The page's menu bar, from a menu-bar resource, or the empty bar with only the input-panel
  // button. The page owns it; making another replaces it.
  MenuBar& MakeMenuBar(int menuBarId);
  MenuBar& MakeMenuBar(const res::MenuBar& bar, const res::Menu* menu);
  MenuBar& MakeEmptyMenuBar();
  MenuBar* Bar() const { return menuBar_.get(); }

  QSize ClientSize() const { return size(); }

  // The name a screen reader reads the page and the device window by: the title given here,
  // else the window text (on many screens the program's name). A screen names itself, or the
  // row of a list that opens it names it (NameNextPage); set before the page opens, it names
  // its list and the combo box that opens it too.
  void SetSpokenTitle(std::u16string_view title);
  QString SpokenTitle() const;
  // The spoken title of the page opened next, when its template's caption is none or the device
  // window's own (the program's name) and it gives itself none; empty for none. The next page
  // opened takes it or drops it.
  static void NameNextPage(std::u16string_view title);

  // DM_SETDEFID: the command that the Enter key sends when the focused control does not take it
  // (a field, a combo box); 0, the default, sends none.
  void SetDefaultCommand(int command) { defaultCommand_ = command; }
  int DefaultCommand() const { return defaultCommand_; }

  // The command the Escape key sends: what the page ends with when the user goes back. IDCANCEL
  // by default; IDOK for a page that ends only by its OK or Done; 0 sends none (the home screen,
  // whose end is the program's).
  void SetBackCommand(int command) { backCommand_ = command; }
  int BackCommand() const { return backCommand_; }

  // While the page handles WM_PAINT: whether the rectangle meets the part being painted. A page
  // skips drawing what lies wholly outside it, which the painter would clip away anyway.
  bool IsBeingPainted(const QRect& rect) const { return paintRegion_.intersects(rect); }

 protected:
  bool ProcessMessage(Message& m) override;
  // A command the user gives (a button, a menu item, a key, or one the page posts itself in
  // answer) that changes what the page shows is said by a screen reader at once: the fields and
  // labels whose text it changed, those left empty and the focused control aside (the focused
  // one's change is heard from it), in the words of ResultAnnouncement.
  void Handle(Message& m) override;
  // Whether the message is such a command: WM_COMMAND from a button, a menu or a key; a page adds
  // the private messages that answer the user as one does.
  virtual bool AnswersUser(const Message& m) const;
  // What a screen reader says of the controls a command changed, in template order: by default
  // each field by its name and its text, and a label by the label before it, unless that one
  // changed too, and its text: "Total: 12.50, BMI: 22.9".
  virtual std::u16string ResultAnnouncement(std::span<QWidget* const> changed) const;
  void WindowTextChanged() override;
  // Called once as the page ends, however it ends (its own EndDialog, the device closing it),
  // before its modal run returns: a screen that keeps its choices stores them here, so they are
  // stored before anything that follows its end saves the settings. A page made anew at another
  // density (Device::Rebuild) is told too, with IDOK, and initialised again from what it stored.
  virtual void Ending(int /*result*/) {}

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // What the user left in the controls that have an id, as Device::Rebuild carries it over.
  struct ControlValues;
  std::shared_ptr<ControlValues> TakeValues() const;
  void PutBack(const ControlValues& values);

  // Takes the controls off the page as a page made anew does, deleting them only once the event
  // loop runs again (a page made anew under others).
  void RetireControls();

  void SetOpaque();
  void CreateControls();
  void NameUnlabelledControls();
  // The text of each control in template order, empty for a control that shows none of its own
  // (a button's face is no result).
  std::vector<std::u16string> ShownTexts() const;
  // The enabled default button of the template, if any.
  ButtonControl* DefaultButton() const;
  void DestroyControls();

  int dialogId_ = 0;
  const res::DialogTemplate* template_ = nullptr;
  QString spokenTitle_;
  std::vector<QWidget*> items_;
  std::map<int, QWidget*> byId_;
  std::unique_ptr<MenuBar> menuBar_;
  bool created_ = false;
  bool openedBefore_ = false;
  bool open_ = false;
  bool ended_ = false;
  bool okButton_ = false;
  bool watching_ = false;  // a command's changes are being watched
  int result_ = 0;
  int defaultCommand_ = 0;
  int backCommand_ = IDCANCEL;
  QRegion paintRegion_;
  QEventLoop* loop_ = nullptr;
  QPointer<QWidget> savedFocus_;  // the focus when a page opened over this one
  friend class Device;
};

}  // namespace mx::platform
