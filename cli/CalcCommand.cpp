#include "cli/CalcCommand.h"

#include "calc/logic/Antenna.h"
#include "calc/logic/AreaVolume.h"
#include "calc/logic/BodyMassIndex.h"
#include "calc/logic/Circle.h"
#include "calc/logic/Dates.h"
#include "calc/logic/Electrical.h"
#include "calc/logic/NumberBase.h"
#include "calc/logic/PackagePrice.h"
#include "calc/logic/Sexagesimal.h"
#include "calc/logic/Tip.h"
#include "calc/logic/TransferTime.h"
#include "calc/logic/WeatherIndex.h"
#include "calc/logic/WholeNumber.h"
#include "cli/Console.h"
#include "cli/DisplayOptions.h"
#include "cli/Json.h"
#include "cli/NumberWord.h"
#include "platform/core/LocaleInfo.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"
#include "shared/numbers/NumberText.h"
#include "shared/settings/SettingsStore.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mx::cli {

namespace {

// The calculators' message for a number they cannot take (string 20).
constexpr int kStringNumberTooLarge = 20;
// The tip screen's message: "Total to pay: %.02f\r\nTip amount: %.02f\r\nAmount per person: %.02f".
constexpr int kStringTipMessage = 29;
// The body mass index classes, by BmiClass.
constexpr int kStringFirstBmiClass = 380;

// A calculator's inputs as NAME=VALUE words; each is read once, and a name no reading asked for
// is refused at the end, so that a typing mistake never goes unseen.
class Inputs {
 public:
  explicit Inputs(std::map<std::string, std::string> values) : values_(std::move(values)) {}

  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  std::optional<std::string> Text(const std::string& name) {
    asked_.push_back(name);
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  // A decimal number as the fields read it; `fallback` when not given, nothing when required.
  std::optional<double> Number(const std::string& name, std::optional<double> fallback = std::nullopt) {
    const std::optional<std::string> text = Text(name);
    if (!text) {
      if (!fallback) Fail(kUsage, "calc needs " + name + "=");
      return fallback;
    }
    const std::optional<double> value = ValueOfWord(*text);
    if (!value) Fail(kNoAnswer, name + "=" + *text + ": " + Utf8(res::LoadString(res::kStringInvalidValue)));
    return value;
  }
  // A whole number as the calculators read theirs (ReadWholeNumber), of digits with a sign.
  std::optional<std::int32_t> Whole(const std::string& name, std::optional<std::int32_t> fallback = std::nullopt) {
    const std::optional<std::string> text = Text(name);
    if (!text) {
      if (!fallback) Fail(kUsage, "calc needs " + name + "=");
      return fallback;
    }
    const std::size_t digits = !text->empty() && ((*text)[0] == '-' || (*text)[0] == '+') ? 1 : 0;
    if (digits == text->size() || text->find_first_not_of("0123456789", digits) != std::string::npos) {
      Fail(kNoAnswer, name + "=" + *text + ": " + Utf8(res::LoadString(res::kStringInvalidValue)));
      return std::nullopt;
    }
    return calc::ReadWholeNumber(Utf16(*text));
  }
  // One of the words, by its index; the first when not given.
  std::optional<int> Choice(const std::string& name, std::initializer_list<std::string_view> words) {
    const std::optional<std::string> text = Text(name);
    if (!text) return 0;
    int index = 0;
    for (std::string_view word : words) {
      if (*text == word) return index;
      ++index;
    }
    std::string list;
    for (std::string_view word : words) list += (list.empty() ? "" : ", ") + std::string(word);
    Fail(kUsage, name + "= takes " + list + ", not " + *text);
    return std::nullopt;
  }
  // A date as YYYY-MM-DD, one the date pickers offer.
  std::optional<platform::DateTime> Date(const std::string& name) {
    const std::optional<std::string> text = Text(name);
    if (!text) {
      Fail(kUsage, "calc needs " + name + "=YYYY-MM-DD");
      return std::nullopt;
    }
    int year = 0, month = 0, day = 0;
    char end = 0;
    if (std::sscanf(text->c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 || text->size() != 10 ||
        year < platform::kFirstCalendarYear || !platform::IsRealDate(year, month, day)) {
      Fail(kNoAnswer, name + "=" + *text + ": " + Utf8(res::LoadString(res::kStringInvalidValue)));
      return std::nullopt;
    }
    return platform::MidnightOf(year, month, day);
  }

  // The first failure's exit code (0 while there is none); its message is on standard error.
  int Failed() const { return failure_; }
  // The same once the calculator has read its inputs: a name it never asked for fails too.
  int FailedAtEnd() {
    for (const auto& [name, value] : values_) {
      if (std::find(asked_.begin(), asked_.end(), name) == asked_.end()) {
        Fail(kUsage, "this calculator takes no " + name + "=");
        break;
      }
    }
    return failure_;
  }
  void Fail(int code, const std::string& message) {
    if (failure_ != 0) return;
    failure_ = code;
    Complain(message);
  }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> asked_;
  int failure_ = 0;
};

// What a calculator shows, by label, in the order shown.
using Results = std::vector<std::pair<std::string, std::string>>;

struct CalcContext {
  Inputs& inputs;
  DisplayChoices display;
};

std::string Shown(double value, const DisplayChoices& display) {
  return Utf8(FormatResult(value, display.deciSize, display.groupDigits, UserNumberValues()));
}

// A refusal of the calculator's logic, with its message.
template <typename Value, typename Field>
std::optional<Value> Accepted(const calc::Outcome<Value, Field>& outcome, Inputs& inputs) {
  if (!outcome.Refused()) return *outcome;
  const int text = outcome.refusal().text == calc::RefusalText::NumberTooLarge ? kStringNumberTooLarge
                                                                               : res::kStringInvalidValue;
  inputs.Fail(kNoAnswer, Utf8(res::LoadString(text)));
  return std::nullopt;
}

std::optional<Results> Windchill(CalcContext& c) {
  calc::WindchillInput input;
  const auto temperature = c.inputs.Whole("temp");
  const auto unit = c.inputs.Choice("temp-unit", {"C", "F"});
  const auto wind = c.inputs.Whole("wind");
  const auto windUnit = c.inputs.Choice("wind-unit", {"km/h", "mph", "knots"});
  if (c.inputs.Failed()) return std::nullopt;
  input = {*temperature, static_cast<calc::TemperatureUnit>(*unit), *wind, static_cast<calc::WindUnit>(*windUnit)};
  const auto text = Accepted(calc::CalculateWindchill(input), c.inputs);
  if (!text) return std::nullopt;
  return Results{{"windchill", Utf8(*text)}};
}

std::optional<Results> Humidex(CalcContext& c) {
  const auto temperature = c.inputs.Whole("temp");
  const auto unit = c.inputs.Choice("temp-unit", {"C", "F"});
  const auto humidity = c.inputs.Whole("humidity");
  if (c.inputs.Failed()) return std::nullopt;
  const auto text = Accepted(
      calc::CalculateHumidex({*temperature, static_cast<calc::TemperatureUnit>(*unit), *humidity}), c.inputs);
  if (!text) return std::nullopt;
  return Results{{"humidex", Utf8(*text)}};
}

std::optional<Results> Bmi(CalcContext& c) {
  const auto weight = c.inputs.Number("weight");
  const auto height = c.inputs.Number("height");
  const auto units = c.inputs.Choice("units", {"metric", "imperial"});
  if (c.inputs.Failed()) return std::nullopt;
  const auto bmi = Accepted(calc::CalculateBmi({*weight, *height, static_cast<calc::BodyUnits>(*units)}), c.inputs);
  if (!bmi) return std::nullopt;
  auto classText = [](calc::BmiClass bmiClass) {
    return Utf8(res::LoadString(kStringFirstBmiClass + static_cast<int>(bmiClass)));
  };
  return Results{{"index", Utf8(bmi->index)}, {"who", classText(bmi->who)}, {"asian", classText(bmi->asian)}};
}

std::optional<Results> Tip(CalcContext& c) {
  calc::TipInput input;
  const auto amount = c.inputs.Number("amount");
  const auto beforeTax = c.inputs.Number("before-tax", -1.0);
  const auto percent = c.inputs.Whole("percent");
  const auto people = c.inputs.Whole("people", 1);
  if (c.inputs.Failed()) return std::nullopt;
  input.amountAfterTax = *amount;
  input.percent = *percent;
  input.people = *people;
  // The tip on the amount before tax when that amount is given.
  input.tipBeforeTax = *beforeTax >= 0;
  if (input.tipBeforeTax) input.amountBeforeTax = *beforeTax;
  const auto amounts = Accepted(calc::CalculateTip(input), c.inputs);
  if (!amounts) return std::nullopt;
  std::string message = Utf8(calc::TipMessage(res::LoadString(kStringTipMessage), *amounts));
  Results results;
  for (std::size_t at = 0; at < message.size();) {
    std::size_t end = message.find("\r\n", at);
    if (end == std::string::npos) end = message.size();
    const std::string line = message.substr(at, end - at);
    const std::size_t colon = line.find(": ");
    results.emplace_back(line.substr(0, colon), colon == std::string::npos ? "" : line.substr(colon + 2));
    at = end + 2;
  }
  return results;
}

std::optional<Results> Transfer(CalcContext& c) {
  const auto size = c.inputs.Number("size");
  const auto unit = c.inputs.Choice("unit", {"bytes", "KB", "MB", "GB"});
  if (c.inputs.Failed()) return std::nullopt;
  const auto rows =
      Accepted(calc::CalculateTransferTimes(*size, static_cast<calc::FileSizeUnit>(*unit), c.display.deciSize), c.inputs);
  if (!rows) return std::nullopt;
  Results results;
  for (const calc::TransferRow& row : *rows) results.emplace_back(Utf8(row.link), Utf8(row.time));
  return results;
}

std::optional<Results> Antenna(CalcContext& c) {
  const auto frequency = c.inputs.Number("frequency");
  const std::string fraction = c.inputs.Text("fraction").value_or("1/2");
  int row = -1;
  const auto fractions = calc::WavelengthFractions();
  std::string offered;
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    const std::string text =
        Utf8(fractions[i].textString ? res::LoadString(fractions[i].textString) : fractions[i].text);
    offered += (offered.empty() ? "" : ", ") + text;
    if (text == fraction) row = static_cast<int>(i);
  }
  if (row < 0) c.inputs.Fail(kUsage, "fraction= takes " + offered + ", not " + fraction);
  if (c.inputs.Failed()) return std::nullopt;
  const auto length = Accepted(calc::CalculateAntenna(*frequency, row), c.inputs);
  if (!length) return std::nullopt;
  return Results{{"length", Utf8(calc::AntennaLabel(*length, FormatResult(length->metres, c.display.deciSize,
                                                                            c.display.groupDigits, UserNumberValues())))}};
}

std::optional<Results> Base(CalcContext& c) {
  const auto value = c.inputs.Text("value");
  const auto from = c.inputs.Choice("from", {"dec", "hex", "oct", "bin"});
  if (!value) c.inputs.Fail(kUsage, "calc needs value=");
  if (c.inputs.Failed()) return std::nullopt;
  constexpr calc::NumberBase kBases[] = {calc::NumberBase::Decimal, calc::NumberBase::Hexadecimal,
                                         calc::NumberBase::Octal, calc::NumberBase::Binary};
  // The field takes the base's digits alone (a sign first); the logic would read "12z" as 12.
  constexpr std::string_view kDigits[] = {"0123456789", "0123456789abcdefABCDEF", "01234567", "01"};
  const std::size_t first = !value->empty() && (*value)[0] == '-' ? 1 : 0;
  if (first == value->size() || value->find_first_not_of(kDigits[*from], first) != std::string::npos) {
    c.inputs.Fail(kNoAnswer, "value=" + *value + ": " + Utf8(res::LoadString(res::kStringInvalidValue)));
    return std::nullopt;
  }
  const auto texts =
      Accepted(calc::ConvertNumberBase(kBases[*from], Utf16(*value), c.display.groupDigits, UserNumberValues()), c.inputs);
  if (!texts) return std::nullopt;
  return Results{{"dec", Utf8(texts->decimal)}, {"hex", Utf8(texts->hexadecimal)}, {"oct", Utf8(texts->octal)},
                 {"bin", Utf8(texts->binary)}};
}

std::optional<Results> Sexagesimal(CalcContext& c) {
  if (c.inputs.Has("decimal")) {
    const auto decimal = c.inputs.Number("decimal");
    if (c.inputs.Failed()) return std::nullopt;
    const auto texts = Accepted(calc::DecimalToSexagesimal(*decimal, c.display.deciSize), c.inputs);
    if (!texts) return std::nullopt;
    return Results{{"degrees", Utf8(texts->degrees)}, {"minutes", Utf8(texts->minutes)}, {"seconds", Utf8(texts->seconds)}};
  }
  const auto degrees = c.inputs.Number("degrees", 0.0);
  const auto minutes = c.inputs.Number("minutes", 0.0);
  const auto seconds = c.inputs.Number("seconds", 0.0);
  if (c.inputs.Failed()) return std::nullopt;
  const auto decimal = Accepted(calc::SexagesimalToDecimal({*degrees, *minutes, *seconds}), c.inputs);
  if (!decimal) return std::nullopt;
  return Results{{"decimal", Utf8(*decimal)}};
}

std::optional<Results> Days(CalcContext& c) {
  const auto from = c.inputs.Date("from");
  const auto to = c.inputs.Date("to");
  if (c.inputs.Failed()) return std::nullopt;
  return Results{{"days", Utf8(calc::DaysBetweenText(*from, *to))}};
}

std::optional<Results> AddDays(CalcContext& c) {
  calc::DateMove move;
  const auto from = c.inputs.Date("date");
  const auto years = c.inputs.Whole("years", 0);
  const auto months = c.inputs.Whole("months", 0);
  const auto days = c.inputs.Whole("days", 0);
  const auto direction = c.inputs.Choice("direction", {"add", "subtract"});
  const auto weekends = c.inputs.Choice("weekends", {"count", "skip"});
  if (c.inputs.Failed()) return std::nullopt;
  move.from = *from;
  move.years = *years;
  move.months = *months;
  move.days = *days;
  move.subtract = *direction == 1;
  move.excludeWeekends = *weekends == 1;
  const auto moved = Accepted(calc::MoveDate(move), c.inputs);
  if (!moved) return std::nullopt;
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", moved->year, moved->month, moved->day);
  return Results{{"date", Utf8(platform::UserLongDate(*moved))}, {"iso", iso}};
}

// A formula screen's input fields: the one named for each field, read only when the formula
// takes it (Editable or EditableEmptied), refused when given to a formula that does not.
std::optional<double> FormulaField(CalcContext& c, const std::string& name, calc::FieldState state) {
  if (state == calc::FieldState::ReadOnlyEmptied) {
    if (c.inputs.Has(name)) c.inputs.Fail(kUsage, "this formula takes no " + name + "=");
    c.inputs.Text(name);
    return 0.0;
  }
  return c.inputs.Number(name);
}

std::optional<Results> Circle(CalcContext& c) {
  const auto formula = c.inputs.Choice(
      "formula", {"circumference", "area", "arc-length", "degree-radian", "sin", "cos", "tan", "cosec", "sec", "cot",
                  "cylinder-volume", "cylinder-surface", "cone-volume", "sphere-volume", "sphere-surface"});
  if (c.inputs.Failed()) return std::nullopt;
  const calc::CircleFields fields = calc::CircleFieldsFor(static_cast<calc::CircleFormula>(*formula));
  calc::CircleInput input;
  const auto radius = FormulaField(c, "radius", fields.radius);
  const auto angle = FormulaField(c, "angle", fields.angle);
  const auto height = FormulaField(c, "height", fields.height);
  const auto unit = fields.unitEnabled ? c.inputs.Choice("angle-unit", {"degree", "radian"}) : std::optional<int>(0);
  if (c.inputs.Failed()) return std::nullopt;
  input = {*radius, *angle, *height, static_cast<calc::AngleUnit>(*unit)};
  const auto value = Accepted(calc::CalculateCircle(static_cast<calc::CircleFormula>(*formula), input), c.inputs);
  if (!value) return std::nullopt;
  return Results{{"result", Shown(*value, c.display)}};
}

std::optional<Results> Area(CalcContext& c) {
  const auto formula = c.inputs.Choice("formula", {"rectangle-area", "rectangle-perimeter", "prism-volume",
                                                   "prism-surface", "triangle-area", "pyramid-volume"});
  if (c.inputs.Failed()) return std::nullopt;
  const calc::AreaVolumeFields fields = calc::AreaVolumeFieldsFor(static_cast<calc::AreaVolumeFormula>(*formula));
  const auto base = FormulaField(c, "base", fields.base);
  const auto width = FormulaField(c, "width", fields.width);
  const auto height = FormulaField(c, "height", fields.height);
  if (c.inputs.Failed()) return std::nullopt;
  const double value =
      calc::CalculateAreaVolume(static_cast<calc::AreaVolumeFormula>(*formula), {*base, *width, *height});
  return Results{{"result", Shown(value, c.display)}};
}

// The electrical screen's formula for the two quantities given and the one wanted.
std::optional<Results> Electrical(CalcContext& c) {
  constexpr std::string_view kQuantities[] = {"watts", "volts", "ohms", "amperes"};  // by ElectricalQuantity
  const auto wanted = c.inputs.Choice("want", {"watts", "volts", "ohms", "amperes"});
  std::vector<calc::ElectricalQuantity> given;
  double values[4] = {};
  for (int q = 0; q < 4; ++q) {
    const std::string name(kQuantities[q]);
    if (!c.inputs.Has(name)) {
      c.inputs.Text(name);
      continue;
    }
    if (const auto value = c.inputs.Number(name)) values[q] = *value;
    given.push_back(static_cast<calc::ElectricalQuantity>(q));
  }
  if (c.inputs.Failed()) return std::nullopt;
  std::optional<calc::ElectricalFormula> formula;
  for (int f = 0; f < calc::kElectricalFormulaCount; ++f) {
    const calc::ElectricalFields& fields = calc::ElectricalFieldsFor(static_cast<calc::ElectricalFormula>(f));
    const bool inputsMatch = given.size() == 2 && std::find(given.begin(), given.end(), fields.inputs[0]) != given.end() &&
                             std::find(given.begin(), given.end(), fields.inputs[1]) != given.end();
    if (inputsMatch && static_cast<int>(fields.output) == *wanted) formula = static_cast<calc::ElectricalFormula>(f);
  }
  if (!formula) {
    c.inputs.Fail(kUsage, "electrical takes two of watts=, volts=, ohms=, amperes= and want= a third");
    return std::nullopt;
  }
  const auto result = Accepted(calc::CalculateElectrical(*formula, {values[0], values[1], values[2], values[3]}), c.inputs);
  if (!result) return std::nullopt;
  return Results{{std::string(kQuantities[static_cast<int>(result->output)]), Shown(result->value, c.display)}};
}

std::optional<Results> Package(CalcContext& c) {
  const auto price1 = c.inputs.Number("price1");
  const auto quantity1 = c.inputs.Number("quantity1");
  const auto price2 = c.inputs.Number("price2");
  const auto quantity2 = c.inputs.Number("quantity2");
  if (c.inputs.Failed()) return std::nullopt;
  const auto prices = Accepted(calc::CalculatePackagePrices({{*price1, *quantity1}, {*price2, *quantity2}},
                                                            c.display.groupDigits, UserNumberValues()),
                               c.inputs);
  if (!prices) return std::nullopt;
  return Results{{"unit-price1", Utf8(prices->first)}, {"unit-price2", Utf8(prices->second)}};
}

struct Calculator {
  std::string_view name;
  std::string_view inputs;  // for the help
  std::optional<Results> (*run)(CalcContext& context);
};

// The calculators whose inputs are numbers and choices, as the Calculations list names them; a
// choice's first word is what it is when not given.
constexpr Calculator kCalculators[] = {
    {"windchill", "temp=N [temp-unit=C|F] wind=N [wind-unit=km/h|mph|knots]", Windchill},
    {"humidex", "temp=N [temp-unit=C|F] humidity=PERCENT", Humidex},
    {"bmi", "weight=X height=X [units=metric|imperial]  (kg and m, or lb and in)", Bmi},
    {"tip", "amount=X percent=N [people=N] [before-tax=X]  (the tip on before-tax when given)", Tip},
    {"transfer", "size=X [unit=bytes|KB|MB|GB]", Transfer},
    {"antenna", "frequency=MHZ [fraction=1/2|1/8|1/4|3/8|5/8|3/4|7/8|full]", Antenna},
    {"base", "value=TEXT [from=dec|hex|oct|bin]", Base},
    {"sexagesimal", "decimal=X | [degrees=X] [minutes=X] [seconds=X]", Sexagesimal},
    {"days", "from=YYYY-MM-DD to=YYYY-MM-DD", Days},
    {"add-days", "date=YYYY-MM-DD [years=N] [months=N] [days=N] [direction=add|subtract] [weekends=count|skip]",
     AddDays},
    {"circle", "formula=F [radius=X] [angle=X] [height=X] [angle-unit=degree|radian]\n"
               "      F: circumference, area, arc-length, degree-radian, sin, cos, tan, cosec, sec, cot,\n"
               "      cylinder-volume, cylinder-surface, cone-volume, sphere-volume, sphere-surface",
     Circle},
    {"area", "formula=F [base=X] [width=X] [height=X]\n"
             "      F: rectangle-area, rectangle-perimeter, prism-volume, prism-surface, triangle-area,\n"
             "      pyramid-volume",
     Area},
    {"electrical", "two of watts=X volts=X ohms=X amperes=X, and want=watts|volts|ohms|amperes", Electrical},
    {"package", "price1=X quantity1=X price2=X quantity2=X", Package},
};

}  // namespace

std::string CalculatorsHelp() {
  std::string text;
  for (const Calculator& calculator : kCalculators)
    text += "  " + std::string(calculator.name) + " " + std::string(calculator.inputs) + "\n";
  return text;
}

int RunCalc(const Arguments& arguments) {
  if (arguments.words.empty()) {
    Complain("calc takes NAME NAME=VALUE... (mensurix calc --help names the calculators)");
    return kUsage;
  }
  const std::string& name = arguments.words[0];
  const auto calculator = std::find_if(std::begin(kCalculators), std::end(kCalculators),
                                       [&](const Calculator& c) { return c.name == name; });
  if (calculator == std::end(kCalculators)) {
    Complain("no calculator " + name + " (mensurix calc --help names them)");
    return kUsage;
  }
  std::map<std::string, std::string> values;
  for (std::size_t i = 1; i < arguments.words.size(); ++i) {
    const std::string& word = arguments.words[i];
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0 || values.count(word.substr(0, equals))) {
      Complain("calc takes each input once, as NAME=VALUE, not " + word);
      return kUsage;
    }
    values.emplace(word.substr(0, equals), word.substr(equals + 1));
  }
  const std::optional<DisplayChoices> display = ReadDisplayChoices(arguments);
  if (!display) return kUsage;
  Inputs inputs(std::move(values));
  CalcContext context{inputs, *display};
  const std::optional<Results> results = calculator->run(context);
  if (const int failed = inputs.FailedAtEnd(); failed != 0 || !results) return failed != 0 ? failed : kNoAnswer;

  // Texts the screens break with CR LF (the antenna's length) end their lines as a shell's do.
  Results lines = *results;
  for (auto& [label, text] : lines)
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  if (arguments.Has("--json")) {
    JsonObject shown;
    for (const auto& [label, text] : lines) shown.Text(label, text);
    WriteOut(JsonObject().Text("calculator", name).Raw("results", shown.Close()).Close() + "\n");
  } else if (lines.size() == 1) {
    WriteOut(lines.front().second + "\n");
  } else {
    std::vector<std::vector<std::string>> rows;
    for (const auto& [label, text] : lines) rows.push_back({label + ":", text});
    WriteOut(ColumnsText(rows, true));
  }
  return kAnswered;
}

}  // namespace mx::cli
