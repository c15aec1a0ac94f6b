#include "currency/logic/RatesText.h"

#include "platform/core/CNumber.h"
#include "platform/core/CodePage.h"
#include "shared/text/ByteOrderMark.h"
#include "shared/text/LeadingInteger.h"
#include "shared/text/TextLines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace mx::currency {
namespace {

constexpr int kDatesLine = 7;
constexpr int kSelectingLine = 8;
constexpr int kFirstDataLine = 12;  // lines 9 to 11 are notes
constexpr int kFirstColumnField = 3;  // fields 1 and 2 are the name and the code
constexpr int kMostFields = kFirstColumnField - 1 + kRateColumns;  // fields past the seventh column are ignored

std::u16string DecodedText(std::string_view bytes) {
  std::u16string text;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    const std::string_view body = bytes.substr(2);
    text.resize(body.size() / 2);  // an odd last byte is no character
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = Utf16LeAt(body, i);
    // A zero would end the text for the readers of the device: the file means the digit.
    std::replace(text.begin(), text.end(), u'\0', u'0');
  } else {
    text = platform::AnsiToUtf16(bytes);
    // The same for a zero byte, which the code page keeps a zero; a file mostly has none.
    if (bytes.find('\0') != std::string_view::npos) std::replace(text.begin(), text.end(), u'\0', u'0');
  }
  return text;
}

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && IsCSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsCSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The fields of a line: the runs between commas, empty runs skipped (a run of blanks counts, and
// is trimmed to nothing), at most the first nine kept and all of them counted. On a data line that
// begins with a comma the empty run before it is field 1, the unused name, so the code stays
// field 2.
struct LineFields {
  std::array<std::u16string_view, kMostFields> field{};
  int count = 0;
  int total = 0;  // the fields past the ninth too

  // Field n (from 1), empty when the line has fewer.
  std::u16string_view operator()(int n) const { return n <= count ? field[n - 1] : std::u16string_view(); }
  bool Has(int n) const { return n <= count; }
};

LineFields FieldsOf(std::u16string_view line, bool dataLine) {
  LineFields fields;
  if (dataLine && !line.empty() && line.front() == u',') {
    fields.field[fields.count++] = {};
    ++fields.total;
  }
  std::size_t start = 0;
  while (true) {
    std::size_t comma = line.find(u',', start);
    if (comma == std::u16string_view::npos) comma = line.size();
    if (comma > start) {
      if (fields.count < kMostFields) fields.field[fields.count++] = Trimmed(line.substr(start, comma - start));
      ++fields.total;
    }
    if (comma == line.size()) break;
    start = comma + 1;
  }
  return fields;
}

bool EndsWithLineEnd(std::u16string_view text) {
  return !text.empty() && (text.back() == u'\n' || text.back() == u'\r');
}

// Part of a field by position, only as far as the field goes.
std::u16string_view Slice(std::u16string_view text, std::size_t position, std::size_t length) {
  return position < text.size() ? text.substr(position, length) : std::u16string_view();
}

// "YYYY-MM-DD" read by position; nothing unless it is a real date.
std::optional<platform::DateTime> DateOf(std::u16string_view field) {
  const int year = LeadingDecimalInteger(Slice(field, 0, 4));
  const int month = LeadingDecimalInteger(Slice(field, 5, 2));
  const int day = LeadingDecimalInteger(Slice(field, 8, 2));
  if (!platform::IsRealDate(year, month, day)) return std::nullopt;
  return platform::MidnightOf(year, month, day);
}

// An entry read as the C library's atof reads it. An entry of ASCII characters is its own ANSI
// text: a short one is narrowed on the stack instead of into a string of its own.
double RateOf(std::u16string_view entry) {
  char narrowed[32];
  if (entry.size() <= sizeof narrowed) {
    char16_t any = 0;
    for (std::size_t i = 0; i < entry.size(); ++i) {
      any |= entry[i];
      narrowed[i] = static_cast<char>(entry[i]);
    }
    if (any < 0x80) return UsableRate(platform::ReadLeadingNumber(std::string_view(narrowed, entry.size())).value);
  }
  return UsableRate(platform::ReadLeadingNumber(platform::Utf16ToAnsi(entry)).value);
}

}  // namespace

double UsableRate(double rate) {
  return rate > 0 && std::isfinite(rate) && std::isfinite(1.0 / rate) ? rate : 0.0;
}

RatesText ParseRatesText(std::string_view bytes, const platform::DateTime& now) {
  RatesText result;
  result.date = now;
  std::array<platform::DateTime, kRateColumns> dates;
  dates.fill(now);
  std::array<bool, kRateColumns> dated{};
  const std::u16string text = DecodedText(bytes);
  int number = 0;
  int datesFields = -1;
  bool linesWhole = true;
  ForEachLine(text, LineRules{}, [&](std::u16string_view line) {
    ++number;
    if (number < kDatesLine || (number > kSelectingLine && number < kFirstDataLine)) return;
    const LineFields fields = FieldsOf(line, number >= kSelectingLine);
    if (number >= kSelectingLine) linesWhole = linesWhole && fields.total == datesFields;
    if (number == kDatesLine) {
      datesFields = fields.total;
      for (int column = 1; column <= kRateColumns && fields.Has(kFirstColumnField - 1 + column); ++column) {
        const std::optional<platform::DateTime> date = DateOf(fields(kFirstColumnField - 1 + column));
        dates[column - 1] = date.value_or(now);
        dated[column - 1] = date.has_value();
      }
      return;
    }
    if (number == kSelectingLine) {
      // A column that the line does not reach has an empty entry, which is not "NA".
      for (int column = kRateColumns; column >= 1 && result.selectedColumn == 0; --column) {
        if (fields(kFirstColumnField - 1 + column) != u"NA") result.selectedColumn = column;
      }
      if (result.selectedColumn != 0) {
        result.date = dates[result.selectedColumn - 1];
        result.dated = dated[result.selectedColumn - 1];
      }
    }
    if (result.selectedColumn == 0) return;
    std::u16string code(fields(2));
    std::array<double, kRateColumns>& week = result.weeks[code];
    for (int column = 1; column <= kRateColumns; ++column) week[column - 1] = RateOf(fields(kFirstColumnField - 1 + column));
    if (!fields.Has(kFirstColumnField - 1 + result.selectedColumn)) return;
    result.rates.insert_or_assign(std::move(code), week[result.selectedColumn - 1]);
  });
  result.rates.insert_or_assign(std::u16string(kBaseCurrency), 1.0);
  result.weeks[std::u16string(kBaseCurrency)].fill(1.0);
  result.whole = linesWhole && number >= kSelectingLine && EndsWithLineEnd(text);
  return result;
}

}  // namespace mx::currency
