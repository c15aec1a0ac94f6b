#include "currency/ui/CurrencyScreen.h"

#include "currency/logic/CodeList.h"

#include "currency/logic/MoneyText.h"
#include "currency/logic/RatesUpdate.h"
#include "currency/logic/RatesWeek.h"
#include "currency/ui/RatesInfoScreen.h"
#include "currency/ui/RatesMessages.h"

#include "screenparts/ScreenServices.h"
#include "platform/core/Downloader.h"
#include "platform/core/Services.h"
#include "platform/qt/BlockingTask.h"
#include "platform/qt/Device.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/ShellServices.h"
#include "currency/ui/RatesMessageIds.h"
#include "platform/core/ResourceTypes.h"
#include "shared/settings/SettingsStore.h"

#include <optional>
#include <utility>
#include <vector>

namespace mx::currency {

using platform::Message;
using platform::MessageBoxIcon;

CurrencyScreen::CurrencyScreen() : MoneyScreen(PickerList::AllCurrencies, u"#curr") {}

std::span<const platform::MessageEntry<CurrencyScreen>> CurrencyScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<CurrencyScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &CurrencyScreen::OnInitDialog),
      OnMessage(WM_INITMENUPOPUP, &CurrencyScreen::OnMenuPopup),
      OnCommand(kConvert, &CurrencyScreen::OnConvert),
      OnCommandRange(kCommandSwapFirst, kCommandSwapLast, &CurrencyScreen::OnSwap),
      OnCommandRange(kCommandCopyFirst, kCommandCopyLast, &CurrencyScreen::OnCopy),
      OnCommand(kCommandPaste, &CurrencyScreen::OnPaste),
      OnCommand(kCommandModifyRates, &CurrencyScreen::OnModifyRates),
      OnCommand(kCommandAboutData, &CurrencyScreen::OnAboutData),
      OnCommand(kCommandUpdate, &CurrencyScreen::OnUpdate),
      OnCommand(kCommandAddFavourite, &CurrencyScreen::OnAddFavourite),
      OnCommand(kCommandRemoveFavourite, &CurrencyScreen::OnRemoveFavourite),
      OnCommandCode(RateField(1), EN_CHANGE, &CurrencyScreen::OnRateEdited),
      OnCommandCode(RateField(2), EN_CHANGE, &CurrencyScreen::OnRateEdited),
      OnCommandCode(RateField(3), EN_CHANGE, &CurrencyScreen::OnRateEdited),
      OnCommandCode(RateField(4), EN_CHANGE, &CurrencyScreen::OnRateEdited),
      OnMessage(WM_CTLCOLORSTATIC, &CurrencyScreen::OnAgeColors),
  };
  return kMessages;
}

void CurrencyScreen::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this, kMenuBar);
  store_.Refresh();
  if (const RatesLoad load = store_.Load(); load != RatesLoad::Loaded) {
    platform::ShowMessage(LoadMessage(load), MessageBoxIcon::Error);
    EndDialog(platform::IDCANCEL);
    return;
  }
  loaded_ = true;

  std::array<std::u16string_view, kTargets> savedRates;
  for (int i = 0; i < kTargets; ++i) savedRates[i] = FieldText(Settings().MoneyAmount[i]);
  const RateFieldsView view = conversion_.Open(Settings().MoneySel, savedRates);
  for (int target = 1; target <= kTargets; ++target) {
    if (platform::EditControl* rate = Edit(RateField(target))) {
      rate->SetLimit(kRateLimit);
      rate->SetCue(kNoRateText);
    }
  }
  ShowCodes(conversion_.codes());
  SetModifyRates(false);
  ShowRates(view);
  ShowAge();
  SetUpAmountAndKeypad();
}

void CurrencyScreen::ShowAge() {
  const RatesAge age = AgeOfRates(store_.Date(), platform::LocalNow());
  stale_ = age.stale;
  SetItemText(kRatesAge, age.text);
}

void CurrencyScreen::MarkTyped(int target) {
  if (platform::EditControl* rate = Edit(RateField(target)))
    rate->SetMarked(conversion_.field(target).Typed(rate->Text()));
}

void CurrencyScreen::OnRateEdited(Message& m) { MarkTyped(m.id - kRateFieldFirst + 1); }

// The age line lies on the page's green, in red when the rates are more than a week old.
void CurrencyScreen::OnAgeColors(Message& m) {
  if (m.id != kRatesAge) {
    m.handled = false;
    return;
  }
  platform::ControlColors& colors = *m.Data<platform::ControlColors>();
  colors.background = kBackground;
  colors.transparent = true;
  if (stale_) colors.text = kStaleText;
}

void CurrencyScreen::ShowRates(const RateFieldsView& view, int onlyTarget) {
  for (int target = 1; target <= kTargets; ++target) {
    if (onlyTarget != 0 && target != onlyTarget) continue;
    SetItemText(RateField(target), view.rateTexts[target - 1]);
    MarkTyped(target);
  }
  if (view.anyMissing) SetModifyRates(true);
}

void CurrencyScreen::SetModifyRates(bool on) {
  editable_ = on;
  for (int target = 1; target <= kTargets; ++target) {
    if (platform::EditControl* rate = Edit(RateField(target))) rate->SetReadOnly(!on);
  }
}

TargetTexts CurrencyScreen::RateTexts() const {
  TargetTexts texts;
  for (int target = 1; target <= kTargets; ++target) texts[target - 1] = ItemText(RateField(target));
  return texts;
}

void CurrencyScreen::OnConvert() {
  if (!loaded_) return;
  const TargetTexts results =
      conversion_.Convert(ItemText(kAmountField), RateTexts(), CurrentDisplayOptions().groupDigits,
                          [this](int target, std::u16string_view text) { return ResultShowsWhole(target, text); });
  for (int target = 1; target <= kTargets; ++target) SetItemText(ResultField(target), results[target - 1]);
}

// The source recomputes every rate field, a target its own.
void CurrencyScreen::CodeChosen(int position, std::u16string_view code) {
  const RateFieldsView view = conversion_.ChooseCode(position, code);
  ShowCodes(conversion_.codes());
  ShowRates(view, position);
  PostCommand(kConvert);
}

void CurrencyScreen::OnSwap(int id) {
  const RateFieldsView view = conversion_.Swap(id - kCommandSwapFirst + 1);
  ShowCodes(conversion_.codes());
  ShowRates(view);
  PostCommand(kConvert);
}

void CurrencyScreen::OnCopy(int id) {
  CopyTextToClipboard(*this, ItemText(ResultField(id - kCommandCopyFirst + 1)));
}

void CurrencyScreen::OnPaste() {
  if (platform::EditControl* amount = Edit(kAmountField)) amount->Paste();
}

void CurrencyScreen::OnModifyRates() { SetModifyRates(!editable_); }

std::vector<RatesWeek> CurrencyScreen::TargetWeeks() const {
  std::vector<RatesWeek> weeks;
  for (int target = 1; target <= kTargets; ++target) weeks.push_back(WeekOf(store_, ShownCode(target)));
  return weeks;
}

void CurrencyScreen::OnAboutData() { OpenRatesInfoScreen(store_.Date(), TargetWeeks()); }

// "Tools": the Swap and Copy items name their targets' codes, Copy needs a result, Paste a text
// on the clipboard, and Modify Rates shows its state.
void CurrencyScreen::OnMenuPopup(Message& m) {
  const platform::MenuPopup* popup = m.Data<platform::MenuPopup>();
  if (!popup || !popup->bar) return;
  platform::MenuBar& bar = *popup->bar;
  const std::u16string copy(res::LoadString(kStringCopy));
  const std::u16string swap(res::LoadString(kStringSwap));
  for (int target = 1; target <= kTargets; ++target) {
    const std::u16string code = ShownCode(target);
    bar.SetCommandText(kCommandSwapFirst + target - 1, swap + code);
    bar.SetCommandText(kCommandCopyFirst + target - 1, copy + code);
    bar.EnableCommand(kCommandCopyFirst + target - 1, !ItemText(ResultField(target)).empty());
  }
  platform::Clipboard* clipboard = platform::Shell().clipboard;
  bar.EnableCommand(kCommandPaste, clipboard && clipboard->HasUnicodeText());
  bar.CheckCommand(kCommandModifyRates, editable_);
  const bool favourite = IsFavouriteSource(ShownCode(0));
  bar.EnableCommand(kCommandAddFavourite, !favourite);
  bar.EnableCommand(kCommandRemoveFavourite, favourite);
}

// The source currency marked; a full list keeps its older favourites, the user removes one first.
void CurrencyScreen::OnAddFavourite() {
  if (!AddFavouriteSource(ShownCode(0))) platform::WarningBeep();
  SaveSettings();
}

void CurrencyScreen::OnRemoveFavourite() {
  RemoveFavouriteSource(ShownCode(0));
  SaveSettings();
}

// One download at a time. While it runs the screen takes no input and close requests wait for
// it; they are carried out once the new rates are shown, so the choices stored are those after
// the download.
void CurrencyScreen::OnUpdate() {
  const platform::Downloader* downloader = platform::Core().downloader;
  if (updating_ || (downloader && downloader->Fetching())) return;
  updating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{updating_};

  const int answer = platform::ShowMessage(res::LoadString(res::kStringDownloadConfirm), MessageBoxIcon::Warning,
                                           platform::MessageBoxButtons::OkCancel);
  if (answer != platform::IDOK || HasEnded()) return;
  repaint();

  platform::BlockingTask task(platform::Device::Current());
  UpdateOutcome outcome;
  {
    std::optional<platform::ScopedWaitCursor> wait(std::in_place);
    // Rates that lack some of the current ones are put to the user, without the wait cursor.
    const auto replace = [&](const MissingCodes& codes) {
      task.TakeWaitingInput();
      wait.reset();
      return platform::ShowMessage(MissingRatesQuestion(codes), MessageBoxIcon::Warning,
                                   platform::MessageBoxButtons::OkCancel) == platform::IDOK;
    };
    outcome = UpdateRates(store_, {.replaceDespiteMissing = replace});
    task.TakeWaitingInput();
  }
  if (!outcome.declined)
    platform::ShowMessage(UpdateMessage(outcome), outcome.succeeded ? MessageBoxIcon::Information : MessageBoxIcon::Error);
  if (outcome.succeeded) {
    ShowRates(conversion_.AfterDownload(RateTexts()));
    ShowAge();
  }
  PostCommand(kConvert);
}

void CurrencyScreen::Ending(int) {
  if (!loaded_) return;
  SettingsStore& settings = Settings();
  conversion_.Store(RateTexts(), settings.MoneySel,
                    {settings.MoneyAmount[0], settings.MoneyAmount[1], settings.MoneyAmount[2], settings.MoneyAmount[3]});
}

void OpenCurrencyScreen() {
  CurrencyScreen screen;
  screen.RunModal();
}

}  // namespace mx::currency
