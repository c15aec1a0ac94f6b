#pragma once

// A date as the user types it into a date picker: in the form the picker shows it, the day, the
// month by its number or its name and the year, between the form's separators or white space.

#include "platform/core/Calendar.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mx::platform {

enum class DatePart { Day, Month, Year };

// The shown form of a date, as a picker reads what is typed into it.
struct TypedDateForm {
  std::array<DatePart, 3> order{DatePart::Day, DatePart::Month, DatePart::Year};
  std::u16string separators;                  // the form's characters between its parts
  std::array<std::u16string, 12> monthNames;  // January first
  std::array<std::u16string, 12> shortMonthNames;
};

// The order and the separators of a date format ("d MMM yyyy", "dd.MM.yyyy", "M/d/yyyy": runs of
// d, M and y, anything else between them); the month names are the caller's to fill.
TypedDateForm TypedDateFormOf(std::u16string_view format);

// The date the text gives in that form, or nothing when it gives none: three parts in the form's
// order (a month written as a name may stand anywhere), cut at white space, the form's
// separators and where digits meet letters; or eight digits alone, as two for the day, two for
// the month and four for the year in the form's order. A month name is matched whole, long or
// short, without regard to case or a trailing point; the year is taken as written (no century
// is guessed). A day the month lacks (29 February 2011) gives nothing.
std::optional<DateTime> ReadTypedDate(std::u16string_view text, const TypedDateForm& form);

}  // namespace mx::platform
