#pragma once

#include "refs/ColumnSpec.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace mx::refs {

// A header-line table file and the `column spec` its screen shows it with; the number of
// columns of the file is the number of entries.
struct HeaderLineFile {
  std::u16string_view fileName;
  std::span<const ColumnSpec> columns;
};

namespace table_columns {
using enum ColumnAlign;
using enum ColumnWidth;
inline constexpr ColumnSpec kCanVat[] = {{Pixels, 108, Left}, {Pixels, 58, Right}, {Pixels, 55, Right}, {Pixels, 55, Right}};
inline constexpr ColumnSpec kUsaVat[] = {{Rest, 0, Left}, {Pixels, 60, Right}};
inline constexpr ColumnSpec kEuroVat[] = {{Rest, 0, Left}, {Pixels, 60, Right}};
inline constexpr ColumnSpec kVoltPlugs[] = {{Pixels, 110, Left}, {Pixels, 70, Left}, {Pixels, 50, Right}, {Pixels, 90, Left}};
inline constexpr ColumnSpec kMetricCook[] = {{Pixels, 80, Left}, {Pixels, 80, Left}, {Pixels, 55, Right}};
inline constexpr ColumnSpec kUsFluidCook[] = {{Pixels, 70, Left}, {Pixels, 70, Left}, {Pixels, 65, Left}, {Pixels, 55, Right}, {Pixels, 55, Right}};
inline constexpr ColumnSpec kUsDryCook[] = {{Pixels, 70, Left}, {Pixels, 70, Left}, {Pixels, 65, Left}, {Pixels, 60, Right}, {Pixels, 55, Right}};
inline constexpr ColumnSpec kOvenTemp[] = {{Pixels, 55, Left}, {Pixels, 65, Left}, {Pixels, 80, Left}, {Pixels, 100, Left}};
// The numbers' columns as wide as their widest text (the heading "Short scale"; the widest number,
// "10^googol", is narrower) and the names the rest, so that the longest name
// ("quattuordecillion") fits a portrait screen on one line.
inline constexpr ColumnSpec kLargeNum[] = {
    {Rest, 0, Left}, {SampleText, 10, Right, u"Short scale"}, {SampleText, 10, Right, u"Short scale"}};
inline constexpr ColumnSpec kScrRes[] = {{Pixels, 80, Left}, {Pixels, 90, Right}, {Pixels, 56, Right}};
inline constexpr ColumnSpec kHdtvSys[] = {{Pixels, 120, Left}, {Pixels, 140, Left}};
inline constexpr ColumnSpec kDvdCodes[] = {{Pixels, 80, Left}, {Pixels, 90, Right}};
inline constexpr ColumnSpec kWireGauges[] = {{Pixels, 80, Left}, {Pixels, 70, Right}, {Pixels, 76, Right}};
}  // namespace table_columns

inline constexpr HeaderLineFile kCanVatFile{u"CanVat.dat", table_columns::kCanVat};
inline constexpr HeaderLineFile kUsaVatFile{u"UsaVat.dat", table_columns::kUsaVat};
inline constexpr HeaderLineFile kEuroVatFile{u"EuroVat.dat", table_columns::kEuroVat};
inline constexpr HeaderLineFile kVoltPlugsFile{u"VoltPlugs.dat", table_columns::kVoltPlugs};
inline constexpr HeaderLineFile kMetricCookFile{u"MetricCook.dat", table_columns::kMetricCook};
inline constexpr HeaderLineFile kUsFluidCookFile{u"UsFluidCook.dat", table_columns::kUsFluidCook};
inline constexpr HeaderLineFile kUsDryCookFile{u"UsDryCook.dat", table_columns::kUsDryCook};
inline constexpr HeaderLineFile kOvenTempFile{u"OvenTemp.dat", table_columns::kOvenTemp};
inline constexpr HeaderLineFile kLargeNumFile{u"LargeNum.dat", table_columns::kLargeNum};
inline constexpr HeaderLineFile kScrResFile{u"ScrRes.dat", table_columns::kScrRes};
inline constexpr HeaderLineFile kHdtvSysFile{u"hdtvsys.dat", table_columns::kHdtvSys};
inline constexpr HeaderLineFile kDvdCodesFile{u"DvdCodes.dat", table_columns::kDvdCodes};
inline constexpr HeaderLineFile kWireGaugesFile{u"WireGauges.dat", table_columns::kWireGauges};

// Every header-line table file delivered with the program.
inline constexpr std::array<HeaderLineFile, 13> kHeaderLineFiles{
    kCanVatFile,  kUsaVatFile,    kEuroVatFile, kVoltPlugsFile, kMetricCookFile,
    kUsFluidCookFile, kUsDryCookFile, kOvenTempFile, kLargeNumFile, kScrResFile,
    kHdtvSysFile, kDvdCodesFile,  kWireGaugesFile};

}  // namespace mx::refs
