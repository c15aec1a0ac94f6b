#include "calc/ui/AntennaScreen.h"

#include "calc/logic/Antenna.h"

#include "res/ResourceTypes.h"
#include "shared/numbers/NumberText.h"

#include <vector>

namespace mx::calc {
namespace {

using Ids = AntennaScreenIds;

constexpr FieldLimit kLimits[] = {{Ids::kFrequencyField}};

// By AntennaField.
constexpr int kFieldsByEnum[] = {Ids::kFrequencyField};

constexpr CalculatorFrame kFrame{.dialogId = Ids::kDialog,
                                 .menuBarId = Ids::kMenuBarCalculate,
                                 .helpAnchor = u"#antenna",
                                 .limits = kLimits,
                                 .closing = CalculatorClosing::Standard,
                                 .band = StandardScreen::TitleBand::Shown};

}  // namespace

AntennaScreen::AntennaScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<AntennaScreen>> AntennaScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<AntennaScreen> kMessages[] = {
      OnCommand(kCommandCalculate, &AntennaScreen::OnCalculate),
      OnCommandCode(kFractionCombo, CBN_SELCHANGE, &AntennaScreen::OnFractionChange),
      OnCommandCode(kFrequencyField, EN_SETFOCUS, &AntennaScreen::OnFrequencyFocus),
  };
  return kMessages;
}

void AntennaScreen::FillControls() {
  std::vector<std::u16string_view> rows;
  for (const WavelengthFraction& fraction : WavelengthFractions()) {
    rows.push_back(fraction.textString != 0 ? res::LoadString(fraction.textString) : fraction.text);
  }
  FillCombo(kFractionCombo, rows, kInitialWavelengthFraction);
}

void AntennaScreen::OnFractionChange(platform::Message&) { OnCalculate(); }

void AntennaScreen::OnFrequencyFocus(platform::Message&) { SelectOnFocus(kFrequencyField); }

void AntennaScreen::OnCalculate() {
  const int fraction = SelectedRow(kFractionCombo);
  if (fraction < 0) return;
  const double frequency = ReadNumber(kFrequencyField, kWholeText);
  if (const auto length = Accepted(CalculateAntenna(frequency, fraction), kFieldsByEnum)) {
    SetItemText(kLengthLabel, AntennaLabel(*length, FormatResult(length->metres)));
  }
}

}  // namespace mx::calc
