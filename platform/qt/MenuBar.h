#pragma once

// A page's menu bar at the bottom of the device screen: its soft keys (command buttons,
// drop-downs of one popup of the bar's menu, image buttons with tooltips) and the input-panel
// button, which does nothing on a desktop with a keyboard.
//
// A command button sends its command to the page as WM_COMMAND (command, 0); a drop-down first
// sends WM_INITMENUPOPUP with a MenuPopup record, then opens; choosing an item sends its
// command. Submenus send WM_INITMENUPOPUP too when they open. A disabled command does nothing,
// and so does a drop-down whose own command is disabled.

#include "platform/core/ResourceTypes.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mx::platform {

class Page;
class MenuBar;

// The record of WM_INITMENUPOPUP.
struct MenuPopup {
  MenuBar* bar = nullptr;
  int buttonIndex = -1;              // the drop-down button the popup belongs to
  std::u16string_view text;          // the popup's or submenu's text
  std::span<const res::MenuItem> items;
  bool isSubmenu = false;
};

class MenuBar {
 public:
  // An empty bar when resource is null.
  MenuBar(Page& page, const res::MenuBar* resource, const res::Menu* menu);
  ~MenuBar();
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  std::u16string ButtonText(int index) const;
  int ButtonCommand(int index) const;  // 0 for a drop-down
  bool IsDropDown(int index) const;
  // The popup that a drop-down button opens; null for a command button.
  const res::PopupMenu* ButtonPopup(int index) const;

  void SetButtonText(int index, std::u16string_view text);
  void SetButtonImage(int index, const QIcon& image);
  QIcon ButtonImage(int index) const;
  void SetButtonTooltip(int index, std::u16string_view text);
  std::u16string ButtonTooltip(int index) const;

  // The keyboard's soft keys: F9 presses the left one (the first button), F10 the right one (the
  // second of two, or the last drop-down of a longer bar). The button a key presses, -1 for none.
  static constexpr Qt::Key kLeftSoftKey = Qt::Key_F9;
  static constexpr Qt::Key kRightSoftKey = Qt::Key_F10;
  int SoftKeyButton(Qt::Key key) const;
  // The name of the key that presses the button ("F9"); empty for none.
  std::u16string PressingKey(int index) const;
  // The tooltip a pointer resting on the button shows: its own, or its text, with the key that
  // presses it ("Unit (F9)").
  std::u16string ShownTooltip(int index) const;

  // Enables a command wherever it is: a command button, a drop-down (by the command its resource
  // gives it) or an item of any of the bar's popups.
  void EnableCommand(int command, bool enabled);
  bool IsCommandEnabled(int command) const;
  // Whether a command button, a drop-down or a popup item has this command.
  bool HasCommand(int command) const;
  // Whether a tap on the button does anything.
  bool IsButtonEnabled(int index) const;

  // A popup item's text in place of its resource's (the owner sets it as the popup opens), and
  // its check mark.
  void SetCommandText(int command, std::u16string_view text);
  std::u16string CommandText(int command) const;
  void CheckCommand(int command, bool checked);
  bool IsCommandChecked(int command) const;

  // As a tap on the button: a command button sends its command, a drop-down opens its popup
  // without waiting (the menu closes when an item is chosen or on a tap elsewhere).
  void PressButton(int index);
  // Sends WM_INITMENUPOPUP for the button's popup as its opening does, without showing it.
  void PreparePopup(int index);
  // As opening the popups down to the command: the drop-down holding it, then each submenu on
  // the way. False when no popup holds the command.
  bool PreparePopupsTo(int command);
  // Chooses a popup item as a tap on it does: sends its command when it is enabled.
  bool ChooseCommand(int command);
  // The open popup menu, if any.
  QMenu* OpenMenu() const { return openMenu_; }

  Page& OwnerPage() const { return page_; }
  QWidget* Widget() const { return widget_; }  // shown by the device while the page is on top
  bool IsEmpty() const { return buttons_.empty(); }

 private:
  struct Button {
    const res::MenuBarButton* resource;
    const res::PopupMenu* popup;
    std::u16string text;
    std::u16string tooltip{};
    QIcon image{};
  };
  void Rebuild();
  void RefreshItems(QMenu& menu) const;
  QMenu* BuildMenu(int buttonIndex, std::u16string_view text, std::span<const res::MenuItem> items,
                   bool isSubmenu, QWidget* parent);
  void SendInitPopup(int buttonIndex, std::u16string_view text, std::span<const res::MenuItem> items,
                     bool isSubmenu);

  Page& page_;
  const res::MenuBar* resource_;
  const res::Menu* menu_;
  std::vector<Button> buttons_;
  std::map<int, bool> enabled_;
  std::map<int, std::u16string> texts_;  // items whose text the owner set
  std::map<int, std::u16string_view> resourceTexts_;
  std::map<int, bool> checked_;
  QPointer<QWidget> widget_;
  QPointer<QMenu> openMenu_;
  friend class MenuBarWidget;
};

}  // namespace mx::platform
