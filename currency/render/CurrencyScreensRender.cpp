// The currency screen as it opens with the rates file delivered with the program four days after
// its date, a conversion, a currency without a rate, Modify Rates with a rate of the user's, the
// rates nine days old with a rate kept for a currency the file lacks, the currency picker over it
// (in the program's look on this desktop and in the unthemed one), the rates information screen
// and the euro screen.

#include "RenderRegistry.h"

#include "currency/ui/CurrencyPicker.h"
#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/EuroScreen.h"
#include "currency/ui/RatesInfoScreen.h"

#include "currency/logic/CodeSelection.h"
#include "currency/logic/RatesText.h"

#include "screenparts/KeypadIds.h"

#include "platform/core/Calendar.h"
#include "platform/core/FileAccess.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/RegistryOsInfo.h"
#include "platform/core/SystemServices.h"
#include "platform/core/XdgFolders.h"
#include "shared/settings/SettingsStore.h"

#include <string_view>

namespace mx::render {
namespace {

using currency::CurrencyScreen;

// The data files and the installed rates file lie in the stage folder, beside the program; the
// user's copy goes to the tool's own home.
class StagedFolders : public platform::XdgFolders {
 public:
  std::filesystem::path ProgramFolder() override { return MX_STAGE_DIR; }
};

// A clock some days after the date of the delivered rates, so that a picture shows the same age
// whenever it is drawn.
class DaysAfterDeliveredRates : public platform::Clock {
 public:
  explicit DaysAfterDeliveredRates(int days) {
    StagedFolders folders;
    const platform::FileBytes file =
        platform::ReadRegularFile(folders.ProgramFolder() / currency::kRatesFileName, currency::kMostRatesFileBytes);
    const platform::DateTime rates = currency::ParseRatesText(file.bytes, now_).date;
    const platform::CivilDate later = platform::CivilFromDays(platform::DaysFromCivil(rates.year, rates.month, rates.day) + days);
    now_ = platform::MidnightOf(static_cast<int>(later.year), later.month, later.day);
    now_.hour = 9;
  }
  platform::DateTime LocalNow() override { return now_; }

 private:
  platform::DateTime now_{2014, 4, 5, 18, 9, 0, 0, 0};
};

// Each picture starts from a first run, the program's files beside it, four days after the
// delivered rates.
struct FirstRun {
  FirstRun() {
    Settings() = SettingsStore{};
    LoadSettings();
  }
  StagedFolders folders;
  DaysAfterDeliveredRates clock{4};
  platform::ScopedCoreServices services{{.folders = &folders, .clock = &clock}};
};

// Rates more than a week old: the age line warns.
struct StaleRates {
  DaysAfterDeliveredRates clock{9};
  platform::ScopedCoreServices services{{.clock = &clock}};
};

// The unthemed look: no release record, so the lists paint their own rows.
struct UnthemedLook {
  platform::MemoryRegistry registry;
  platform::FixedOsInfo os{platform::OsVersion{5, 2, 0}};
  platform::ScopedCoreServices services{{.registry = &registry, .os = &os}};
};

void Type(platform::Page& screen, std::u16string_view keys) {
  for (const char16_t key : keys) screen.SendCommand(key == u'.' ? kKeyPoint : kKeyDigit0 + (key - u'0'));
}

CurrencyScreen& OpenCurrencyScreen(RenderContext& context) {
  context.Make<FirstRun>();
  auto& screen = context.Make<CurrencyScreen>();
  context.Open(screen);
  return screen;
}

void RenderOpening(RenderContext& context) { OpenCurrencyScreen(context); }

// 100 US dollars in the four defaults.
void RenderConversion(RenderContext& context) {
  CurrencyScreen& screen = OpenCurrencyScreen(context);
  Type(screen, u"100");
  screen.SendCommand(CurrencyScreen::kConvert);
  context.Pump();
}

// Modify Rates, a rate of the user's typed for the third target, and the conversion with it.
void RenderModifyRates(RenderContext& context) {
  CurrencyScreen& screen = OpenCurrencyScreen(context);
  screen.SendCommand(CurrencyScreen::kCommandModifyRates);
  screen.SetItemText(CurrencyScreen::RateField(3), u"0.65");
  Type(screen, u"250");
  screen.SendCommand(CurrencyScreen::kConvert);
  context.Pump();
}

// The Thai baht, which the bank no longer quotes, as the fourth target once its field is
// recomputed (here by a swap there and back), and a conversion beside it.
void RenderNoRate(RenderContext& context) {
  context.Make<FirstRun>();
  currency::StoreFieldText(u"USDCADHKDEURTHB", Settings().MoneySel);
  auto& screen = context.Make<CurrencyScreen>();
  context.Open(screen);
  screen.SendCommand(CurrencyScreen::kCommandSwapFirst + 3);
  screen.SendCommand(CurrencyScreen::kCommandSwapFirst + 3);
  Type(screen, u"100");
  screen.SendCommand(CurrencyScreen::kConvert);
  context.Pump();
}

// The delivered rates nine days on, with a rate of the user's for a currency without one.
void RenderStaleRates(RenderContext& context) {
  context.Make<FirstRun>();
  context.Make<StaleRates>();
  currency::StoreFieldText(u"USDCADHKDEURBTN", Settings().MoneySel);
  currency::StoreFieldText(u"61.5", Settings().MoneyAmount[3]);
  auto& screen = context.Make<CurrencyScreen>();
  context.Open(screen);
  Type(screen, u"100");
  screen.SendCommand(CurrencyScreen::kConvert);
  context.Pump();
}

template <bool themed>
void RenderPicker(RenderContext& context) {
  if (!themed) context.Make<UnthemedLook>();
  OpenCurrencyScreen(context);
  context.Open(context.Make<currency::CurrencyPicker>(currency::PickerList::AllCurrencies, u"EUR"));
}

void RenderRatesInfo(RenderContext& context) {
  CurrencyScreen& screen = OpenCurrencyScreen(context);
  context.Open(context.Make<currency::RatesInfoScreen>(screen.Store().Date(), screen.TargetWeeks()));
}

void RenderEuro(RenderContext& context) {
  context.Make<FirstRun>();
  auto& screen = context.Make<currency::EuroScreen>();
  context.Open(screen);
  Type(screen, u"100");
  screen.SendCommand(currency::EuroScreen::kConvert);
  context.Pump();
}

// The source picker with a favourite and two recent sources, the current one of them, above the
// full list.
void RenderSourcePicker(RenderContext& context) {
  OpenCurrencyScreen(context);
  Settings().FavouriteSources = u"JPY";
  Settings().RecentSources = u"EUR;GBP";
  context.Open(context.Make<currency::SourcePicker>(u"EUR"));
}

void RenderEuroPicker(RenderContext& context) {
  context.Make<FirstRun>();
  context.Open(context.Make<currency::EuroScreen>());
  context.Open(context.Make<currency::CurrencyPicker>(currency::PickerList::Euro, u"FRF"));
}

constexpr RenderEntry kScreens[] = {
    {"currency-screen", &RenderOpening},
    {"currency-conversion", &RenderConversion},
    {"currency-no-rate", &RenderNoRate},
    {"currency-modify-rates", &RenderModifyRates},
    {"currency-stale-rates", &RenderStaleRates},
    {"currency-picker", &RenderPicker<true>},
    {"currency-picker-unthemed", &RenderPicker<false>},
    {"currency-source-picker", &RenderSourcePicker},
    {"currency-rates-info", &RenderRatesInfo},
    {"currency-euro", &RenderEuro},
    {"currency-euro-picker", &RenderEuroPicker},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
