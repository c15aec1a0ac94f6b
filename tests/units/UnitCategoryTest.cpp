#include "units/UnitCategory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UnitsTestFixture.h"
#include "shared/numbers/NumberText.h"

namespace {

using mx::Settings;
using mx::units::CreateUnitCategory;
using mx::units::UnitCategory;

enum Category { kTemperature = 0, kMass = 1, kLength = 2, kForce = 9, kFrequency = 13, kFuel = 16, kAngle = 19 };
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class RecordingList final : public mx::platform::ListControl {
 public:
  void DeleteAllItems() override {
    rows.clear();
    selected = -1;
  }
  int InsertItem(int position, std::u16string_view text) override {
    rows.insert(rows.begin() + position, std::u16string(text));
    return position;
  }
  void SelectItem(int position) override {
    selected = position >= 0 && position < ItemCount() ? position : -1;
  }
  int ItemCount() const override { return static_cast<int>(rows.size()); }

  std::vector<std::u16string> rows{u"left from before"};
  int selected = 0;
};

using UnitCategoryTest = mx::test::UnitsTestFixture;

TEST_F(UnitCategoryTest, CreatesTheTwentyCategoriesAndNothingElse) {
  for (int id = 0; id < mx::kCategoryCount; ++id) {
    const auto category = CreateUnitCategory(id);
    ASSERT_NE(category, nullptr) << id;
    EXPECT_EQ(category->Id(), id);
    EXPECT_EQ(category->Name(), mx::units::CategoryName(id));
  }
  EXPECT_EQ(CreateUnitCategory(-1), nullptr);
  EXPECT_EQ(CreateUnitCategory(20), nullptr);
}

struct Conversion {
  const char* name;
  int category;
  double value;
  int from;
  int to;
  double result;
};

TEST_F(UnitCategoryTest, ConvertsByFactorsAndFormulas) {
  const Conversion cases[] = {
      {"nautical mile (UK) to metres", kLength, 1, 9, 2, 1853.184},
      {"kilogram to pounds", kMass, 1, 0, 3, 1 / 0.453592376254},
      {"multiplies first, even from a unit to itself", kMass, 0.01, 3, 3, 0.009999999999999998},
      {"dynes to newtons", kForce, 100000, 5, 0, 1},
      {"fresnel to gigahertz", kFrequency, 1, 14, 4, 1000},
      {"radian to degrees", kAngle, 1, 1, 0, 57.29577951308232},
      {"kilobyte to bytes", 5, 1, 2, 1, 1024},
      {"kilobyte to bits", 5, 1, 2, 0, 8192},
      {"boiling water in Fahrenheit", kTemperature, 100, 0, 1, 212},
      {"minus forty is the same in both", kTemperature, -40, 1, 0, -40},
      {"absolute zero in Fahrenheit", kTemperature, 0, 2, 1, (0 + -273.15) * 9 / 5 + 32},
      {"Celsius to kelvin subtracts the negative constant", kTemperature, 25, 0, 2, 25 - -273.15},
      {"kelvin to Celsius adds it", kTemperature, 300, 2, 0, 300 + -273.15},
      {"Fahrenheit to kelvin", kTemperature, 212, 1, 2, (212.0 - 32) * 5 / 9 - -273.15},
      {"temperature unchanged to itself", kTemperature, 0.1, 2, 2, 0.1},
      {"temperature unit out of the table", kTemperature, 5, 3, 0, 0},
      {"litres per 100 km to US mpg", kFuel, 10, 0, 1, 23.521458333333334},
      {"UK mpg to km/l", kFuel, 40, 2, 3, 100 / (282.48093633182214 / 40)},
      {"US gallons per 100 miles to UK", kFuel, 2, 4, 5, 2 * 2.352145833333333 / 2.824809363318222},
      {"two steps even from a unit to itself", kFuel, 29, 1, 1, 28.999999999999996},
      {"zero mpg is infinite consumption", kFuel, 0, 1, 0, kInfinity},
      {"zero l/100km is infinite km/l", kFuel, 0, 0, 3, kInfinity},
      {"infinite in between comes back as zero", kFuel, 0, 3, 3, 0},
      {"fuel unit out of the table as From", kFuel, 5, 6, 4, 0},
      {"fuel unit out of the table as To", kFuel, 5, 0, 6, 0},
      {"factor unit out of the table", kLength, 5, 18, 0, 0},
      {"negative index", kLength, 5, 0, -1, 0},
  };
  for (const Conversion& c : cases) {
    const auto category = CreateUnitCategory(c.category);
    EXPECT_EQ(category->Convert(c.value, c.from, c.to), c.result) << c.name;
  }
}

TEST_F(UnitCategoryTest, ResultsShowAsUsersKnowThem) {
  EXPECT_EQ(mx::FormatResult(CreateUnitCategory(kTemperature)->Convert(100, 0, 1), 0, false, {}), u"212.");
  EXPECT_EQ(mx::FormatResult(CreateUnitCategory(kFuel)->Convert(10, 0, 1), 0, false, {}),
            u"23.52145833333334");
  EXPECT_EQ(mx::FormatResult(CreateUnitCategory(kFuel)->Convert(0, 1, 0), 0, false, {}), u"Infinity");
  EXPECT_EQ(mx::FormatResult(CreateUnitCategory(kLength)->Convert(mx::ParseNumber(u""), 3, 5),
                                    0, false, {}),
            u"0.");
}

TEST_F(UnitCategoryTest, ANewCategoryStartsWithTheFirstUnitBothWays) {
  const auto category = CreateUnitCategory(kLength);
  EXPECT_EQ(category->FromIndex(), 0);
  EXPECT_EQ(category->ToIndex(), 0);
}

TEST_F(UnitCategoryTest, ConvertRecordsThePairAndKeepsTheUpperBits) {
  auto category = CreateUnitCategory(kLength, 0xABCD0000u);
  category->Convert(1, 3, 5);
  EXPECT_EQ(category->FromIndex(), 3);
  EXPECT_EQ(category->ToIndex(), 5);
  category->SetSelection(0x107, 0x201);  // only the low 8 bits of each are kept
  EXPECT_EQ(category->FromIndex(), 7);
  EXPECT_EQ(category->ToIndex(), 1);
  category->Convert(1, 3, 5);
  EXPECT_EQ(category->Selection(), 0xABCD0503u);
  category.reset();
  EXPECT_EQ(Settings().Selection[kLength], 0u) << "the screen stores the pair, not the category";
}

TEST_F(UnitCategoryTest, APairMadeAgainFromItsPackedFormReadsAsItWasLeft) {
  auto category = CreateUnitCategory(kLength, 0x00010000u);
  category->Convert(12.5, 3, 5);
  const std::uint32_t left = category->Selection();
  EXPECT_EQ(left, 0x00010503u);

  // Made again, the pair and the upper bits survive further conversions.
  category = CreateUnitCategory(kLength, left);
  EXPECT_EQ(category->FromIndex(), 3);
  EXPECT_EQ(category->ToIndex(), 5);
  category->Convert(1, 6, 7);
  EXPECT_EQ(category->Selection(), 0x00010706u);
}

TEST_F(UnitCategoryTest, AStoredIndexOutsideTheTableReadsAsTheFirstUnitAndIsKept) {
  auto category = CreateUnitCategory(kTemperature, 0x7A00FF03u);  // From 3 and To 255 for a table of 3
  EXPECT_EQ(category->FromIndex(), 0);
  EXPECT_EQ(category->ToIndex(), 0);
  EXPECT_EQ(category->UnitName(category->FromIndex()), u"°C");
  EXPECT_EQ(category->Selection(), 0x7A00FF03u);

  category->Convert(100, 0, 2);
  EXPECT_EQ(category->ToIndex(), 2);
  EXPECT_EQ(category->Selection(), 0x7A000200u);
}

TEST_F(UnitCategoryTest, UnitNamesComeFromTheTable) {
  const auto category = CreateUnitCategory(kAngle);
  EXPECT_EQ(category->UnitCount(), 10);
  EXPECT_EQ(category->UnitName(4), u"\" (second)");
  EXPECT_TRUE(category->UnitName(10).empty());
  EXPECT_TRUE(category->UnitName(-1).empty());
  EXPECT_EQ(category->UnitName(1).data(), mx::units::CategoryTables()[kAngle].units[1].name.data());
}

TEST_F(UnitCategoryTest, FillsTheUnitListInTableOrderAndSelectsOneRow) {
  const auto category = CreateUnitCategory(kFuel);
  RecordingList list;
  category->FillUnitList(list, 2);
  EXPECT_EQ(list.rows, (std::vector<std::u16string>{u"l/100km", u"mpg (US)", u"mpg (UK)", u"km/l",
                                                    u"g/100 miles (US)", u"g/100 miles (UK)"}));
  EXPECT_EQ(list.selected, 2);
  category->FillUnitList(list, -1);
  EXPECT_EQ(list.ItemCount(), 6);
  EXPECT_EQ(list.selected, -1);
}

}  // namespace
