#pragma once

// The shapes of the program's resources. Every dialog, string, menu, menu bar and accelerator
// table is one row of a table of these, declared once beside the screens that use it; the
// program joins every table at start and installs them here, where the device shell reads them.

#include <cstdint>
#include <span>
#include <string_view>

namespace mx::res {

enum class ControlKind {
  Label,            // static text
  Icon,             // static icon, text is unused, iconId names it
  Edit,
  PushButton,
  OwnerDrawButton,  // painted by the program (keypad and unit buttons)
  CheckBox,         // the shell's toggle button with the automatic check-box style
  RadioButton,
  GroupBox,
  ComboDropDownList,
  ComboDropDown,
  ListView,         // report mode, one column unless a screen adds more
  DatePicker,
  UpDown,           // horizontal, attached to the entry field before it
  SipPreference,    // the input panel's preference control ("SIPPREF"): nothing to do here
};

// Style bits of a control template.
enum ControlStyle : std::uint32_t {
  kStyleNone = 0,
  kHidden = 1u << 0,
  kDisabled = 1u << 1,
  kReadOnly = 1u << 2,
  kAlignRight = 1u << 3,
  kAlignCenter = 1u << 4,
  kMultiline = 1u << 5,
  kNumber = 1u << 6,         // edit accepts digits only
  kNoHeader = 1u << 7,       // list view without column header
  kSingleSelection = 1u << 8,
  kShowSelectionAlways = 1u << 9,
  kSortAscending = 1u << 10,
  kVerticalScroll = 1u << 11,
  kAutoHScroll = 1u << 12,
  kNotify = 1u << 13,        // label sends taps
  kBorder = 1u << 14,
  kNoPrefix = 1u << 15,      // label draws "&" as it is
  kDefaultButton = 1u << 16, // the push button Enter presses (BS_DEFPUSHBUTTON)
};

// The styles most templates use.
inline constexpr std::uint32_t kEditFieldStyle = kBorder | kAutoHScroll;
inline constexpr std::uint32_t kReportListStyle = kNoHeader | kSingleSelection | kShowSelectionAlways;

struct ControlTemplate {
  int id;  // -1 where the control has none
  ControlKind kind;
  int x, y, cx, cy;  // dialog units
  std::u16string_view text;
  std::uint32_t style = kStyleNone;
  int iconId = 0;
};

// The dialog font every template asks for.
inline constexpr std::u16string_view kTahoma = u"Tahoma";

struct DialogTemplate {
  int id;
  std::u16string_view caption;
  std::u16string_view fontFace;
  int fontPoints;
  int cx, cy;  // dialog units
  std::span<const ControlTemplate> controls;
};

struct StringEntry {
  int id;
  std::u16string_view text;
};

// One item of a popup menu: a command, a separator (command 0, empty text) or a submenu.
struct MenuItem {
  int command;
  std::u16string_view text;
  std::span<const MenuItem> submenu = {};
  bool startsDisabled = false;
};

inline constexpr MenuItem kMenuSeparator{0, u""};

struct PopupMenu {
  std::u16string_view text;
  std::span<const MenuItem> items;
};

struct Menu {
  int id;
  std::span<const PopupMenu> popups;
};

// A soft key of a menu bar: a command button, or a drop-down of one popup of the bar's menu.
struct MenuBarButton {
  int stringId;      // 0 for a button without text
  int command;       // for a command button
  int popupIndex;    // -1 for a command button, else the popup of the bar's menu
  int imageIndex;    // -1 when the button shows text, else an image of the bar's image list
  bool startsDisabled = false;
};

struct MenuBar {
  int id;
  int menuId;  // the menu whose popups feed the drop-down buttons; 0 when none
  std::span<const MenuBarButton> buttons;
};

enum AcceleratorModifier : std::uint32_t { kCtrl = 1, kShift = 2, kAlt = 4 };

struct Accelerator {
  char16_t key;  // the virtual key's character, upper case for letters
  std::uint32_t modifiers;
  int command;
};

struct AcceleratorTable {
  int id;
  std::span<const Accelerator> entries;
};

// The resources the shell reads, each table sorted by id: the program installs its joined tables
// at start, a test the tables it needs.
// A set names only the tables it has: the others stay empty.
struct ResourceSet {
  std::span<const DialogTemplate> dialogs{};
  std::span<const StringEntry> strings{};
  std::span<const Menu> menus{};
  std::span<const MenuBar> menuBars{};
  std::span<const AcceleratorTable> accelerators{};
};

// The process-wide set; empty until something installs it.
ResourceSet& Resources();

// Look-ups over the installed set; nullptr or an empty text when the id is unknown.
const DialogTemplate* FindDialog(int id);
std::u16string_view LoadString(int id);
const Menu* FindMenu(int id);
const MenuBar* FindMenuBar(int id);
const AcceleratorTable* FindAccelerators(int id);

}  // namespace mx::res
