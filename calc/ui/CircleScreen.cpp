#include "calc/ui/CircleScreen.h"

#include "calc/logic/Circle.h"

namespace mx::calc {
namespace {

using Ids = CircleScreenIds;

// Display only: the formulas take the double nearest to π.
constexpr std::u16string_view kPiText = u"3.1415926535897932384626433832795";

// By CircleField.
constexpr int kFieldsByEnum[] = {Ids::kRadiusField, Ids::kAngleField, Ids::kHeightField};

constexpr FieldLimit kLimits[] = {{Ids::kRadiusField}, {Ids::kAngleField}, {Ids::kHeightField}};

constexpr CalculatorFrame kFrame{
    .dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#circle", .limits = kLimits};

}  // namespace

CircleScreen::CircleScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<CircleScreen>> CircleScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CircleScreen> kMessages[] = {
      OnCommand(kCommandCalculate, &CircleScreen::OnCalculate),
  };
  return kMessages;
}

void CircleScreen::FillControls() {
  FillCombo(kAngleUnitCombo, kStringFirstAngleUnit, 2);
  FillCombo(kFormulaCombo, kStringFirstFormula, kCircleFormulaCount);
  SetItemText(kPiField, kPiText);
  // As the system leaves a text it sets: shown from its start.
  if (platform::EditControl* pi = Edit(kPiField)) pi->SetCaret(0);
}

// The result is emptied whatever the formula.
void CircleScreen::ApplyFormula(int row) {
  SetItemText(kResultField, u"");
  const CircleFields fields = CircleFieldsFor(static_cast<CircleFormula>(row));
  SetFieldState(kRadiusField, fields.radius);
  SetFieldState(kAngleField, fields.angle);
  SetFieldState(kHeightField, fields.height);
  EnableItem(kAngleUnitCombo, fields.unitEnabled);
}

void CircleScreen::OnCalculate() {
  const int formula = SelectedRow(kFormulaCombo);
  if (formula < 0) return;
  const CircleInput input{
      .radius = ReadNumber(kRadiusField),
      .angle = ReadNumber(kAngleField),
      .height = ReadNumber(kHeightField),
      .unit = SelectedRow(kAngleUnitCombo) == 0 ? AngleUnit::Degree : AngleUnit::Radian,
  };
  if (const auto value = Accepted(CalculateCircle(static_cast<CircleFormula>(formula), input), kFieldsByEnum)) {
    WriteResult(kResultField, *value);
  }
}

}  // namespace mx::calc
