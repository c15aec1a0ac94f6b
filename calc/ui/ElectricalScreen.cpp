#include "calc/ui/ElectricalScreen.h"

#include "calc/logic/Electrical.h"

#include <algorithm>

namespace mx::calc {
namespace {

using Ids = ElectricalScreenIds;

// The field of each quantity, in the order of ElectricalQuantity.
constexpr int kFieldOf[] = {Ids::kWattField, Ids::kVoltageField, Ids::kOhmField, Ids::kAmpereField};

int FieldOf(ElectricalQuantity quantity) { return kFieldOf[static_cast<int>(quantity)]; }

constexpr FieldLimit kLimits[] = {{Ids::kVoltageField}, {Ids::kWattField}, {Ids::kOhmField}, {Ids::kAmpereField}};

constexpr CalculatorFrame kFrame{
    .dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBarCalculate, .helpAnchor = u"#elect", .limits = kLimits};

}  // namespace

ElectricalScreen::ElectricalScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<ElectricalScreen>> ElectricalScreen::Messages() {
  static constexpr platform::MessageEntry<ElectricalScreen> kMessages[] = {
      platform::OnCommand(kCommandCalculate, &ElectricalScreen::OnCalculate),
  };
  return kMessages;
}

void ElectricalScreen::FillControls() { FillCombo(kFormulaCombo, kStringFirstFormula, kElectricalFormulaCount); }

// The formula's two inputs keep their texts; the other two, its output among them, are emptied.
void ElectricalScreen::ApplyFormula(int row) {
  const ElectricalFields& fields = ElectricalFieldsFor(static_cast<ElectricalFormula>(row));
  for (const ElectricalQuantity quantity :
       {ElectricalQuantity::Watts, ElectricalQuantity::Volts, ElectricalQuantity::Ohms, ElectricalQuantity::Amperes}) {
    const bool input = std::find(std::begin(fields.inputs), std::end(fields.inputs), quantity) != std::end(fields.inputs);
    SetFieldState(FieldOf(quantity), input ? FieldState::Editable : FieldState::ReadOnlyEmptied);
  }
}

void ElectricalScreen::OnCalculate() {
  const int formula = SelectedRow(kFormulaCombo);
  if (formula < 0) return;
  const ElectricalInput input{
      .watts = ReadNumber(kWattField),
      .volts = ReadNumber(kVoltageField),
      .ohms = ReadNumber(kOhmField),
      .amperes = ReadNumber(kAmpereField),
  };
  if (const auto result = Accepted(CalculateElectrical(static_cast<ElectricalFormula>(formula), input), kFieldOf)) {
    const int output = FieldOf(result->output);
    WriteResult(output, result->value);
    SelectField(output);
  }
}

}  // namespace mx::calc
