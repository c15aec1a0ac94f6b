#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/ListControl.h"
#include "units/UnitTables.h"

namespace mx::units {

// One of the twenty unit categories: its units, its conversion, and the From/To pair the user
// chose last. The pair is packed into 32 bits: From in bits 0-7, To in bits 8-15, and bits 16-31
// carried unchanged from what it was made with (the settings record's slot, which the screen
// stores the pair back into when it ends).
class UnitCategory {
 public:
  virtual ~UnitCategory() = default;

  // Records (from, to) as the selection, then converts value from unit from to unit to.
  // An index outside the category's table converts to 0.
  virtual double Convert(double value, int from, int to) = 0;
  // The unit's name, a view into the table; empty for an index outside it.
  virtual std::u16string_view UnitName(int index) const;
  // Empties the list, adds one row per unit in table order and selects the row `selected`
  // (none when it matches no row, for example -1).
  virtual void FillUnitList(platform::ListControl& list, int selected) const;

  // The stored From and To units. A stored index that is not below UnitCount() reads as unit 0;
  // the stored bits stay as they are until the next SetSelection.
  int FromIndex() const;
  int ToIndex() const;
  // Stores the low 8 bits of from and to; bits 16-31 stay.
  void SetSelection(int from, int to);
  // The packed pair, as the settings record keeps it.
  std::uint32_t Selection() const { return selection_; }

  int Id() const { return id_; }
  std::u16string_view Name() const { return table_.name; }
  int UnitCount() const { return static_cast<int>(table_.units.size()); }

  UnitCategory(const UnitCategory&) = delete;
  UnitCategory& operator=(const UnitCategory&) = delete;

 protected:
  UnitCategory(int id, std::uint32_t selection);
  const UnitRow* Unit(int index) const;

 private:
  const int id_;
  const CategoryTable& table_;
  std::uint32_t selection_ = 0;
};

// The conversion of a category's table as Convert computes it, without recording a selection
// (the commands convert without touching the settings); 0 for an id or index outside the tables.
double ConvertUnits(int categoryId, double value, int from, int to);

// A new category for ids 0 to 19 with the packed pair given; nothing for any other id.
std::unique_ptr<UnitCategory> CreateUnitCategory(int id, std::uint32_t selection = 0);

}  // namespace mx::units
