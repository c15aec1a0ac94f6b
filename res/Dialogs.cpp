#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {
namespace {

constexpr std::u16string_view kTahoma = u"Tahoma";
constexpr std::uint32_t kEditStyle = kBorder | kAutoHScroll;
constexpr std::uint32_t kReportList = kNoHeader | kSingleSelection | kShowSelectionAlways;

// About.
constexpr ControlTemplate kAboutControls[] = {
    {-1, ControlKind::Icon, 2, 6, 20, 20, u"", kStyleNone, 128},
    {1050, ControlKind::Label, 30, 6, 118, 8, u"Mensurix"},
    {-1, ControlKind::Label, 30, 15, 26, 8, u"Version"},
    {-1, ControlKind::Label, 56, 15, 59, 8, u"4.20.193.4"},
};

// Options.
constexpr ControlTemplate kOptionsControls[] = {
    {1083, ControlKind::Label, 2, 2, 81, 8, u"Display Options"},
    {1015, ControlKind::CheckBox, 2, 15, 80, 14, u"Digit grouping"},
    {-1, ControlKind::Label, 2, 34, 87, 8, u"Number of decimal places:"},
    {1016, ControlKind::ComboDropDownList, 89, 33, 62, 71, u"", kVerticalScroll},
    {-1, ControlKind::Label, 2, 47, 83, 21, u"(Except for monetary amounts)"},
};

// The list screens: home, References, Calculations and the category chooser.
constexpr ControlTemplate kListControls[] = {
    {1018, ControlKind::ListView, 0, 0, 160, 161, u"", kReportList | kSortAscending},
};

// Unit conversion.
constexpr ControlTemplate kUnitControls[] = {
    {1051, ControlKind::Label, 2, 25, 22, 8, u"From:", kHidden},
    {102, ControlKind::Edit, 28, 23, 100, 13, u"", kEditStyle},
    {1112, ControlKind::OwnerDrawButton, 26, 20, 127, 29, u""},
    {1052, ControlKind::Label, 2, 57, 22, 8, u"To:", kHidden},
    {104, ControlKind::Edit, 28, 55, 100, 13, u"", kEditStyle | kReadOnly},
    {1113, ControlKind::OwnerDrawButton, 26, 51, 127, 29, u""},
    {101, ControlKind::OwnerDrawButton, 93, 84, 60, 16, u"Convert"},
    {3007, ControlKind::OwnerDrawButton, 2, 84, 18, 16, u"7"},
    {3008, ControlKind::OwnerDrawButton, 22, 84, 18, 16, u"8"},
    {3009, ControlKind::OwnerDrawButton, 42, 84, 18, 16, u"9"},
    {3004, ControlKind::OwnerDrawButton, 2, 101, 18, 16, u"4"},
    {3005, ControlKind::OwnerDrawButton, 22, 101, 18, 16, u"5"},
    {3006, ControlKind::OwnerDrawButton, 42, 101, 18, 16, u"6"},
    {3001, ControlKind::OwnerDrawButton, 2, 119, 18, 16, u"1"},
    {3002, ControlKind::OwnerDrawButton, 22, 119, 18, 16, u"2"},
    {3003, ControlKind::OwnerDrawButton, 42, 119, 18, 16, u"3"},
    {108, ControlKind::OwnerDrawButton, 62, 119, 25, 16, u"<-"},
    {3000, ControlKind::OwnerDrawButton, 2, 136, 18, 16, u"0"},
    {106, ControlKind::OwnerDrawButton, 22, 136, 18, 16, u"."},
    {107, ControlKind::OwnerDrawButton, 42, 136, 18, 16, u"-"},
    {1014, ControlKind::OwnerDrawButton, 62, 136, 25, 16, u"C"},
};

// The unit list of the unit picker.
constexpr ControlTemplate kUnitListControls[] = {
    {1018, ControlKind::ListView, 0, 0, 160, 161, u"", kReportList},
};

constexpr DialogTemplate kDialogs[] = {
    {102, u"About", kTahoma, 8, 160, 113, kAboutControls},
    {104, u"Mensurix", kTahoma, 8, 160, 113, kOptionsControls},
    {122, u"Mensurix", kTahoma, 8, 160, 161, kListControls},
    {129, u"", kTahoma, 8, 160, 161, kUnitControls},
    {132, u"Mensurix", kTahoma, 9, 160, 161, kUnitListControls},
};

static_assert(detail::SortedById<DialogTemplate>(kDialogs));

}  // namespace

const DialogTemplate* FindDialog(int id) { return detail::FindById<DialogTemplate>(kDialogs, id); }

}  // namespace mx::res
