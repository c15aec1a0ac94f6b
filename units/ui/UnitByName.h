#pragma once

// Units found by their names, for the pictures, tests and benchmarks that set up a screen the
// way a user would have left it.

#include <string_view>

namespace mx::units {

class UnitCategory;

// The index of the unit of that name in the category's table; -1 when it has none.
int FindUnit(const UnitCategory& category, std::u16string_view name);

// Stores the category's From/To pair in the settings, and saves them, as leaving the unit screen
// after converting between these two units does. Names the category lacks store unit 0.
void StoreUnitPair(int categoryId, std::u16string_view from, std::u16string_view to);

}  // namespace mx::units
