#include "refs/ColumnSpec.h"
#include "refs/ListColumns.h"
#include "refs/TableFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace mx::refs {
namespace {

// Six pixels a character at 96 dpi, twelve at 192: enough to tell the rules apart.
TextWidth SixPixelsAChar(int dpi) {
  return [dpi](std::u16string_view text) { return static_cast<int>(text.size()) * 6 * dpi / 96; };
}

TEST(ColumnPixelWidths, FollowEachColumnsRuleAtTheDensity) {
  EXPECT_EQ(ColumnPixelWidths(list_columns::kEmergencyNumbers, {96, 240, 13}, SixPixelsAChar(96)),
            (std::vector<int>{240 - 13 - 100 - 58, 16 * 6 + 4, 9 * 6 + 4}));
  EXPECT_EQ(ColumnPixelWidths(list_columns::kEmergencyNumbers, {192, 480, 26}, SixPixelsAChar(192)),
            (std::vector<int>{480 - 26 - 200 - 116, 16 * 12 + 8, 9 * 12 + 8}));
  EXPECT_EQ(ColumnPixelWidths(list_columns::kDialingCodes, {131, 320, 18}, SixPixelsAChar(131)),
            (std::vector<int>{320 - 18 - 55, 55})) << "scaled(40) at 131 dpi rounds 54.6 to 55";
  EXPECT_EQ(ColumnPixelWidths(table_columns::kLargeNum, {96, 240, 13}, SixPixelsAChar(96)),
            (std::vector<int>{240 - 13 - 2 * 76, 11 * 6 + 10, 11 * 6 + 10}));
  EXPECT_EQ(ColumnPixelWidths(table_columns::kCanVat, {128, 320, 17}, SixPixelsAChar(128)),
            (std::vector<int>{144, 77, 73, 73}));
}

TEST(ColumnPixelWidths, TheRestIsNeverNegative) {
  EXPECT_EQ(ColumnPixelWidths(list_columns::kEmergencyNumbers, {96, 100, 13}, SixPixelsAChar(96)),
            (std::vector<int>{0, 100, 58}));
  EXPECT_EQ(ColumnPixelWidths(table_columns::kLargeNum, {96, 5, 13}, SixPixelsAChar(96)), (std::vector<int>{0, 76, 76}));
}

}  // namespace
}  // namespace mx::refs
