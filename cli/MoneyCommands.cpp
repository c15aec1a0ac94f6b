#include "cli/MoneyCommands.h"

#include "cli/Console.h"
#include "cli/Json.h"
#include "cli/NumberWord.h"
#include "currency/logic/CodeSelection.h"
#include "currency/logic/CurrencyConversion.h"
#include "currency/logic/EuroRates.h"
#include "currency/logic/MoneyText.h"
#include "currency/logic/RatesStore.h"
#include "currency/logic/RatesUpdate.h"
#include "currency/ui/RatesMessages.h"
#include "platform/core/Calendar.h"
#include "refs/CurrencyList.h"
#include "refs/DataFolder.h"
#include "shared/settings/SettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace mx::cli {

namespace {

// A currency code as typed: three letters, in capitals whatever their case.
std::optional<std::u16string> CodeOfWord(const std::string& word) {
  if (word.size() != currency::kCodeLength) return std::nullopt;
  std::u16string code;
  for (char c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return std::nullopt;
    code += static_cast<char16_t>(c);
  }
  return code;
}

// The words after AMOUNT FROM as codes, or the four targets of a stored selection.
struct MoneyRequest {
  double amount = 0;
  std::u16string amountText;
  std::u16string source;
  std::vector<std::u16string> targets;
  bool groupDigits = false;
};

std::optional<MoneyRequest> ReadRequest(const Arguments& arguments, std::string_view command,
                                        const currency::SelectionCodes& stored, int& exitCode) {
  exitCode = kUsage;
  if (arguments.words.size() < 2) {
    Complain(std::string(command) + " takes AMOUNT FROM [TO...] (mensurix " + std::string(command) + " --help)");
    return std::nullopt;
  }
  MoneyRequest request;
  for (std::size_t i = 1; i < arguments.words.size(); ++i) {
    const std::optional<std::u16string> code = CodeOfWord(arguments.words[i]);
    if (!code) {
      Complain(arguments.words[i] + " is no currency code (three letters, as USD)");
      return std::nullopt;
    }
    if (i == 1) {
      request.source = *code;
    } else {
      request.targets.push_back(*code);
    }
  }
  if (request.targets.empty()) request.targets.assign(stored.begin() + 1, stored.end());
  const std::optional<double> amount = ValueOfWord(arguments.words[0]);
  if (!amount) {
    ComplainInvalidValue(arguments.words[0]);
    exitCode = kNoAnswer;
    return std::nullopt;
  }
  request.amount = *amount;
  request.amountText = Utf16(arguments.words[0]);
  request.groupDigits = Settings().GroupDigits;
  for (const auto& [name, value] : arguments.options) {
    if (name == "--grouping") request.groupDigits = true;
    if (name == "--no-grouping") request.groupDigits = false;
  }
  return request;
}

std::string IsoDate(const platform::DateTime& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

long long AgeInDays(const platform::DateTime& date) {
  const platform::DateTime now = platform::LocalNow();
  return platform::DaysFromCivil(now.year, now.month, now.day) - platform::DaysFromCivil(date.year, date.month, date.day);
}

std::string AgeText(const platform::DateTime& date) {
  const long long age = AgeInDays(date);
  return Utf8(platform::UserLongDate(date)) + ", " + std::to_string(age) + (age == 1 ? " day old" : " days old");
}

// The rates the currency screen would open with, read without writing the user's copy; false
// (with message 21 or 26) when they cannot be read.
bool LoadRates(currency::RatesStore& store) {
  const currency::RatesLoad load = store.LoadAsRefreshed();
  if (load == currency::RatesLoad::Loaded) return true;
  Complain(Utf8(currency::LoadMessage(load)));
  return false;
}

struct Converted {
  std::u16string code;
  std::optional<std::string> text;  // nothing without a rate
  bool typed = false;               // the user's own rate, kept in the settings
  std::string rate;                 // as the rate field shows it; the euro's are fixed
};

int WriteConverted(const Arguments& arguments, const MoneyRequest& request, const std::vector<Converted>& results,
                   const platform::DateTime* ratesDate) {
  const std::string amount = Utf8(request.amountText);
  const std::string source = Utf8(request.source);
  int exitCode = kAnswered;
  if (arguments.Has("--json")) {
    std::vector<std::string> items;
    for (const Converted& result : results) {
      JsonObject item;
      item.Text("code", Utf8(result.code));
      if (result.text) {
        item.Text("text", *result.text);
      } else {
        item.Raw("text", "null");
      }
      if (ratesDate) {
        if (result.rate.empty()) {
          item.Raw("rate", "null");
        } else {
          item.Text("rate", result.rate);
        }
        item.Bool("typed", result.typed);
      }
      items.push_back(item.Close());
      if (!result.text) exitCode = kNoAnswer;
    }
    JsonObject answer;
    answer.Number("amount", request.amount).Text("from", source).Raw("results", JsonArray(items));
    if (ratesDate) answer.Text("ratesDate", IsoDate(*ratesDate)).Integer("ratesAgeDays", AgeInDays(*ratesDate));
    WriteOut(answer.Close() + "\n");
  } else {
    if (ratesDate) WriteError("Rates of " + AgeText(*ratesDate) + "\n");
    for (const Converted& result : results) {
      if (result.text) {
        WriteOut(amount + " " + source + " = " + *result.text + " " + Utf8(result.code) + (result.typed ? " (your rate)" : "") + "\n");
      } else {
        Complain("no rate for " + Utf8(result.code) + " against " + source);
        exitCode = kNoAnswer;
      }
    }
  }
  for (const Converted& result : results)
    if (!result.text && arguments.Has("--json")) Complain("no rate for " + Utf8(result.code) + " against " + source);
  return exitCode;
}

}  // namespace

int RunMoney(const Arguments& arguments) {
  const currency::SelectionCodes stored = currency::ReadSelection(Settings().MoneySel, currency::kMoneySelDefault);
  int exitCode = kUsage;
  const std::optional<MoneyRequest> request = ReadRequest(arguments, "money", stored, exitCode);
  if (!request) return exitCode;
  currency::RatesStore store;
  if (!LoadRates(store)) return kNoAnswer;

  // The screen's fields as it opens them: a rate the store lacks is the user's, as stored.
  currency::CurrencyConversion screen(store);
  std::array<std::u16string_view, currency::kTargets> savedRates;
  for (int i = 0; i < currency::kTargets; ++i) savedRates[i] = currency::FieldText(Settings().MoneyAmount[i]);
  screen.Open(Settings().MoneySel, savedRates);

  // Each target's rate field as the screen shows it: the store's cross rate, or for the stored
  // pair whose rate the store lacks, the user's own text.
  std::vector<Converted> results;
  std::vector<std::u16string> rateTexts;
  for (const std::u16string& target : request->targets) {
    Converted result{target, std::nullopt, false, {}};
    const double cross = store.CrossRate(request->source, target);
    std::u16string rateText = cross != 0.0 ? currency::RateText(cross) : std::u16string();
    if (cross == 0.0 && screen.codes()[0] == request->source) {
      for (int i = 1; i <= currency::kTargets; ++i) {
        const currency::RateField& field = screen.field(i);
        if (screen.codes()[i] == target && field.Typed(field.shown()) && !field.shown().empty()) {
          rateText = field.shown();
          result.typed = true;
        }
      }
    }
    result.rate = Utf8(rateText);
    rateTexts.push_back(std::move(rateText));
    results.push_back(std::move(result));
  }
  // The screen's Convert, four targets at a time: the amount times each rate as shown.
  for (std::size_t first = 0; first < results.size(); first += currency::kTargets) {
    currency::TargetTexts rates;
    for (std::size_t i = 0; i < currency::kTargets && first + i < results.size(); ++i) rates[i] = rateTexts[first + i];
    const currency::TargetTexts converted = screen.Convert(request->amountText, rates, request->groupDigits);
    for (std::size_t i = 0; i < currency::kTargets && first + i < results.size(); ++i)
      if (!rateTexts[first + i].empty()) results[first + i].text = Utf8(converted[i]);
  }
  return WriteConverted(arguments, *request, results, &store.Date());
}

int RunEuro(const Arguments& arguments) {
  const currency::SelectionCodes stored = currency::OpenEuroSelection(Settings().EuroSel);
  int exitCode = kUsage;
  const std::optional<MoneyRequest> request = ReadRequest(arguments, "euro", stored, exitCode);
  if (!request) return exitCode;
  // Only the euro and the currencies it replaced have fixed rates; the screen offers no other.
  std::vector<std::u16string> codes{request->source};
  codes.insert(codes.end(), request->targets.begin(), request->targets.end());
  for (const std::u16string& code : codes) {
    if (currency::EuroButtonCode(code) != code) {
      Complain(Utf8(code) + " has no fixed euro rate (mensurix euro --help names the currencies)");
      return kNoAnswer;
    }
  }
  std::vector<Converted> results;
  for (const std::u16string& target : request->targets)
    results.push_back(
        {target, Utf8(currency::ConvertEuro(request->amountText, request->source, target, request->groupDigits)), false, {}});
  return WriteConverted(arguments, *request, results, nullptr);
}

namespace {

// The names of the codes, from the currency picker's list.
std::u16string CurrencyName(const std::optional<refs::CurrencyList>& list, std::u16string_view code) {
  if (list)
    for (const refs::CurrencyRow& row : list->rows)
      if (row.code == code) return std::u16string(row.name);
  return {};
}

int ShowRates(const Arguments& arguments) {
  currency::RatesStore store;
  if (!LoadRates(store)) return kNoAnswer;
  const std::optional<refs::CurrencyList> names =
      refs::ReadCurrencyList(refs::DataFilePath(refs::kAllCurrenciesFile.fileName));
  if (arguments.Has("--json")) {
    std::vector<std::string> rates;
    for (const auto& [code, rate] : store.Rates()) {
      if (rate == 0.0) continue;
      rates.push_back(JsonObject()
                          .Text("code", Utf8(code))
                          .Text("name", Utf8(CurrencyName(names, code)))
                          .Number("cad", rate)
                          .Close());
    }
    WriteOut(JsonObject()
                 .Text("ratesDate", IsoDate(store.Date()))
                 .Integer("ratesAgeDays", AgeInDays(store.Date()))
                 .Text("base", Utf8(currency::kBaseCurrency))
                 .Raw("rates", JsonArray(rates))
                 .Close() +
             "\n");
    return kAnswered;
  }
  WriteError("Rates of " + AgeText(store.Date()) + ", in CAD for one unit\n");
  std::vector<std::vector<std::string>> rows;
  for (const auto& [code, rate] : store.Rates())
    if (rate != 0.0) rows.push_back({Utf8(code), Utf8(currency::RateText(rate)), Utf8(CurrencyName(names, code))});
  WriteOut(ColumnsText(rows, OutputIsTerminal()));
  return kAnswered;
}

// The question before rates that lack some of the current ones replace them: --yes answers it,
// a person at a terminal is asked, anything else keeps the rates as they are.
bool ReplaceDespiteMissing(const currency::MissingCodes& codes, bool yes) {
  const std::string question = Utf8(currency::MissingRatesQuestion(codes));
  if (yes) {
    WriteError(question + " Yes (--yes).\n");
    return true;
  }
  if (!ErrorIsTerminal() || !InputIsTerminal()) {
    WriteError(question + " No: --yes replaces them.\n");
    return false;
  }
  WriteError(question + " [y/N] ");
  char answer[16] = {};
  if (!std::fgets(answer, sizeof answer, stdin)) return false;
  return answer[0] == 'y' || answer[0] == 'Y';
}

int UpdateRates(const Arguments& arguments) {
  currency::RatesStore store;
  // As the screen, the current rates first: the question compares against them.
  store.Refresh();
  store.Load();
  const bool yes = arguments.Has("--yes");
  const bool progress = ErrorIsTerminal();
  if (progress) WriteError("Downloading the rates...");
  currency::UpdateOptions options;
  options.replaceDespiteMissing = [&](const currency::MissingCodes& codes) {
    if (progress) WriteError("\r\033[K");
    return ReplaceDespiteMissing(codes, yes);
  };
  const currency::UpdateOutcome outcome = currency::UpdateRates(store, options);
  if (progress) WriteError("\r\033[K");
  if (outcome.declined) {
    Complain("the rates are as they were");
    return kNoAnswer;
  }
  if (!outcome.succeeded) {
    Complain(Utf8(currency::UpdateMessage(outcome)));
    return kNoAnswer;
  }
  WriteError(Utf8(currency::UpdateMessage(outcome)) + "\n");
  return kAnswered;
}

}  // namespace

int RunRates(const Arguments& arguments) {
  if (!arguments.words.empty()) {
    Complain("rates takes no words (mensurix rates --help)");
    return kUsage;
  }
  if (arguments.Has("--yes") && !arguments.Has("--update")) {
    Complain("--yes answers the question of --update");
    return kUsage;
  }
  return arguments.Has("--update") ? UpdateRates(arguments) : ShowRates(arguments);
}

}  // namespace mx::cli
