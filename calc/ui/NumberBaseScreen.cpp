#include "calc/ui/NumberBaseScreen.h"

#include "screenparts/ScreenServices.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"
#include "shared/numbers/NumberText.h"

namespace mx::calc {
namespace {

using Ids = NumberBaseScreenIds;

struct BaseField {
  int field;
  int label;
  NumberBase base;
};

// In the order the screen writes them; the copy commands take the first three.
constexpr BaseField kBaseFields[] = {
    {Ids::kDecimalField, Ids::kDecimalLabel, NumberBase::Decimal},
    {Ids::kHexadecimalField, Ids::kHexadecimalLabel, NumberBase::Hexadecimal},
    {Ids::kOctalField, Ids::kOctalLabel, NumberBase::Octal},
    {Ids::kBinaryField, Ids::kBinaryLabel, NumberBase::Binary},
};

constexpr CalculatorFrame kFrame{.dialogId = Ids::kDialog,
                                 .menuBarId = Ids::kMenuBar,
                                 .helpAnchor = u"#numbase",
                                 .closing = CalculatorClosing::Standard,
                                 .band = StandardScreen::TitleBand::Shown};

constexpr int kHighestDigit = 15;

const BaseField* BaseFieldOf(int fieldId) {
  for (const BaseField& field : kBaseFields) {
    if (field.field == fieldId) return &field;
  }
  return nullptr;
}

// The field of the four that has the page's focus, if one has.
const BaseField* FocusedBaseField(const platform::Page& page) {
  const QWidget* focused = page.focusWidget();
  for (const BaseField& field : kBaseFields) {
    if (focused && page.Item(field.field) == focused) return &field;
  }
  return nullptr;
}

// The key of a digit from 0 to 15.
int KeyOf(int digit) { return digit < 10 ? kKeyDigit0 + digit : kKeyHexA + (digit - 10); }

}  // namespace

NumberBaseScreen::NumberBaseScreen() : CalculatorScreen(kFrame), keypad_(*this) {}

std::span<const platform::MessageEntry<NumberBaseScreen>> NumberBaseScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<NumberBaseScreen> kMessages[] = {
      Chain(&NumberBaseScreen::ForKeypad),
      OnCommand(kCommandConvert, &NumberBaseScreen::OnConvert),
      OnCommandCode(kDecimalField, EN_SETFOCUS, &NumberBaseScreen::OnFieldFocus),
      OnCommandCode(kHexadecimalField, EN_SETFOCUS, &NumberBaseScreen::OnFieldFocus),
      OnCommandCode(kOctalField, EN_SETFOCUS, &NumberBaseScreen::OnFieldFocus),
      OnCommandCode(kBinaryField, EN_SETFOCUS, &NumberBaseScreen::OnFieldFocus),
      OnMessage(WM_SIZE, &NumberBaseScreen::OnSize),
      OnMessage(WM_INITMENUPOPUP, &NumberBaseScreen::OnMenuPopup),
      OnCommand(kCommandPaste, &NumberBaseScreen::OnPaste),
      OnCommandRange(kCommandCopyDecimal, kCommandCopyOctal, &NumberBaseScreen::OnCopy),
      OnMessage(WM_CTLCOLORSTATIC, &NumberBaseScreen::OnLabelColors),
  };
  return kMessages;
}

bool NumberBaseScreen::ForKeypad(platform::Message& m) { return keypad_.ProcessMessage(m); }

void NumberBaseScreen::FillControls() {
  boldFont_ = DialogFont();
  boldFont_.setWeight(QFont::Bold);
  // The grouping cannot change while the screen is open, so the limits hold for its run.
  for (const BaseField& field : kBaseFields) {
    if (platform::EditControl* edit = Edit(field.field)) {
      edit->SetLimit(NumberBaseFieldLimit(field.base, CurrentDisplayOptions().groupDigits, UserNumberValues()));
    }
  }
  // Attached in landscape too, as the screen may turn to portrait.
  keypad_.HideOnLandscape();
  keypad_.AttachButtons();
  FocusItem(kDecimalField);
  FollowField(kDecimalField);
}

void NumberBaseScreen::OnFieldFocus(platform::Message& m) { FollowField(m.id); }

void NumberBaseScreen::FollowField(int fieldId) {
  const BaseField* field = BaseFieldOf(fieldId);
  if (!field) return;
  focusedField_ = fieldId;
  keypad_.SetTarget(Edit(fieldId));
  EnableDigitKeys();
  for (const BaseField& other : kBaseFields) {
    if (QWidget* label = Item(other.label)) label->update();
  }
}

void NumberBaseScreen::EnableDigitKeys() {
  const BaseField* field = BaseFieldOf(focusedField_);
  if (!field || keypad_.IsHidden()) return;
  const int base = static_cast<int>(field->base);
  for (int digit = 0; digit <= kHighestDigit; ++digit) EnableItem(KeyOf(digit), digit < base);
}

// The keypad has fitted the keys to the turn first; the base's own rows see the size too.
void NumberBaseScreen::OnSize(platform::Message& m) {
  EnableDigitKeys();
  m.handled = false;
}

void NumberBaseScreen::OnLabelColors(platform::Message& m) {
  const BaseField* field = nullptr;
  for (const BaseField& row : kBaseFields) {
    if (row.label == m.id) field = &row;
  }
  auto* colors = m.Data<platform::ControlColors>();
  if (!field || !colors) {
    m.handled = false;
    return;
  }
  const bool focused = field->field == focusedField_;
  colors->font = focused ? boldFont_ : DialogFont();
  colors->text = focused ? kFocusedLabelColour : platform::SysColor(platform::SystemColor::WindowText);
  colors->background = platform::SysColor(platform::SystemColor::Window);
  colors->transparent = false;
}

// The source is the field that has the focus; with none of the four, the value is 0.
void NumberBaseScreen::OnConvert() {
  const BaseField* source = FocusedBaseField(*this);
  const NumberBase base = source ? source->base : NumberBase::Decimal;
  const std::u16string text = source ? ItemText(source->field) : std::u16string();
  const auto converted = ConvertNumberBase(base, text, CurrentDisplayOptions().groupDigits, UserNumberValues());
  if (converted.Refused()) {
    Refuse(converted.refusal().text, source ? source->field : 0, platform::MessageBoxIcon::Error);
    return;
  }
  SetItemText(kDecimalField, converted->decimal);
  SetItemText(kHexadecimalField, converted->hexadecimal);
  SetItemText(kOctalField, converted->octal);
  SetItemText(kBinaryField, converted->binary);
  if (source) FocusItem(source->field);
}

// Copy needs text in its field and Paste a text on the clipboard.
void NumberBaseScreen::OnMenuPopup(platform::Message& m) {
  const platform::MenuPopup* popup = m.Data<platform::MenuPopup>();
  if (!popup || !popup->bar) return;
  for (int command = kCommandCopyDecimal; command <= kCommandCopyOctal; ++command) {
    popup->bar->EnableCommand(command, !ItemText(kBaseFields[command - kCommandCopyDecimal].field).empty());
  }
  platform::Clipboard* clipboard = platform::Shell().clipboard;
  popup->bar->EnableCommand(kCommandPaste, clipboard && clipboard->HasUnicodeText());
}

void NumberBaseScreen::OnCopy(int command) {
  CopyTextToClipboard(*this, ItemText(kBaseFields[command - kCommandCopyDecimal].field));
}

void NumberBaseScreen::OnPaste() {
  if (auto* field = dynamic_cast<platform::EditControl*>(focusWidget())) field->Paste();
}

}  // namespace mx::calc
