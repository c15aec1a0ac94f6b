#include "units/ui/UnitByName.h"

#include "shared/settings/SettingsStore.h"
#include "units/UnitCategory.h"

#include <algorithm>
#include <memory>

namespace mx::units {

int FindUnit(const UnitCategory& category, std::u16string_view name) {
  for (int i = 0; i < category.UnitCount(); ++i) {
    if (category.UnitName(i) == name) return i;
  }
  return -1;
}

void StoreUnitPair(int categoryId, std::u16string_view from, std::u16string_view to) {
  if (categoryId < 0 || categoryId >= kCategoryCount) return;
  const std::unique_ptr<UnitCategory> category = CreateUnitCategory(categoryId, Settings().Selection[categoryId]);
  category->SetSelection(std::max(0, FindUnit(*category, from)), std::max(0, FindUnit(*category, to)));
  Settings().Selection[categoryId] = category->Selection();
  SaveSettings();
}

}  // namespace mx::units
