#include "calc/logic/TransferTime.h"

#include <cmath>
#include <cstdint>

#include "calc/logic/ResultText.h"
#include "calc/logic/Sixties.h"

namespace mx::calc {

namespace {

constexpr TransferLink kLinks[] = {
    {u"56 Kbps", 56000},
    {u"64 Kbps ISDN", 64000},
    {u"128 Kbps ISDN", 128000},
    {u"256 Kbps", 256000},
    {u"512 Kbps", 512000},
    {u"640 Kbps DSL", 640000},
    {u"768 Kbps", 768000},
    {u"1.544 Mbps T1/DS1", 1544000},
    {u"2.048 Mbps E1", 2048000},
    {u"10 Mbps Thin Ethernet", 10000000},
    {u"44.736 Mbps T3/DS3", 44736000},
    {u"100 Mbps Fast Ethernet", 100000000},
    {u"155.52 Mbps OC-3", 155520000},
    {u"622.08 Mbps OC-12", 622080000},
    {u"1000 Mbps Gig E", 1000000000},
    {u"2488 Mbps OC-48", 2488000000},
};

// Bytes per unit, by size unit row.
constexpr double kUnitBytes[] = {1, 1024, 1048576, 1073741824};

constexpr double kLongestTime = 9007199254740992;  // 2^53 seconds

double SecondsOver(double size, const TransferLink& link) { return (size * 8) / link.bitsPerSecond; }

}  // namespace

std::span<const TransferLink> TransferLinks() { return kLinks; }

std::u16string TransferTimeText(double t, int deciSize) {
  const auto w = static_cast<std::int64_t>(t);
  const auto hours = static_cast<std::int64_t>(t / 3600);
  const std::int64_t minutes = (w % 3600) / 60;
  const double seconds = (static_cast<double>(w % 60) + t) - std::floor(t);
  const SixtiesText shown = CarriedSixties(hours, minutes, seconds, deciSize);
  return IntegerText(shown.whole, 2) + u':' + IntegerText(shown.minutes, 2) + u':' + Widened(shown.seconds);
}

Outcome<std::vector<TransferRow>, TransferField> CalculateTransferTimes(double size, FileSizeUnit unit, int deciSize) {
  size = size * kUnitBytes[static_cast<int>(unit)];
  if (!(size >= 0) || !(SecondsOver(size, kLinks[0]) < kLongestTime)) return Refuse(TransferField::FileSize);
  std::vector<TransferRow> rows;
  rows.reserve(std::size(kLinks));
  for (const TransferLink& link : kLinks) {
    const double seconds = SecondsOver(size, link);
    rows.push_back({link.text, seconds, TransferTimeText(seconds, deciSize)});
  }
  return rows;
}

}  // namespace mx::calc
