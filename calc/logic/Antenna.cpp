#include "calc/logic/Antenna.h"

#include <cmath>

#include "calc/logic/ResultText.h"

namespace mx::calc {

namespace {

constexpr int kFullString = 15;  // "Full"

constexpr WavelengthFraction kFractions[] = {
    {u"1/8", 0, 0.25}, {u"1/4", 0, 0.5}, {u"3/8", 0, 0.75}, {u"1/2", 0, 1},
    {u"5/8", 0, 1.25}, {u"3/4", 0, 1.5}, {u"7/8", 0, 1.75}, {u"", kFullString, 2},
};

// By 32nds, from 1/32 to 31/32, in lowest terms.
constexpr std::u16string_view kInchFractions[] = {
    u"1/32",  u"1/16",  u"3/32",  u"1/8",   u"5/32",  u"3/16",  u"7/32",  u"1/4",  u"9/32",  u"5/16",  u"11/32",
    u"3/8",   u"13/32", u"7/16",  u"15/32", u"1/2",   u"17/32", u"9/16",  u"19/32", u"5/8",  u"21/32", u"11/16",
    u"23/32", u"3/4",   u"25/32", u"13/16", u"27/32", u"7/8",   u"29/32", u"15/16", u"31/32",
};

constexpr double kHalfWaveFeetMegahertz = 468;
constexpr double kInchesPerFoot = 12;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kLongestFeet = 2147483648;  // 2^31

constexpr int kThirtySecondsPerInch = 32;

}  // namespace

std::span<const WavelengthFraction> WavelengthFractions() { return kFractions; }

Outcome<AntennaLength, AntennaField> CalculateAntenna(double frequency, int fractionRow) {
  if (!(frequency > 0) || !std::isfinite(frequency)) return Refuse(AntennaField::Frequency);
  const double k = kFractions[fractionRow].factor;
  const double length = (kHalfWaveFeetMegahertz / frequency) * k;
  if (!(length < kLongestFeet)) return Refuse(AntennaField::Frequency);

  const double wholeFeet = std::floor(length);
  const double r = (length - wholeFeet) * kInchesPerFoot;
  const double wholeInches = std::floor(r);
  auto feet = static_cast<std::int32_t>(wholeFeet);
  auto inches = static_cast<std::int32_t>(wholeInches);
  // The rest of the inch rounded up to its 32nd (q × 32 is exact): past 31/32 that is the next
  // inch, and past 11 inches the next foot.
  int thirtySeconds = static_cast<int>(std::ceil((r - wholeInches) * kThirtySecondsPerInch));
  if (thirtySeconds == kThirtySecondsPerInch) {
    thirtySeconds = 0;
    if (++inches == kInchesPerFoot) {
      inches = 0;
      ++feet;
    }
  }
  const std::u16string_view fraction = thirtySeconds == 0 ? std::u16string_view() : kInchFractions[thirtySeconds - 1];
  return AntennaLength{feet, inches, fraction, length * kMetresPerFoot};
}

std::u16string AntennaLabel(const AntennaLength& length, std::u16string_view metresText) {
  std::u16string label = IntegerText(length.feet) + u"' " + IntegerText(length.inches);
  if (!length.inchFraction.empty()) label.append(u" - ").append(length.inchFraction);
  label.append(u"\"\r\n").append(metresText).append(u" m");
  return label;
}

}  // namespace mx::calc
