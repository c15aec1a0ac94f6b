#include "calc/ui/DaysBetweenScreen.h"

#include "calc/logic/Dates.h"

namespace mx::calc {
namespace {

using Ids = DaysBetweenScreenIds;

constexpr CalculatorFrame kFrame{.dialogId = Ids::kDialog, .menuBarId = res::kMenuBarEmpty, .helpAnchor = u"#dbtwd"};

}  // namespace

DaysBetweenScreen::DaysBetweenScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<DaysBetweenScreen>> DaysBetweenScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<DaysBetweenScreen> kMessages[] = {
      OnNotify(kFromPicker, DTN_DATETIMECHANGE, &DaysBetweenScreen::OnDateChanged),
      OnNotify(kToPicker, DTN_DATETIMECHANGE, &DaysBetweenScreen::OnDateChanged),
  };
  return kMessages;
}

// Both pickers start at today's date, so the count opens at 0.
void DaysBetweenScreen::FillControls() {
  for (const int id : {kFromPicker, kToPicker}) {
    if (platform::DatePickerControl* picker = DatePicker(id)) picker->SetRange(kFirstPickerDate, kLastPickerDate);
  }
  CountDays();
}

void DaysBetweenScreen::OnDateChanged(platform::Message&) { CountDays(); }

void DaysBetweenScreen::CountDays() {
  const platform::DatePickerControl* from = DatePicker(kFromPicker);
  const platform::DatePickerControl* to = DatePicker(kToPicker);
  if (!from || !to) return;
  SetItemText(kDaysField, DaysBetweenText(from->Date(), to->Date()));
}

}  // namespace mx::calc
