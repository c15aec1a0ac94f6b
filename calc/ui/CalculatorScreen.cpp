#include "calc/ui/CalculatorScreen.h"

#include "calc/logic/WholeNumber.h"
#include "calc/ui/CalcComboRows.h"
#include "shared/numbers/NumberText.h"

#include "screenparts/ScreenServices.h"
#include "platform/qt/Controls.h"
#include "platform/qt/FieldInput.h"
#include "platform/qt/MenuBar.h"
#include "platform/core/ResourceTypes.h"

#include <QApplication>
#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace mx::calc {

using platform::Message;

namespace {

// Escape goes back as the screen's own end does: a screen that takes no Cancel ends on OK.
int BackCommandOf(CalculatorClosing closing) {
  return closing == CalculatorClosing::Ok ? platform::IDOK : platform::IDCANCEL;
}

}  // namespace

CalculatorScreen::CalculatorScreen(const CalculatorFrame& frame)
    : StandardScreen(frame.dialogId, frame.band), frame_(frame) {
  SetBackCommand(BackCommandOf(frame.closing));
  SetHelpAnchor(frame.helpAnchor);
}

CalculatorScreen::CalculatorScreen(const res::DialogTemplate& dialog, const CalculatorFrame& frame)
    : StandardScreen(dialog, frame.band), frame_(frame) {
  SetBackCommand(BackCommandOf(frame.closing));
  SetHelpAnchor(frame.helpAnchor);
}

std::span<const platform::MessageEntry<CalculatorScreen>> CalculatorScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CalculatorScreen> kMessages[] = {
      Chain(&CalculatorScreen::ForClosing),
      Chain(&CalculatorScreen::ForFormulaCombo),
      OnMessage(WM_INITDIALOG, &CalculatorScreen::OnInitDialog),
  };
  return kMessages;
}

// The standard screen ends on OK, Cancel, Done and the menu's Cancel; a calculator that takes
// fewer swallows the others before they reach it.
bool CalculatorScreen::ForClosing(Message& m) {
  if (m.code != platform::WM_COMMAND || (m.notification != platform::BN_CLICKED && m.notification != platform::ACCELERATOR)) {
    return false;
  }
  switch (frame_.closing) {
    case CalculatorClosing::Standard: return false;
    case CalculatorClosing::Ok:
      if (m.id == platform::IDCANCEL) return true;
      [[fallthrough]];
    case CalculatorClosing::OkOrCancel:
      return m.id == platform::IDM_SHAREDDONE || m.id == platform::IDM_SHAREDCANCEL;
  }
  return false;
}

void CalculatorScreen::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  // Enter, where no control takes it, does what the left soft key does (Calculate, Convert...).
  if (const platform::MenuBar& bar = CreateMenuBar(*this, frame_.menuBarId); bar.ButtonCount() > 0 && !bar.IsDropDown(0)) {
    SetDefaultCommand(bar.ButtonCommand(0));
  }
  for (const FieldLimit& limit : frame_.limits) {
    if (platform::EditControl* field = Edit(limit.field)) field->SetLimit(limit.characters);
  }
  MarkNumberFields();
  FillControls();
  ApplySelectedFormula();
  FocusFirstTypedField();
}

namespace {

// A field the user types into as it stands: an entry field not read-only, a date picker, a
// combo box's own field.
bool IsTypedField(const QWidget* item) {
  if (!item->isEnabled() || item->isHidden()) return false;
  if (const auto* field = dynamic_cast<const platform::EditControl*>(item)) return !field->IsReadOnly();
  if (const auto* combo = dynamic_cast<const platform::ComboControl*>(item)) return combo->Field() != nullptr;
  return dynamic_cast<const platform::DatePickerControl*>(item) != nullptr;
}

}  // namespace

// Typing right after the screen opens goes into its first field that takes it, unless the
// screen has chosen another such field itself.
void CalculatorScreen::FocusFirstTypedField() {
  const std::vector<QWidget*>& items = Items();
  for (QWidget* focused = QApplication::focusWidget(); focused; focused = focused->parentWidget()) {
    if (std::find(items.begin(), items.end(), focused) != items.end() && IsTypedField(focused)) return;
  }
  const auto first = std::find_if(items.begin(), items.end(), IsTypedField);
  if (first != items.end()) (*first)->setFocus(Qt::OtherFocusReason);
}

// Every field a calculator reads, a combo's typed one too, is a number: a number pasted in the
// user's form goes in plain, and the user's decimal separator typed enters the point.
void CalculatorScreen::MarkNumberFields() {
  for (QWidget* item : Items()) {
    if (auto* field = dynamic_cast<platform::EditControl*>(item)) platform::SetNumberField(*field, true);
    if (auto* combo = dynamic_cast<platform::ComboControl*>(item); combo && combo->Field()) {
      platform::SetNumberField(*combo->Field(), true);
    }
  }
}

// Not a row of the map: the screens without a formula combo would name a control they lack.
bool CalculatorScreen::ForFormulaCombo(Message& m) {
  if (m.code != platform::WM_COMMAND || m.id != CalculatorIds::kFormulaCombo || m.notification != platform::CBN_SELCHANGE) {
    return false;
  }
  ApplySelectedFormula();
  return true;
}

void CalculatorScreen::ApplySelectedFormula() {
  if (const int row = SelectedRow(CalculatorIds::kFormulaCombo); row >= 0) ApplyFormula(row);
}

void CalculatorScreen::FillCombo(int comboId, int firstStringId, int count, int selected) {
  std::vector<std::u16string_view> rows;
  for (int i = 0; i < count; ++i) rows.push_back(res::LoadString(firstStringId + i));
  FillCombo(comboId, rows, selected);
  platform::ComboControl* combo = Combo(comboId);
  for (const ShortRowText& row : kShortRowTexts) {
    const int index = row.stringId - firstStringId;
    if (combo && index >= 0 && index < count) combo->SetItemShortText(index, row.text);
  }
}

void CalculatorScreen::FillCombo(int comboId, std::span<const std::u16string_view> rows, int selected) {
  platform::ComboControl* combo = Combo(comboId);
  if (!combo) return;
  combo->ResetContent();
  for (const std::u16string_view row : rows) combo->AddString(row);
  combo->SetSelectedIndex(selected);
}

int CalculatorScreen::SelectedRow(int comboId) const {
  const platform::ComboControl* combo = Combo(comboId);
  return combo ? combo->SelectedIndex() : -1;
}

double CalculatorScreen::ReadNumber(int fieldId, std::size_t characters) const {
  const std::u16string text = ItemText(fieldId);
  return ParseNumber(std::u16string_view(text).substr(0, characters));
}

std::int32_t CalculatorScreen::ReadWholeNumber(int fieldId) const { return calc::ReadWholeNumber(ItemText(fieldId)); }

void CalculatorScreen::WriteResult(int controlId, double value) { SetItemText(controlId, FormatResult(value, CurrentDisplayOptions())); }

void CalculatorScreen::SetFieldState(int fieldId, FieldState state) {
  platform::EditControl* field = Edit(fieldId);
  if (!field) return;
  field->SetReadOnly(state == FieldState::ReadOnlyEmptied);
  if (state != FieldState::Editable) field->SetText(u"");
}

void CalculatorScreen::SelectField(int fieldId) {
  if (platform::EditControl* field = Edit(fieldId)) {
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
  }
}

void CalculatorScreen::SelectOnFocus(int fieldId) {
  platform::EditControl* field = Edit(fieldId);
  // An empty field has nothing to select; selecting it anyway would move its caret just before
  // a screen reader hears it take the focus, which it would then pass over.
  if (!field || field->text().isEmpty()) return;
  field->selectAll();
  // After the tap's own handling, which places the caret; dropped if the field goes first.
  QMetaObject::invokeMethod(field, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void CalculatorScreen::ClearFields(std::span<const int> fieldIds, int focusId) {
  for (const int id : fieldIds) SetItemText(id, u"");
  FocusItem(focusId);
}

void CalculatorScreen::Refuse(RefusalText text, int selectedField, platform::MessageBoxIcon icon) {
  const int stringId =
      text == RefusalText::NumberTooLarge ? CalculatorIds::kStringNumberTooLarge : CalculatorIds::kStringInvalidValue;
  platform::ShowMessage(res::LoadString(stringId), icon);
  if (selectedField != 0) SelectField(selectedField);
}

}  // namespace mx::calc
