/*
 * Looks units up by name for the tests, so that a misspelled name fails the test, and reads back
 * the names of the units a screen's two buttons hold.
 */
#include "UnitsUiFixture.h"

#include "units/UnitCategory.h"
#include "units/ui/UnitByName.h"

#include <memory>

namespace mx::test {

int UnitsUiTest::UnitIndex(int categoryId, std::u16string_view name) {
  const std::unique_ptr<units::UnitCategory> category = units::CreateUnitCategory(categoryId);
  const int index = category ? units::FindUnit(*category, name) : -1;
  // ADD_FAILURE records the failure without ending the test, so the caller still receives the
  // negative index and must not use it to subscript.
  if (index < 0) ADD_FAILURE() << "no such unit in category " << categoryId;
  return index;
}

void UnitsUiTest::StorePair(int categoryId, std::u16string_view from, std::u16string_view to) {
  // A name the category lacks fails the test rather than store unit 0.
  UnitIndex(categoryId, from);
  UnitIndex(categoryId, to);
  units::StoreUnitPair(categoryId, from, to);
}

std::u16string UnitsUiTest::FromUnit(const units::UnitScreen& screen) const {
  const units::UnitButton& button = screen.FromButton();
  // A button with no category yet gives an empty string.
  return button.Category() ? std::u16string(button.Category()->UnitName(button.UnitIndex())) : std::u16string();
}

std::u16string UnitsUiTest::ToUnit(const units::UnitScreen& screen) const {
  const units::UnitButton& button = screen.ToButton();
  return button.Category() ? std::u16string(button.Category()->UnitName(button.UnitIndex())) : std::u16string();
}

}  // namespace mx::test
