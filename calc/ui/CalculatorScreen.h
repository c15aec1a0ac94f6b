#pragma once

// What every calculator screen does alike, written once: the initialisation in its fixed order
// (full screen with the OK button, the menu bar, the fields' length limits, the screen's combos
// and first rows, then the enabling step of the first formula), the formula combo, fields read
// as numbers and results written with the display options, the refusal message, help and the
// closing commands. A calculator derives from it and from its ids struct, names its own commands
// in its message map (its Calculate command...) and overrides FillControls and, with a formula
// combo (1058), ApplyFormula, which every choice of a formula reaches.

#include "calc/logic/FieldState.h"
#include "calc/logic/Outcome.h"
#include "calc/ui/CalculatorIds.h"

#include "screenparts/StandardScreen.h"
#include "platform/qt/ShellServices.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace mx::calc {

// A field's length limit, set at initialisation.
struct FieldLimit {
  int field;
  int characters = CalculatorIds::kFieldLimit;
};

// Which commands end a calculator screen, and with which code.
enum class CalculatorClosing {
  Ok,          // command 1 (the OK button) ends with 1, and Escape sends it; command 2 does nothing
  OkOrCancel,  // command 1 ends with 1 and command 2 with 2
  Standard,    // the standard screen's: 1 and 2, and the menu's Done and Cancel with 1 and 2
};

// What sets one calculator screen apart from the others in what they share.
struct CalculatorFrame {
  int dialogId;
  int menuBarId = res::kMenuBarEmpty;
  std::u16string_view helpAnchor = {};  // the screen's section of the help file
  std::span<const FieldLimit> limits = {};
  CalculatorClosing closing = CalculatorClosing::Ok;
  StandardScreen::TitleBand band = StandardScreen::TitleBand::None;
};

class CalculatorScreen : public StandardScreen {
 public:
  explicit CalculatorScreen(const CalculatorFrame& frame);
  // From a template the caller keeps alive (tests), in place of the frame's dialog id.
  CalculatorScreen(const res::DialogTemplate& dialog, const CalculatorFrame& frame);

  MX_MESSAGE_MAP(CalculatorScreen, StandardScreen)

 protected:
  bool ForClosing(platform::Message& m);
  // The formula combo's selection change: the enabling step of the selected row; with no row
  // selected the fields stay as they are.
  bool ForFormulaCombo(platform::Message& m);
  void OnInitDialog(platform::Message& m);

  // Sets up the screen's own controls at initialisation: fills the combo boxes and selects their
  // first rows (and attaches a keypad or a link where the screen has one).
  virtual void FillControls() {}
  // The enabling step of a formula row, at initialisation and on each choice of a formula.
  virtual void ApplyFormula(int /*row*/) {}
  void ApplySelectedFormula();

  // Fills a combo box with the strings first to first + count - 1, or with the texts, and
  // selects a row.
  void FillCombo(int comboId, int firstStringId, int count, int selected = 0);
  void FillCombo(int comboId, std::span<const std::u16string_view> rows, int selected = 0);
  int SelectedRow(int comboId) const;

  // ParseNumber of the field's first characters (an empty or non-numeric text reads 0).
  double ReadNumber(int fieldId, std::size_t characters = CalculatorIds::kFieldLimit) const;
  // The characters of a field read whole.
  static constexpr std::size_t kWholeText = std::numeric_limits<std::size_t>::max();
  // The C library's whole-number reading of the field (saturating at 32 bits).
  std::int32_t ReadWholeNumber(int fieldId) const;
  // FormatResult of the value, by the current decimal places and grouping, into the control.
  void WriteResult(int controlId, double value);

  // How the enabling step leaves a field: editable or read-only, its text kept or emptied.
  void SetFieldState(int fieldId, FieldState state);
  // Selects the field's whole text and gives it the focus.
  void SelectField(int fieldId);
  // The field's whole text selected as it takes the focus (its EN_SETFOCUS), and kept selected
  // when the focus came with a tap, which would otherwise put the caret at the tap.
  void SelectOnFocus(int fieldId);
  // Clear All: empties the fields and gives one control the focus.
  void ClearFields(std::span<const int> fieldIds, int focusId);

  // The refusal's message box ("Invalid value." or "The number is too large.", the caption
  // "Mensurix"); then, when selectedField is a field, its text is selected and it has the focus.
  void Refuse(RefusalText text, int selectedField = 0,
              platform::MessageBoxIcon icon = platform::MessageBoxIcon::Warning);

  // The calculation's value, or nothing once its refusal has been shown and the refused field
  // selected, on every calculator alike: fieldsByEnum gives the field of each value of Field,
  // in the enum's order.
  template <class Value, class Field>
  std::optional<Value> Accepted(const Outcome<Value, Field>& outcome, std::span<const int> fieldsByEnum,
                                platform::MessageBoxIcon icon = platform::MessageBoxIcon::Warning) {
    if (!outcome.Refused()) return *outcome;
    const auto index = static_cast<std::size_t>(outcome.refusal().field);
    Refuse(outcome.refusal().text, index < fieldsByEnum.size() ? fieldsByEnum[index] : 0, icon);
    return std::nullopt;
  }

 private:
  void MarkNumberFields();
  void FocusFirstTypedField();

  CalculatorFrame frame_;
};

}  // namespace mx::calc
