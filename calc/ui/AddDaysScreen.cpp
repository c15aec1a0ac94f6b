#include "calc/ui/AddDaysScreen.h"

#include "calc/logic/Dates.h"
#include "calc/logic/WholeNumber.h"

#include "platform/core/LocaleInfo.h"
#include "platform/core/Services.h"

namespace mx::calc {
namespace {

using Ids = AddDaysScreenIds;

constexpr CalculatorFrame kFrame{.dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#addsub"};

// By DateMoveField.
constexpr int kFieldsByEnum[] = {Ids::kYearsField, Ids::kMonthsField, Ids::kDaysField};

// The label shows the platform's long date, at most 64 characters.
constexpr std::size_t kLongDateLength = 64;

std::u16string LongDate(const platform::DateTime& date) {
  platform::LocaleInfo* locale = platform::Core().locale;
  std::u16string text = locale ? locale->LongDate(date) : platform::EnglishLongDate(date);
  if (text.size() > kLongDateLength) {
    text.resize(kLongDateLength);
    if ((text.back() & 0xFC00) == 0xD800) text.pop_back();  // half a surrogate pair
  }
  return text;
}

}  // namespace

AddDaysScreen::AddDaysScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<AddDaysScreen>> AddDaysScreen::Messages() {
  static constexpr platform::MessageEntry<AddDaysScreen> kMessages[] = {
      platform::OnCommand(kCommandCalculate, &AddDaysScreen::OnCalculate),
      platform::OnCommand(kExcludeWeekendsBox, &AddDaysScreen::OnExcludeWeekends),
  };
  return kMessages;
}

void AddDaysScreen::FillControls() {
  if (platform::DatePickerControl* picker = DatePicker(kFromPicker)) {
    picker->SetRange(kFirstPickerDate, kLastPickerDate);
  }
  if (platform::RadioButtonControl* add = Radio(kAddRadio)) add->SetChecked(true);
  for (const int id : {kYearsUpDown, kMonthsUpDown, kDaysUpDown}) {
    if (platform::UpDownControl* upDown = UpDown(id)) upDown->SetRange(0, kLargestStep);
  }
}

// Working days only move forward by days: the direction, years and months are put aside.
void AddDaysScreen::OnExcludeWeekends() {
  const platform::CheckBoxControl* box = CheckBox(kExcludeWeekendsBox);
  if (!box) return;
  const bool excluded = box->IsChecked();
  if (platform::RadioButtonControl* add = Radio(kAddRadio)) add->SetChecked(true);
  for (const int id : {kAddRadio, kSubtractRadio, kYearsField, kYearsUpDown, kMonthsField, kMonthsUpDown}) {
    EnableItem(id, !excluded);
  }
}

void AddDaysScreen::OnCalculate() {
  const platform::DatePickerControl* picker = DatePicker(kFromPicker);
  const platform::CheckBoxControl* box = CheckBox(kExcludeWeekendsBox);
  const platform::RadioButtonControl* subtract = Radio(kSubtractRadio);
  if (!picker || !box || !subtract) return;
  const DateMove move{
      .from = picker->Date(),
      .subtract = subtract->IsChecked(),
      .excludeWeekends = box->IsChecked(),
      .years = ReadDayCount(ItemText(kYearsField)),
      .months = ReadDayCount(ItemText(kMonthsField)),
      .days = ReadDayCount(ItemText(kDaysField)),
  };
  if (const auto moved = Accepted(MoveDate(move), kFieldsByEnum)) SetItemText(kDateLabel, LongDate(*moved));
}

}  // namespace mx::calc
