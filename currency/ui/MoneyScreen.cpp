#include "currency/ui/MoneyScreen.h"

#include "currency/logic/CodeList.h"
#include "screenparts/ScreenServices.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Text.h"
#include "platform/core/ResourceTypes.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace mx::currency {

using platform::Message;

MoneyScreen::MoneyScreen(PickerList list, std::u16string_view helpAnchor)
    : StandardScreen(kDialog, TitleBand::None), list_(list), keypad_(*this) {
  SetHelpAnchor(helpAnchor);
}

std::span<const platform::MessageEntry<MoneyScreen>> MoneyScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<MoneyScreen> kMessages[] = {
      Chain(&MoneyScreen::ForKeypad),
      OnMessage(WM_PAINT, &MoneyScreen::OnPaint),
      OnMessage(WM_CTLCOLORSTATIC, &MoneyScreen::OnLabelColors),
      OnMessage(WM_CTLCOLORBTN, &MoneyScreen::OnButtonColors),
      OnCommandRange(kSourceButton, kSourceButton, &MoneyScreen::OnCodeButton),
      OnCommandRange(kTargetButtonFirst, kTargetButtonLast, &MoneyScreen::OnCodeButton),
  };
  return kMessages;
}

bool MoneyScreen::ForKeypad(Message& m) { return keypad_.ProcessMessage(m); }

void MoneyScreen::SetUpAmountAndKeypad() {
  if (platform::EditControl* amount = Edit(kAmountField)) {
    amount->SetLimit(kAmountLimit);
    FocusItem(kAmountField);
    keypad_.SetTarget(amount);
  }
  keypad_.HideOnLandscape();
  keypad_.AttachButtons();
  // Convert is a soft key only; Enter after typing an amount is the same request.
  SetDefaultCommand(kConvert);
}

// The fields have no label of their own: a screen reader names them by their row's code ("CAD
// amount", "USD rate").
void MoneyScreen::ShowCodes(const SelectionCodes& codes) {
  for (int position = 0; position < kSelectionCodes; ++position) SetItemText(CodeButton(position), codes[position]);
  const std::u16string_view amount = res::LoadString(kStringSpokenAmount);
  const std::u16string_view rate = res::LoadString(kStringSpokenRate);
  const auto name = [this](int id, std::u16string_view code, std::u16string_view what) {
    if (QWidget* field = Item(id)) platform::SetSpokenName(*field, platform::ToQString(std::u16string(code) + std::u16string(what)));
  };
  name(kAmountField, ShownCode(0), amount);
  for (int target = 1; target < kSelectionCodes; ++target) {
    name(RateField(target), ShownCode(target), rate);
    name(ResultField(target), ShownCode(target), amount);
  }
}

std::u16string MoneyScreen::ShownCode(int position) const {
  return ItemText(CodeButton(position)).substr(0, kCodeLength);
}

void MoneyScreen::OnCodeButton(int id) {
  const int position = id == kSourceButton ? 0 : id - kTargetButtonFirst + 1;
  // The currency screen's source picker shows the favourite sources, then the recent ones, first.
  const bool source = position == 0 && list_ == PickerList::AllCurrencies;
  const std::u16string shown = ShownCode(position);
  const std::u16string code = source ? PickSource(shown) : PickCurrency(list_, shown);
  CodeChosen(position, code);
  // The picker left without a choice gives back the code shown, which is no new choice.
  if (source && code != shown) RememberSource(code);
  // Typing goes on into the amount, not into the button just used.
  FocusItem(kAmountField);
}

bool MoneyScreen::ResultShowsWhole(int target, std::u16string_view text) {
  platform::EditControl* result = Edit(ResultField(target));
  return !result || result->ShowsWhole(text);
}

void MoneyScreen::OnPaint(Message& m) {
  StandardScreen::OnPaint(m);
  m.Data<QPainter>()->fillRect(rect(), kBackground);
}

// The two labels lie on the page's green.
void MoneyScreen::OnLabelColors(Message& m) {
  if (m.id != kFromLabel && m.id != kToLabel) {
    m.handled = false;
    return;
  }
  platform::ControlColors& colors = *m.Data<platform::ControlColors>();
  colors.background = kBackground;
  colors.transparent = true;
}

void MoneyScreen::OnButtonColors(Message& m) {
  if (m.id != kSourceButton && (m.id < kTargetButtonFirst || m.id > kTargetButtonLast)) {
    m.handled = false;
    return;
  }
  platform::ControlColors& colors = *m.Data<platform::ControlColors>();
  colors.background = kButtonFace;
  colors.text = kButtonText;
}

}  // namespace mx::currency
