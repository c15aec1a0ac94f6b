#pragma once

#include <span>
#include <string_view>

#include "shared/settings/SettingsStore.h"

namespace mx::units {

// One unit of a category. A unit's index in its table is its index everywhere: in the stored
// From/To pair, in the unit list's rows and in Convert.
struct UnitRow {
  std::u16string_view name;
  // Factor categories: the size of one unit in the category's reference unit (factor 1).
  // Fuel consumption: the unit's link to l/100km, see reciprocal. Temperature: unused.
  double factor = 0;
  // Fuel consumption only: true for distance per volume (l/100km = factor ÷ value), false for
  // volume per distance (l/100km = value × factor).
  bool reciprocal = false;
};

enum class ConversionKind { Factor, Temperature, FuelConsumption };

struct CategoryTable {
  std::u16string_view name;  // as the category chooser and the unit screen's title show it
  ConversionKind kind;
  std::span<const UnitRow> units;
};

// The twenty categories, indexed by category id.
std::span<const CategoryTable, kCategoryCount> CategoryTables();

// The name of a category id; empty for an id outside 0 to 19.
std::u16string_view CategoryName(int id);

}  // namespace mx::units
