#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/logic/Outcome.h"

// The length of an amateur vertical antenna for a frequency and a fraction of the wavelength, in
// feet, inches and 32nds of an inch, and in metres.
namespace mx::calc {

struct WavelengthFraction {
  std::u16string_view text;  // the row's text, or none when it is a string's
  int textString;            // the string of the row's text, or 0
  double factor;             // times the half-wave length
};

// The fraction combo's rows, in order.
std::span<const WavelengthFraction> WavelengthFractions();
inline constexpr int kInitialWavelengthFraction = 3;  // "1/2"

enum class AntennaField { Frequency };

struct AntennaLength {
  std::int32_t feet;
  std::int32_t inches;
  std::u16string_view inchFraction;  // "1/32" to "31/32", or none on a whole inch
  double metres;                     // for FormatResult
};

// L = (468 ÷ f) × k feet for a frequency f in MHz and the factor k of the fraction row, rounded
// up to the next 32nd of an inch unless it is on one: whole feet and inches and the 32nds in
// lowest terms (none on a whole inch; past 31/32 the next inch). A frequency of 0 or below or not finite refuses the Frequency field, and
// so does a length that is not finite or reaches 2^31 feet (a frequency too small).
Outcome<AntennaLength, AntennaField> CalculateAntenna(double frequency, int fractionRow);

// The label's two lines, "%d' %d - %s\"\r\n%s m" (on a whole inch "%d' %d\"\r\n%s m"), with the
// metres as FormatResult wrote them.
std::u16string AntennaLabel(const AntennaLength& length, std::u16string_view metresText);

}  // namespace mx::calc
