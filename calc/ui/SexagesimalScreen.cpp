#include "calc/ui/SexagesimalScreen.h"

#include "calc/logic/Sexagesimal.h"

#include "screenparts/ScreenServices.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/Text.h"

#include <string_view>

namespace mx::calc {
namespace {

using Ids = SexagesimalScreenIds;

// The degrees and the minutes leave room for a sign: -180 and -59 can be typed.
constexpr FieldLimit kLimits[] = {
    {Ids::kDecimalField, 16}, {Ids::kDegreesField, 4}, {Ids::kMinutesField, 3}, {Ids::kSecondsField, 16}};

constexpr CalculatorFrame kFrame{.dialogId = Ids::kDialog,
                                 .menuBarId = Ids::kMenuBar,
                                 .helpAnchor = u"#sexa",
                                 .limits = kLimits,
                                 .closing = CalculatorClosing::Standard,
                                 .band = StandardScreen::TitleBand::Shown};

// By SexagesimalField.
constexpr int kFieldsByEnum[] = {Ids::kDecimalField, Ids::kDegreesField, Ids::kMinutesField, Ids::kSecondsField};

// The three fields share the label before them: a screen reader reads each by what it holds.
struct NamedSexagesimalField {
  int id;
  std::u16string_view spokenName;
};
constexpr NamedSexagesimalField kSexagesimalFields[] = {
    {Ids::kDegreesField, u"Degrees:"}, {Ids::kMinutesField, u"Minutes:"}, {Ids::kSecondsField, u"Seconds:"}};

}  // namespace

SexagesimalScreen::SexagesimalScreen() : CalculatorScreen(kFrame) {}

std::span<const platform::MessageEntry<SexagesimalScreen>> SexagesimalScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<SexagesimalScreen> kMessages[] = {
      OnCommand(kDecimalRadio, &SexagesimalScreen::OnDirection),
      OnCommand(kSexagesimalRadio, &SexagesimalScreen::OnDirection),
      OnCommand(kCommandConvert, &SexagesimalScreen::OnConvert),
      OnCommand(kCommandClearAll, &SexagesimalScreen::OnClearAll),
  };
  return kMessages;
}

void SexagesimalScreen::FillControls() {
  for (const auto& [id, spokenName] : kSexagesimalFields) {
    if (QWidget* field = Item(id)) platform::SetSpokenName(*field, platform::ToQString(spokenName));
  }
  if (platform::RadioButtonControl* decimal = Radio(kDecimalRadio)) decimal->SetChecked(true);
  OnDirection();
}

bool SexagesimalScreen::FromDecimal() const {
  const platform::RadioButtonControl* decimal = Radio(kDecimalRadio);
  return decimal && decimal->IsChecked();
}

// The source's fields take input, the target's are read-only; every field keeps its text.
void SexagesimalScreen::OnDirection() {
  const bool fromDecimal = FromDecimal();
  if (platform::EditControl* field = Edit(kDecimalField)) field->SetReadOnly(!fromDecimal);
  for (const NamedSexagesimalField& sexagesimal : kSexagesimalFields) {
    if (platform::EditControl* field = Edit(sexagesimal.id)) field->SetReadOnly(fromDecimal);
  }
}

void SexagesimalScreen::OnConvert() {
  if (FromDecimal()) {
    const auto texts = Accepted(DecimalToSexagesimal(ReadNumber(kDecimalField, kWholeText), CurrentDisplayOptions().deciSize),
                                kFieldsByEnum);
    if (!texts) return;
    SetItemText(kDegreesField, texts->degrees);
    SetItemText(kMinutesField, texts->minutes);
    SetItemText(kSecondsField, texts->seconds);
    return;
  }
  const SexagesimalInput input{
      .degrees = ReadNumber(kDegreesField, kWholeText),
      .minutes = ReadNumber(kMinutesField, kWholeText),
      .seconds = ReadNumber(kSecondsField, kWholeText),
  };
  if (const auto decimal = Accepted(SexagesimalToDecimal(input), kFieldsByEnum)) SetItemText(kDecimalField, *decimal);
}

// The radio buttons keep their state.
void SexagesimalScreen::OnClearAll() { ClearFields(kFieldsByEnum, kDecimalRadio); }

}  // namespace mx::calc
