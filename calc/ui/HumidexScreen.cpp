#include "calc/ui/HumidexScreen.h"

#include "calc/logic/WeatherIndex.h"
#include "calc/logic/WeatherPages.h"
#include "calc/ui/CalcComboRows.h"

namespace mx::calc {
namespace {

using Ids = HumidexScreenIds;

// The help file describes windchill and humidex in one section.
constexpr CalculatorFrame kFrame{.dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#windchill"};

// By HumidexField.
constexpr int kFieldsByEnum[] = {Ids::kTemperatureField, Ids::kHumidityField};

}  // namespace

HumidexScreen::HumidexScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<HumidexScreen>> HumidexScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<HumidexScreen> kMessages[] = {
      OnCommand(kCommandCalculate, &HumidexScreen::OnCalculate),
      OnCommandCode(kTemperatureField, EN_SETFOCUS, &HumidexScreen::OnFieldFocus),
      OnCommandCode(kHumidityField, EN_SETFOCUS, &HumidexScreen::OnFieldFocus),
  };
  return kMessages;
}

void HumidexScreen::FillControls() {
  FillCombo(kTemperatureUnitCombo, kTemperatureUnitRows);
  if (platform::LabelControl* label = Label(kLinkLabel)) {
    link_.Attach(*label);
    link_.SetAddress(WeatherPageAddress(WeatherPage::HumidityBrochure));
  }
}

void HumidexScreen::OnFieldFocus(platform::Message& m) { SelectOnFocus(m.id); }

void HumidexScreen::OnCalculate() {
  const int temperatureUnit = SelectedRow(kTemperatureUnitCombo);
  if (temperatureUnit < 0) return;
  const HumidexInput input{
      .temperature = ReadWholeNumber(kTemperatureField),
      .temperatureUnit = static_cast<TemperatureUnit>(temperatureUnit),
      .humidity = ReadWholeNumber(kHumidityField),
  };
  if (const auto humidex = Accepted(CalculateHumidex(input), kFieldsByEnum)) SetItemText(kHumidexLabel, *humidex);
}

}  // namespace mx::calc
