#include "calc/logic/Sexagesimal.h"

#include <cmath>
#include <cstdint>

#include "calc/logic/ResultText.h"
#include "calc/logic/Sixties.h"

namespace mx::calc {

namespace {

constexpr double kLargestWhole = 2147483648;  // 2^31: the degrees are shown as "%d"
constexpr double kSixty = 60;

bool IsWholeSized(double value) { return std::fabs(value) < kLargestWhole; }

}  // namespace

Outcome<SexagesimalTexts, SexagesimalField> DecimalToSexagesimal(double x, int deciSize) {
  if (!IsWholeSized(x)) return Refuse(SexagesimalField::Decimal);
  double degrees = 0;
  const double f1 = std::modf(x, &degrees);
  const double m = f1 * kSixty;
  double minutes = 0;
  const double f2 = std::modf(m, &minutes);
  const double s = f2 * kSixty;
  const SixtiesText shown =
      CarriedSixties(static_cast<std::int64_t>(degrees), static_cast<std::int64_t>(minutes), s, deciSize);
  // The seconds' carry can raise the degrees to 2^31, which the way back refuses.
  if (!IsWholeSized(static_cast<double>(shown.whole))) return Refuse(SexagesimalField::Decimal);
  return SexagesimalTexts{IntegerText(shown.whole), IntegerText(shown.minutes), Widened(shown.seconds)};
}

Outcome<std::u16string, SexagesimalField> SexagesimalToDecimal(const SexagesimalInput& input) {
  if (!(std::fabs(input.seconds) < kSixty)) return Refuse(SexagesimalField::Seconds, RefusalText::NumberTooLarge);
  double t = input.seconds / kSixty;
  if (!(std::fabs(input.minutes) < kSixty)) return Refuse(SexagesimalField::Minutes, RefusalText::NumberTooLarge);
  t = (t + input.minutes) / kSixty;
  if (!IsWholeSized(input.degrees)) return Refuse(SexagesimalField::Degrees);
  return FixedText(t + input.degrees, 6);
}

}  // namespace mx::calc
