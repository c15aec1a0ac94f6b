#include "currency/logic/ObservationsText.h"

#include "currency/logic/JsonDocument.h"
#include "currency/logic/RatesText.h"
#include "platform/core/CNumber.h"
#include "platform/core/Calendar.h"
#include "platform/core/CodePage.h"
#include "platform/core/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace mx::currency {
namespace {

constexpr std::string_view kUsDollar = "USD";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kMostValueLength = 32;
// The bank's names are short; a long description is cut so that an answer of every currency
// the bank quotes still makes a file the store reads.
constexpr std::size_t kMostNameLength = 64;

// A rate as served, kept without an allocation of its own.
struct ServedRate {
  std::int64_t day = 0;
  std::uint8_t length = 0;
  char text[kMostValueLength] = {};
  std::string_view Text() const { return std::string_view(text, length); }
};

// A three-letter code as one number, for quick comparisons.
std::uint32_t CodeKey(std::string_view code) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(code[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(code[1])) << 8 | static_cast<unsigned char>(code[2]);
}

struct Series {
  std::uint32_t key = 0;
  std::string code;
  std::string name;  // as the file shows it
  std::vector<ServedRate> rates;

  // The rates in the order of their days, so that a day is found by halving; the service gives
  // its days in order, which makes each new one an append.
  const ServedRate* RateOn(std::int64_t day) const {
    const auto at = FirstNotBefore(day);
    return at != rates.end() && at->day == day ? &*at : nullptr;
  }
  ServedRate& RateToSet(std::int64_t day) {
    if (rates.empty() || rates.back().day < day) {
      ServedRate& rate = rates.emplace_back();
      rate.day = day;
      return rate;
    }
    auto at = rates.begin() + (FirstNotBefore(day) - rates.cbegin());
    if (at == rates.end() || at->day != day) {
      at = rates.insert(at, ServedRate{});
      at->day = day;
    }
    return *at;
  }

 private:
  std::vector<ServedRate>::const_iterator FirstNotBefore(std::int64_t day) const {
    return std::lower_bound(rates.begin(), rates.end(), day,
                            [](const ServedRate& rate, std::int64_t wanted) { return rate.day < wanted; });
  }
};

struct Observations {
  std::vector<Series> series;  // in the order first seen; sorted by code when written
  std::map<std::int64_t, std::string> dates;  // day number to "YYYY-MM-DD"

  // code has three letters, as every code of a series id.
  Series& SeriesOf(std::string_view code) {
    if (Series* found = Find(code)) return *found;
    Series& added = series.emplace_back();
    added.key = CodeKey(code);
    added.code = code;
    added.rates.reserve(kRateColumns + 1);
    next = series.size();
    return added;
  }
  // The search starts after the series found last: the service lists its series in the same
  // order on every date.
  Series* Find(std::string_view code) {
    const std::uint32_t key = CodeKey(code);
    std::size_t at = next < series.size() ? next : 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
      if (series[at].key == key) {
        next = at + 1;
        return &series[at];
      }
      if (++at == series.size()) at = 0;
    }
    return nullptr;
  }
  std::size_t next = 0;
};

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The code of a series id "FX<code>CAD", or nothing.
std::optional<std::string_view> CodeOfSeries(std::string_view id) {
  if (id.size() != 8 || id[0] != 'F' || id[1] != 'X' || id[5] != 'C' || id[6] != 'A' || id[7] != 'D') return std::nullopt;
  if (!IsCapital(id[2]) || !IsCapital(id[3]) || !IsCapital(id[4])) return std::nullopt;
  return id.substr(2, 3);
}

// The day number of an exact "YYYY-MM-DD" that is a real date.
std::optional<std::int64_t> DayOf(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t lengths[3] = {4, 2, 2};
  for (int k = 0; k < 3; ++k) {
    for (std::size_t i = starts[k]; i < starts[k] + lengths[k]; ++i) {
      if (date[i] < '0' || date[i] > '9') return std::nullopt;
      parts[k] = parts[k] * 10 + (date[i] - '0');
    }
  }
  if (!platform::IsRealDate(parts[0], parts[1], parts[2])) return std::nullopt;
  return platform::DaysFromCivil(parts[0], parts[1], parts[2]);
}

// A rate as served when it is all one positive decimal number the file's reader takes. The
// service writes digits with a point; only a text with an exponent needs reading as a number.
bool IsServedRate(std::string_view value) {
  if (value.empty() || value.size() > kMostValueLength) return false;
  bool point = false;
  bool nonZero = false;
  bool plain = true;
  for (std::size_t i = 0; i < value.size() && plain; ++i) {
    const char c = value[i];
    if (c == '.' && !point && i > 0 && i + 1 < value.size()) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      nonZero |= c != '0';
    } else {
      plain = false;
    }
  }
  if (plain) return nonZero;
  if (!std::all_of(value.begin(), value.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }))
    return false;
  const platform::LeadingNumber number = platform::ReadLeadingNumber(value);
  return number.length == value.size() && UsableRate(number.value) > 0;
}

// A name for the file's first field: the description up to " to Canadian dollar", in the
// file's code page, without commas or control characters, at most kMostNameLength characters.
std::string FileName(std::string_view description, std::string_view code) {
  const std::size_t cut = description.find(" to Canadian dollar");
  if (cut != std::string_view::npos) description = description.substr(0, cut);
  std::string ansi;
  if (std::all_of(description.begin(), description.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    ansi = description;
  } else if (const std::optional<std::u16string> wide = platform::Utf8ToUtf16(description)) {
    ansi = platform::Utf16ToAnsi(*wide);
  }
  for (char& c : ansi) {
    if (c == ',' || static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = ' ';
  }
  const std::size_t first = ansi.find_first_not_of(' ');
  if (first == std::string::npos) return std::string(code);
  ansi = ansi.substr(first, kMostNameLength);
  return ansi.substr(0, ansi.find_last_not_of(' ') + 1);
}

// A later value for the same day replaces the earlier one.
void AddRate(Observations& into, std::string_view code, std::int64_t day, std::string_view value) {
  if (!IsServedRate(value)) return;
  ServedRate& rate = into.SeriesOf(code).RateToSet(day);
  rate.length = static_cast<std::uint8_t>(value.size());
  std::copy(value.begin(), value.end(), rate.text);
}

void Describe(Observations& into, std::string_view code, std::string_view description) {
  into.SeriesOf(code).name = FileName(description, code);
}

// The JSON form: "seriesDetail" names the series, "observations" holds {"d": date, "FX...CAD":
// {"v": text}} in any order.
std::optional<Observations> ReadJson(std::string_view answer) {
  std::optional<JsonDocument> document = JsonDocument::Parse(answer);
  if (!document || !document->Root().Is(JsonDocument::Kind::Object)) return std::nullopt;
  const std::optional<JsonDocument::Value> observations = document->Root().Member("observations");
  if (!observations || !observations->Is(JsonDocument::Kind::Array)) return std::nullopt;
  Observations read;
  std::string scratch;
  if (const auto details = document->Root().Member("seriesDetail")) {
    details->ForEachMember([&](std::string_view id, const JsonDocument::Value& detail) {
      const std::optional<std::string_view> code = CodeOfSeries(id);
      if (!code) return;
      const std::optional<JsonDocument::Value> description = detail.Member("description");
      Describe(read, *code, description ? description->Text(scratch) : std::string_view());
    });
  }
  // The code and the value are copied: an escaped text is decoded into scratch that lasts only
  // until the next. A value longer than a rate can be is kept as too long, which no rate is.
  struct Point {
    char code[3];
    std::uint8_t length;
    char value[kMostValueLength + 1];
    std::string_view Code() const { return std::string_view(code, 3); }
    std::string_view Value() const { return std::string_view(value, length); }
  };
  std::vector<Point> points;
  std::string valueScratch;
  observations->ForEachItem([&](const JsonDocument::Value& observation) {
    std::string_view dateText;
    points.clear();
    observation.ForEachMember([&](std::string_view id, const JsonDocument::Value& point) {
      if (id.size() == 1 && id[0] == 'd') {
        if (point.Is(JsonDocument::Kind::String)) dateText = point.Text(scratch);
        return;
      }
      const std::optional<std::string_view> code = CodeOfSeries(id);
      if (!code) return;
      const std::optional<JsonDocument::Value> value = point.Member("v");
      // The service writes its values as texts; a number would do as well.
      if (!value || !(value->Is(JsonDocument::Kind::String) || value->Is(JsonDocument::Kind::Number))) return;
      const std::string_view text = value->Text(valueScratch);
      Point& added = points.emplace_back();
      std::copy_n(code->begin(), 3, added.code);
      added.length = static_cast<std::uint8_t>(std::min(text.size(), kMostValueLength + 1));
      std::copy_n(text.begin(), added.length, added.value);
    });
    const std::optional<std::int64_t> day = DayOf(dateText);
    if (!day) return;
    read.dates[*day] = std::string(dateText);
    for (const Point& point : points) AddRate(read, point.Code(), *day, point.Value());
  });
  return read;
}

// The fields of a CSV line: quoted ("" for a quote inside) or bare; nothing for a broken line.
std::optional<std::vector<std::string>> CsvFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (true) {
    std::string field;
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (true) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      if (i < line.size() && line[i] != ',') return std::nullopt;
    } else {
      const std::size_t comma = std::min(line.find(',', i), line.size());
      field = std::string(line.substr(i, comma - i));
      i = comma;
    }
    fields.push_back(std::move(field));
    if (i >= line.size()) return fields;
    ++i;  // the comma
  }
}

// The CSV form: blocks separated by blank lines; "SERIES" (id, label, description) names the
// series, "OBSERVATIONS" has a header of "date" and the series ids, then a line per date.
std::optional<Observations> ReadCsv(std::string_view answer) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= answer.size();) {
    std::size_t end = answer.find('\n', start);
    if (end == std::string_view::npos) end = answer.size();
    std::string_view line = answer.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  Observations read;
  bool sawObservations = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<std::vector<std::string>> title = CsvFields(lines[i]);
    if (!title || title->size() != 1) continue;
    const bool series = (*title)[0] == "SERIES";
    const bool observations = (*title)[0] == "OBSERVATIONS";
    if (!series && !observations) continue;
    if (i + 1 >= lines.size()) break;
    const std::optional<std::vector<std::string>> header = CsvFields(lines[i + 1]);
    if (!header) return std::nullopt;
    if (observations) {
      if (header->empty() || (*header)[0] != "date") return std::nullopt;
      sawObservations = true;
    }
    std::size_t row = i + 2;
    for (; row < lines.size() && !lines[row].empty(); ++row) {
      const std::optional<std::vector<std::string>> fields = CsvFields(lines[row]);
      if (!fields || fields->empty()) continue;
      if (series) {
        if (const std::optional<std::string_view> code = CodeOfSeries((*fields)[0]))
          Describe(read, *code, fields->size() > 2 ? std::string_view((*fields)[2]) : std::string_view());
        continue;
      }
      const std::optional<std::int64_t> day = DayOf((*fields)[0]);
      if (!day) continue;
      read.dates[*day] = (*fields)[0];
      for (std::size_t k = 1; k < fields->size() && k < header->size(); ++k) {
        if (const std::optional<std::string_view> code = CodeOfSeries((*header)[k])) AddRate(read, *code, *day, (*fields)[k]);
      }
    }
    i = row;
  }
  if (!sawObservations) return std::nullopt;
  return read;
}

void AppendLine(std::string& text, const Series& series, const std::vector<std::int64_t>& days) {
  text += series.name.empty() ? series.code : series.name;
  text += ", ";
  text += series.code;
  for (const std::int64_t day : days) {
    text += ',';
    const ServedRate* rate = series.RateOn(day);
    text += rate ? rate->Text() : std::string_view("NA");
  }
  text += '\n';
}

std::string SevenDayText(const Observations& read, const Series& usDollar) {
  // The newest seven dates with a US dollar rate; earlier columns stay "NA".
  std::vector<std::int64_t> days;
  for (const ServedRate& rate : usDollar.rates) days.push_back(rate.day);
  std::sort(days.begin(), days.end());
  if (days.size() > kRateColumns) days.erase(days.begin(), days.end() - kRateColumns);
  const std::size_t padding = kRateColumns - days.size();
  // A day number no rate has, for the "NA" columns.
  std::vector<std::int64_t> columns(padding, std::int64_t{-1} << 62);
  columns.insert(columns.end(), days.begin(), days.end());

  std::string text;
  text.reserve(64 * (read.series.size() + 12));
  text +=
      "# Daily exchange rates of the Bank of Canada in Canadian dollars per unit of each currency,\n"
      "# from its observations service, in the layout of its former seven-day rate summary.\n"
      "# The rates are nominal quotations - neither buying nor selling rates - and are intended for\n"
      "# reference purposes. Rates available from financial institutions will differ.\n"
      "# NA: no rate that day.\n"
      "#\n";
  text += "Date (<y>-<m>-<d>), ISO4217";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    text += ", ";
    text += i < padding ? std::string_view("NA") : std::string_view(read.dates.at(columns[i]));
  }
  text += '\n';
  AppendLine(text, usDollar, columns);
  text += "#\n#\n#\n";
  std::vector<const Series*> others;
  for (const Series& series : read.series) {
    if (series.code != kUsDollar) others.push_back(&series);
  }
  std::sort(others.begin(), others.end(), [](const Series* a, const Series* b) { return a->code < b->code; });
  for (const Series* series : others) AppendLine(text, *series, columns);
  return text;
}

}  // namespace

std::optional<std::string> SevenDayTextOfObservations(std::string_view answer) {
  if (answer.substr(0, kByteOrderMark.size()) == kByteOrderMark) answer.remove_prefix(kByteOrderMark.size());
  const std::size_t first = answer.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  std::optional<Observations> read = answer[first] == '{' ? ReadJson(answer) : ReadCsv(answer);
  if (!read) return std::nullopt;
  Series* usDollar = read->Find(kUsDollar);
  if (!usDollar || usDollar->rates.empty()) return std::nullopt;
  if (usDollar->name.empty()) usDollar->name = "US dollar";
  return SevenDayText(*read, *usDollar);
}

}  // namespace mx::currency
