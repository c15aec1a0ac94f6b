#include "calc/ui/AreaVolumeScreen.h"

#include "calc/logic/AreaVolume.h"

namespace mx::calc {
namespace {

using Ids = AreaVolumeScreenIds;

constexpr FieldLimit kLimits[] = {{Ids::kBaseField}, {Ids::kWidthField}, {Ids::kHeightField}};

constexpr CalculatorFrame kFrame{
    .dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#areavol", .limits = kLimits};

}  // namespace

AreaVolumeScreen::AreaVolumeScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<AreaVolumeScreen>> AreaVolumeScreen::Messages() {
  static constexpr platform::MessageEntry<AreaVolumeScreen> kMessages[] = {
      platform::OnCommand(kCommandCalculate, &AreaVolumeScreen::OnCalculate),
  };
  return kMessages;
}

void AreaVolumeScreen::FillControls() { FillCombo(kFormulaCombo, kStringFirstFormula, kAreaVolumeFormulaCount); }

void AreaVolumeScreen::ApplyFormula(int row) {
  SetItemText(kResultField, u"");
  const AreaVolumeFields fields = AreaVolumeFieldsFor(static_cast<AreaVolumeFormula>(row));
  SetFieldState(kBaseField, fields.base);
  SetFieldState(kWidthField, fields.width);
  SetFieldState(kHeightField, fields.height);
}

// Nothing is refused: zero and negative lengths give the formula's value.
void AreaVolumeScreen::OnCalculate() {
  const int formula = SelectedRow(kFormulaCombo);
  if (formula < 0) return;
  const AreaVolumeInput input{
      .base = ReadNumber(kBaseField), .width = ReadNumber(kWidthField), .height = ReadNumber(kHeightField)};
  WriteResult(kResultField, CalculateAreaVolume(static_cast<AreaVolumeFormula>(formula), input));
}

}  // namespace mx::calc
