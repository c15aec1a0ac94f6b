#pragma once

#include <cstdint>
#include <string>

// A quantity in a whole unit, minutes and seconds (hours or degrees), with the seconds shown at
// the precision of a DeciSize setting.
namespace mx::calc {

struct SixtiesText {
  std::int64_t whole;
  std::int64_t minutes;
  std::string seconds;  // DeciSizeText of the seconds
};

// Seconds (below 60 in magnitude) that show as 60 at the precision carry into the minutes, and
// 60 minutes into the whole unit, keeping the sign of the seconds: 29 minutes and
// 59.99999999999744 seconds at four places show 30 minutes and "0.0000", their negatives -30
// and "-0.0000".
SixtiesText CarriedSixties(std::int64_t whole, std::int64_t minutes, double seconds, int deciSize);

}  // namespace mx::calc
