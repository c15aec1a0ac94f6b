#include "calc/ui/WindchillScreen.h"

#include "calc/logic/WeatherIndex.h"
#include "calc/logic/WeatherPages.h"
#include "calc/ui/CalcComboRows.h"

namespace mx::calc {
namespace {

using Ids = WindchillScreenIds;

constexpr CalculatorFrame kFrame{.dialogId = Ids::kDialog,
                                 .menuBarId = Ids::kMenuBarCalculate,
                                 .helpAnchor = u"#windchill",
                                 .closing = CalculatorClosing::OkOrCancel};

// By WindchillField.
constexpr int kFieldsByEnum[] = {Ids::kTemperatureField, Ids::kWindSpeedField};

}  // namespace

WindchillScreen::WindchillScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<WindchillScreen>> WindchillScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<WindchillScreen> kMessages[] = {
      OnCommand(kCommandCalculate, &WindchillScreen::OnCalculate),
  };
  return kMessages;
}

void WindchillScreen::FillControls() {
  FillCombo(kTemperatureUnitCombo, kTemperatureUnitRows);
  FillCombo(kWindUnitCombo, kWindUnitRows);
  if (platform::LabelControl* label = Label(kLinkLabel)) {
    link_.Attach(*label);
    link_.SetAddress(WeatherPageAddress(WeatherPage::WindchillFactSheet));
  }
}

void WindchillScreen::OnCalculate() {
  const int temperatureUnit = SelectedRow(kTemperatureUnitCombo);
  const int windUnit = SelectedRow(kWindUnitCombo);
  if (temperatureUnit < 0 || windUnit < 0) return;
  const WindchillInput input{
      .temperature = ReadWholeNumber(kTemperatureField),
      .temperatureUnit = static_cast<TemperatureUnit>(temperatureUnit),
      .windSpeed = ReadWholeNumber(kWindSpeedField),
      .windUnit = static_cast<WindUnit>(windUnit),
  };
  if (const auto windchill = Accepted(CalculateWindchill(input), kFieldsByEnum)) SetItemText(kResultField, *windchill);
}

}  // namespace mx::calc
