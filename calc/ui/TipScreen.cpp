#include "calc/ui/TipScreen.h"

#include "calc/logic/Tip.h"
#include "calc/ui/CalcComboRows.h"

#include "platform/core/ResourceTypes.h"
#include "shared/settings/SettingsStore.h"

namespace mx::calc {
namespace {

using Ids = TipScreenIds;

constexpr CalculatorFrame kFrame{
    .dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#tip", .closing = CalculatorClosing::OkOrCancel};

// By TipField.
constexpr int kFieldsByEnum[] = {Ids::kBeforeTaxField, Ids::kAfterTaxField};

}  // namespace

TipScreen::TipScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<TipScreen>> TipScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<TipScreen> kMessages[] = {
      OnCommand(kCommandCalculate, &TipScreen::OnCalculate),
      OnCommand(kBeforeTaxCheck, &TipScreen::OnBeforeTaxClicked),
  };
  return kMessages;
}

void TipScreen::FillControls() {
  FillCombo(kPercentCombo, kTipPercentRows, kInitialTipPercentRow);
  FillCombo(kPeopleCombo, kPartySizeRows);
  if (platform::CheckBoxControl* check = CheckBox(kBeforeTaxCheck)) check->SetChecked(Settings().TipBeforeTax);
  EnableBeforeTaxField();
}

bool TipScreen::IsTipBeforeTax() const {
  const platform::CheckBoxControl* check = CheckBox(kBeforeTaxCheck);
  return check && check->IsChecked();
}

void TipScreen::EnableBeforeTaxField() { EnableItem(kBeforeTaxField, IsTipBeforeTax()); }

// Saved at once, so the choice outlives the program whatever ends it.
void TipScreen::OnBeforeTaxClicked() {
  Settings().TipBeforeTax = IsTipBeforeTax();
  SaveSettings();
  EnableBeforeTaxField();
}

void TipScreen::OnCalculate() {
  const TipInput input{
      .amountAfterTax = ReadNumber(kAfterTaxField, kWholeText),
      .amountBeforeTax = ReadNumber(kBeforeTaxField, kWholeText),
      .percent = ReadWholeNumber(kPercentCombo),
      .people = ReadWholeNumber(kPeopleCombo),
      .tipBeforeTax = IsTipBeforeTax(),
  };
  if (const auto amounts = Accepted(CalculateTip(input), kFieldsByEnum)) {
    platform::ShowMessage(TipMessage(res::LoadString(kStringTipMessage), *amounts),
                          platform::MessageBoxIcon::Information);
  }
}

}  // namespace mx::calc
