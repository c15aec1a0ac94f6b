#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mx::currency {

// An answer of the bank's observations service for its daily exchange rates (the JSON form, or
// the CSV form with its blocks), written as a seven-day rate summary so that the file, its
// parser and everything stored stay as they are: six "#" lines; line 7 "Date (<y>-<m>-<d>),
// ISO4217," and the seven most recent dates on which the US dollar has a rate, oldest first,
// "NA" before them when there are fewer; line 8 the US dollar; three "#" lines; then one line
// per other currency in code order, "NA" where a date has no rate. Every series named
// "FX<code>CAD" with a three-letter code is taken. Rates are written as served; a value that
// is not a positive decimal number is "NA". Nothing when the answer is neither form or has no
// US dollar rate.
std::optional<std::string> SevenDayTextOfObservations(std::string_view answer);

}  // namespace mx::currency
