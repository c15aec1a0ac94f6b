#include <gtest/gtest.h>

#include <limits>

#include "calc/logic/Antenna.h"
#include "calc/logic/TransferTime.h"
#include "shared/numbers/NumberText.h"

namespace mx::calc {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kFourPlaces = 2;  // DeciSize
constexpr int kUnlimited = 0;

// The time over one link, by its text.
std::u16string TimeOver(std::u16string_view link, double size, FileSizeUnit unit, int deciSize) {
  const auto rows = CalculateTransferTimes(size, unit, deciSize);
  EXPECT_TRUE(rows);
  if (!rows) return {};
  for (const TransferRow& row : *rows) {
    if (row.link == link) return row.time;
  }
  ADD_FAILURE() << "no such link";
  return {};
}

TEST(TransferTimeTest, ListsSixteenLinksFromTheModemToOc48) {
  const auto rows = CalculateTransferTimes(1, FileSizeUnit::Megabytes, kFourPlaces);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 16u);
  EXPECT_EQ(rows->front().link, u"56 Kbps");
  EXPECT_EQ(rows->front().time, u"00:02:29.7966");
  EXPECT_EQ(rows->back().link, u"2488 Mbps OC-48");
  EXPECT_EQ((*rows)[7].link, u"1.544 Mbps T1/DS1");
}

TEST(TransferTimeTest, WritesHoursMinutesAndSeconds) {
  using enum FileSizeUnit;
  struct Row {
    const char* name;
    std::u16string_view link;
    double size;
    FileSizeUnit unit;
    int deciSize;
    const char16_t* time;
  };
  const Row rows[] = {
      {"1 MB by modem", u"56 Kbps", 1, Megabytes, kFourPlaces, u"00:02:29.7966"},
      {"700 MB over T1", u"1.544 Mbps T1/DS1", 700, Megabytes, kFourPlaces, u"01:03:23.1254"},
      {"1 GB over OC-48", u"2488 Mbps OC-48", 1, Gigabytes, kFourPlaces, u"00:00:3.4525"},
      {"20,000 GB by modem, beyond 2^31 seconds", u"56 Kbps", 20000, Gigabytes, kFourPlaces, u"852176:03:2.8571"},
      {"two places", u"56 Kbps", 1, Megabytes, 1, u"00:02:29.80"},
      {"unlimited places", u"56 Kbps", 1, Megabytes, kUnlimited, u"00:02:29.79657142857144"},
      {"a whole second keeps its point", u"56 Kbps", 56000, Bytes, kUnlimited, u"00:00:8."},
      {"nothing typed", u"56 Kbps", 0, Kilobytes, kFourPlaces, u"00:00:0.0000"},
      {"-0 is no size", u"56 Kbps", -0.0, Bytes, kUnlimited, u"00:00:0."},
      {"seconds shown as 60 carry into the minutes", u"56 Kbps", 839999.93, Bytes, kFourPlaces, u"00:02:0.0000"},
      {"and on into the hours", u"56 Kbps", 25199999.93, Bytes, kFourPlaces, u"01:00:0.0000"},
  };
  for (const Row& row : rows) EXPECT_EQ(TimeOver(row.link, row.size, row.unit, row.deciSize), row.time) << row.name;
}

TEST(TransferTimeTest, RefusesNegativeInfiniteAndTooLargeSizes) {
  for (double size : {-1.0, -kInfinity, kInfinity, 1e308, 6.1e13}) {
    const auto rows = CalculateTransferTimes(size, FileSizeUnit::Megabytes, kFourPlaces);
    ASSERT_TRUE(rows.Refused()) << size;
    EXPECT_EQ(rows.refusal(), Refuse(TransferField::FileSize));
  }
  EXPECT_TRUE(CalculateTransferTimes(6e13, FileSizeUnit::Megabytes, kFourPlaces));
}

TEST(AntennaTest, WritesFeetInchesAndThirtySecondsAndMetres) {
  struct Row {
    const char* name;
    double frequency;
    int fractionRow;
    const char16_t* label;
  };
  const Row rows[] = {
      {"14.2 MHz at 1/2", 14.2, 3, u"32' 11 - 1/2\"\r\n10.04552112676056 m"},
      {"146 MHz at 5/8", 146, 4, u"4' 0 - 3/32\"\r\n1.22128767123288 m"},
      // Rounded up to the next 32nd unless on one: a whole inch shows no fraction, and a length
      // past 31/32 of an inch shows the next inch (here the next foot), never less than it is.
      {"a whole foot", 468, 3, u"1' 0\"\r\n0.3048 m"},
      {"a full wave", 468, 7, u"2' 0\"\r\n0.6096 m"},
      {"a whole number of inches", 468, 0, u"0' 3\"\r\n0.0762 m"},
      {"past the last 32nd, the next foot", 468 / 1.999, 3, u"2' 0\"\r\n0.6092952 m"},
      {"past the last 32nd, the next inch", 468 / (1 + 5.99 / 12), 3, u"1' 6\"\r\n0.456946 m"},
      {"just past a whole inch, 1/32", 468 / 1.0001, 3, u"1' 0 - 1/32\"\r\n0.30483048 m"},
  };
  for (const Row& row : rows) {
    const auto length = CalculateAntenna(row.frequency, row.fractionRow);
    ASSERT_TRUE(length) << row.name;
    const std::u16string metres = FormatResult(length->metres, 0, false, platform::LocaleNumberValues());
    EXPECT_EQ(AntennaLabel(*length, metres), row.label) << row.name;
  }
  ASSERT_EQ(WavelengthFractions().size(), 8u);
  EXPECT_EQ(WavelengthFractions()[kInitialWavelengthFraction].text, u"1/2");
  EXPECT_EQ(WavelengthFractions()[7].textString, 15);
}

TEST(AntennaTest, RefusesAFrequencyThatGivesNoLength) {
  for (double frequency : {0.0, -0.0, -14.2, kInfinity, -kInfinity, 1e-7, 4e-307}) {
    const auto length = CalculateAntenna(frequency, 3);
    ASSERT_TRUE(length.Refused()) << frequency;
    EXPECT_EQ(length.refusal(), Refuse(AntennaField::Frequency));
  }
  EXPECT_EQ(CalculateAntenna(1e-6, 3)->feet, 468000000);
}

}  // namespace
}  // namespace mx::calc
