#include "platform/qt/MenuBar.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/BarWidgets.h"
#include "platform/qt/Device.h"
#include "platform/qt/Page.h"
#include "platform/qt/Text.h"

#include <QKeySequence>
#include <QMenu>

namespace mx::platform {
namespace {

void CollectStates(std::span<const res::MenuItem> items, std::map<int, bool>& states,
                   std::map<int, std::u16string_view>& texts) {
  for (const res::MenuItem& item : items) {
    if (!item.submenu.empty()) {
      CollectStates(item.submenu, states, texts);
    } else if (item.command != 0) {
      states.emplace(item.command, !item.startsDisabled);
      texts.emplace(item.command, item.text);
    }
  }
}

QString MenuLabel(std::u16string_view text) { return WithoutPrefix(text).replace(u'&', QStringLiteral("&&")); }

}  // namespace

MenuBar::MenuBar(Page& page, const res::MenuBar* resource, const res::Menu* menu)
    : page_(page), resource_(resource), menu_(menu) {
  if (resource_) {
    for (const res::MenuBarButton& button : resource_->buttons) {
      const res::PopupMenu* popup = nullptr;
      if (button.popupIndex >= 0 && menu_ && button.popupIndex < static_cast<int>(menu_->popups.size())) {
        popup = &menu_->popups[static_cast<std::size_t>(button.popupIndex)];
      }
      buttons_.push_back(Button{.resource = &button, .popup = popup,
                                .text = std::u16string(button.stringId ? res::LoadString(button.stringId)
                                                                       : std::u16string_view())});
      if (!popup || button.command != 0) enabled_.emplace(button.command, !button.startsDisabled);
    }
  }
  if (menu_) {
    for (const res::PopupMenu& popup : menu_->popups) CollectStates(popup.items, enabled_, resourceTexts_);
  }
  QWidget* area = Device::Current() ? Device::Current()->MenuBarArea() : nullptr;
  widget_ = new MenuBarWidget(this, area);
  widget_->hide();
}

MenuBar::~MenuBar() {
  delete openMenu_;
  delete widget_;
}

std::u16string MenuBar::ButtonText(int index) const { return buttons_.at(static_cast<std::size_t>(index)).text; }

int MenuBar::ButtonCommand(int index) const {
  const Button& button = buttons_.at(static_cast<std::size_t>(index));
  return button.popup ? 0 : button.resource->command;
}

bool MenuBar::IsDropDown(int index) const { return ButtonPopup(index) != nullptr; }

const res::PopupMenu* MenuBar::ButtonPopup(int index) const {
  return buttons_.at(static_cast<std::size_t>(index)).popup;
}

void MenuBar::SetButtonText(int index, std::u16string_view text) {
  buttons_.at(static_cast<std::size_t>(index)).text = std::u16string(text);
  widget_->update();
  if (widget_) NotifyPartChanged(*widget_, index, QAccessible::NameChanged);
}

void MenuBar::SetButtonImage(int index, const QIcon& image) {
  buttons_.at(static_cast<std::size_t>(index)).image = image;
  widget_->update();
}

QIcon MenuBar::ButtonImage(int index) const { return buttons_.at(static_cast<std::size_t>(index)).image; }

void MenuBar::SetButtonTooltip(int index, std::u16string_view text) {
  buttons_.at(static_cast<std::size_t>(index)).tooltip = std::u16string(text);
  if (widget_) NotifyPartChanged(*widget_, index, QAccessible::NameChanged);
}

std::u16string MenuBar::ButtonTooltip(int index) const {
  return buttons_.at(static_cast<std::size_t>(index)).tooltip;
}

void MenuBar::EnableCommand(int command, bool enabled) {
  const auto found = enabled_.find(command);
  if (found == enabled_.end()) return;
  if (found->second == enabled) return;
  found->second = enabled;
  widget_->update();
  for (int i = 0; i < ButtonCount(); ++i) {
    if (widget_ && buttons_[i].resource->command == command) NotifyPartChanged(*widget_, i, QAccessible::StateChanged);
  }
}

bool MenuBar::IsCommandEnabled(int command) const {
  const auto found = enabled_.find(command);
  return found != enabled_.end() && found->second;
}

bool MenuBar::HasCommand(int command) const { return enabled_.contains(command); }

bool MenuBar::IsButtonEnabled(int index) const {
  const Button& button = buttons_.at(static_cast<std::size_t>(index));
  if (button.popup && button.resource->command == 0) return true;
  return IsCommandEnabled(button.resource->command);
}

void MenuBar::SetCommandText(int command, std::u16string_view text) {
  if (!resourceTexts_.contains(command)) return;
  texts_[command] = std::u16string(text);
  if (openMenu_) RefreshItems(*openMenu_);
}

std::u16string MenuBar::CommandText(int command) const {
  if (const auto set = texts_.find(command); set != texts_.end()) return set->second;
  const auto resource = resourceTexts_.find(command);
  return resource == resourceTexts_.end() ? std::u16string() : std::u16string(resource->second);
}

void MenuBar::CheckCommand(int command, bool checked) {
  if (!resourceTexts_.contains(command)) return;
  checked_[command] = checked;
  if (openMenu_) RefreshItems(*openMenu_);
}

bool MenuBar::IsCommandChecked(int command) const {
  const auto found = checked_.find(command);
  return found != checked_.end() && found->second;
}

// Every item of the menu and of its submenus as the owner last said: text, check mark, state.
void MenuBar::RefreshItems(QMenu& menu) const {
  for (QAction* action : menu.actions()) {
    if (QMenu* sub = action->menu()) {
      RefreshItems(*sub);
      continue;
    }
    if (!action->data().isValid()) continue;
    const int command = action->data().toInt();
    action->setText(MenuLabel(CommandText(command)));
    // The system draws a check mark for a checked item and nothing for another.
    action->setCheckable(IsCommandChecked(command));
    action->setChecked(IsCommandChecked(command));
    action->setEnabled(IsCommandEnabled(command));
  }
}

void MenuBar::SendInitPopup(int buttonIndex, std::u16string_view text, std::span<const res::MenuItem> items,
                            bool isSubmenu) {
  MenuPopup popup{.bar = this, .buttonIndex = buttonIndex, .text = text, .items = items, .isSubmenu = isSubmenu};
  Message m{.code = WM_INITMENUPOPUP, .wParam = static_cast<WParam>(buttonIndex), .data = &popup};
  page_.SendMessage(m);
}

void MenuBar::PreparePopup(int index) {
  const res::PopupMenu* popup = ButtonPopup(index);
  if (popup) SendInitPopup(index, popup->text, popup->items, false);
}

namespace {

// The submenus from items down to the one holding the command; false when none holds it.
bool PathTo(std::span<const res::MenuItem> items, int command, std::vector<const res::MenuItem*>& path) {
  for (const res::MenuItem& item : items) {
    if (item.submenu.empty()) {
      if (item.command == command) return true;
      continue;
    }
    path.push_back(&item);
    if (PathTo(item.submenu, command, path)) return true;
    path.pop_back();
  }
  return false;
}

}  // namespace

bool MenuBar::PreparePopupsTo(int command) {
  for (int index = 0; index < ButtonCount(); ++index) {
    const res::PopupMenu* popup = ButtonPopup(index);
    std::vector<const res::MenuItem*> path;
    if (!popup || !PathTo(popup->items, command, path)) continue;
    PreparePopup(index);
    for (const res::MenuItem* submenu : path) SendInitPopup(index, submenu->text, submenu->submenu, true);
    return true;
  }
  return false;
}

QMenu* MenuBar::BuildMenu(int buttonIndex, std::u16string_view text, std::span<const res::MenuItem> items,
                          bool isSubmenu, QWidget* parent) {
  auto* menu = new QMenu(parent);
  menu->setFont(widget_->font());
  for (const res::MenuItem& item : items) {
    if (!item.submenu.empty()) {
      QMenu* sub = BuildMenu(buttonIndex, item.text, item.submenu, true, menu);
      sub->setTitle(MenuLabel(item.text));
      menu->addMenu(sub);
    } else if (item.command == 0 && item.text.empty()) {
      menu->addSeparator();
    } else {
      QAction* action = menu->addAction(MenuLabel(item.text));
      const int command = item.command;
      action->setData(command);
      action->setCheckable(IsCommandChecked(command));
      action->setChecked(IsCommandChecked(command));
      QObject::connect(action, &QAction::triggered, menu, [this, command] { ChooseCommand(command); });
    }
  }
  // The popup's owner may change its items as it opens.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu, buttonIndex, text, items, isSubmenu] {
    if (isSubmenu) SendInitPopup(buttonIndex, text, items, true);
    RefreshItems(*menu);
  });
  return menu;
}

int MenuBar::SoftKeyButton(Qt::Key key) const {
  const int count = ButtonCount();
  if (key == kLeftSoftKey) return count > 0 ? 0 : -1;
  if (key != kRightSoftKey) return -1;
  if (count == 2) return 1;
  for (int i = count - 1; i > 0 && count > 2; --i)
    if (IsDropDown(i)) return i;
  return -1;
}

std::u16string MenuBar::PressingKey(int index) const {
  for (const Qt::Key key : {kLeftSoftKey, kRightSoftKey}) {
    if (SoftKeyButton(key) == index) return ToU16(QKeySequence(key).toString(QKeySequence::NativeText));
  }
  return {};
}

std::u16string MenuBar::ShownTooltip(int index) const {
  std::u16string tip = ButtonTooltip(index);
  if (const std::u16string key = PressingKey(index); !key.empty()) {
    if (tip.empty()) tip = ButtonText(index);
    tip += u" (" + key + u")";
  }
  return tip;
}

void MenuBar::PressButton(int index) {
  const Button& button = buttons_.at(static_cast<std::size_t>(index));
  if (!button.popup) {
    if (IsCommandEnabled(button.resource->command)) page_.PostCommand(button.resource->command);
    return;
  }
  if (!IsButtonEnabled(index)) return;
  delete openMenu_;
  PreparePopup(index);
  openMenu_ = BuildMenu(index, button.popup->text, button.popup->items, false, widget_);
  QMenu* menu = openMenu_;
  RefreshItems(*menu);
  QObject::connect(menu, &QMenu::aboutToHide, menu, [this, menu] {
    if (openMenu_ == menu) openMenu_ = nullptr;
    menu->deleteLater();
  });
  const QRect cell = static_cast<MenuBarWidget*>(widget_.data())->ButtonRect(index);
  const QSize size = menu->sizeHint();
  QPoint at = widget_->mapToGlobal(QPoint(cell.left(), -size.height()));
  if (index > 0 && index == ButtonCount() - 1 && ButtonCount() <= 2) {
    at = widget_->mapToGlobal(QPoint(cell.right() + 1 - size.width(), -size.height()));
  }
  menu->popup(at);
}

bool MenuBar::ChooseCommand(int command) {
  if (!IsCommandEnabled(command)) return false;
  page_.PostCommand(command);
  return true;
}

}  // namespace mx::platform
