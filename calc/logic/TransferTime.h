#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/logic/Outcome.h"

// How long a file takes over sixteen common links, from a 56 Kbps modem to OC-48.
namespace mx::calc {

// The size unit combo's rows.
enum class FileSizeUnit { Bytes, Kilobytes, Megabytes, Gigabytes };

struct TransferLink {
  std::u16string_view text;
  double bitsPerSecond;
};

// The links in list order.
std::span<const TransferLink> TransferLinks();

enum class TransferField { FileSize };

struct TransferRow {
  std::u16string_view link;
  double seconds;
  std::u16string time;  // TransferTimeText
};

// The time t = (size × 8) ÷ rate over each link, size being the typed number times the unit's
// bytes. A size of 0 gives zero times; a negative or infinite one, or one so large that the
// slowest link's time reaches 2^53 seconds (where a double no longer holds the seconds' fraction),
// refuses the FileSize field.
Outcome<std::vector<TransferRow>, TransferField> CalculateTransferTimes(double size, FileSizeUnit unit, int deciSize);

// "hh:mm:ss" of t seconds (0 or more, below 2^53), in 64-bit arithmetic: hours and minutes as
// "%02d", the seconds ((t mod 60 whole) + t) − floor(t) not padded, as DeciSizeText writes them
// (a whole number keeps its point with unlimited places: "00:00:8."); seconds shown as 60 carry
// into the minutes and the hours.
std::u16string TransferTimeText(double t, int deciSize);

}  // namespace mx::calc
