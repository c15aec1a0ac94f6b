#include "calc/ui/BmiScreen.h"

#include "calc/logic/BodyMassIndex.h"

#include "platform/core/ResourceTypes.h"

namespace mx::calc {
namespace {

using Ids = BmiScreenIds;

constexpr FieldLimit kLimits[] = {{Ids::kWeightField}, {Ids::kHeightField}};

constexpr CalculatorFrame kFrame{
    .dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#bmi", .limits = kLimits};

// By BmiField.
constexpr int kFieldsByEnum[] = {Ids::kWeightField, Ids::kHeightField};

struct UnitLabels {
  std::u16string_view weight;
  std::u16string_view height;
};

// By BodyUnits.
constexpr UnitLabels kUnitLabels[] = {{u"kg", u"m"}, {u"lb", u"in"}};

std::u16string_view ClassText(BmiClass bmiClass) {
  return res::LoadString(Ids::kStringFirstClass + static_cast<int>(bmiClass));
}

}  // namespace

BmiScreen::BmiScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<BmiScreen>> BmiScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<BmiScreen> kMessages[] = {
      OnCommand(kCommandCalculate, &BmiScreen::OnCalculate),
      OnCommandCode(kBodyUnitCombo, CBN_SELCHANGE, &BmiScreen::OnBodyUnitChange),
  };
  return kMessages;
}

void BmiScreen::FillControls() { FillCombo(kBodyUnitCombo, kStringFirstBodyUnit, std::size(kUnitLabels)); }

// The fields keep their texts.
void BmiScreen::OnBodyUnitChange(platform::Message&) {
  const int row = SelectedRow(kBodyUnitCombo);
  if (row < 0) return;
  SetItemText(kWeightUnitLabel, kUnitLabels[row].weight);
  SetItemText(kHeightUnitLabel, kUnitLabels[row].height);
}

void BmiScreen::OnCalculate() {
  const int units = SelectedRow(kBodyUnitCombo);
  if (units < 0) return;
  const BmiInput input{
      .weight = ReadNumber(kWeightField),
      .height = ReadNumber(kHeightField),
      .units = static_cast<BodyUnits>(units),
  };
  if (const auto bmi = Accepted(CalculateBmi(input), kFieldsByEnum)) {
    SetItemText(kIndexLabel, bmi->index);
    SetItemText(kWhoClassLabel, ClassText(bmi->who));
    SetItemText(kAsianClassLabel, ClassText(bmi->asian));
  }
}

}  // namespace mx::calc
