#include "units/UnitCategory.h"

#include "shared/settings/SettingsStore.h"

namespace mx::units {

namespace {

// Each conversion is written one IEEE operation at a time, left to right, in the order users'
// results were always computed; the build forbids contraction and wider intermediates.

const UnitRow* RowOf(const CategoryTable& table, int index) {
  return index >= 0 && index < static_cast<int>(table.units.size()) ? &table.units[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

double ConvertByFactors(const CategoryTable& table, double value, int from, int to) {
  const UnitRow* source = RowOf(table, from);
  const UnitRow* target = RowOf(table, to);
  if (!source || !target) return 0;
  const double inReference = value * source->factor;
  return inReference / target->factor;
}

// The double nearest to -273.15, subtracted for °C to K and added for K to °C.
constexpr double kCelsiusFromKelvin = -273.15;

double Unchanged(double v) { return v; }
double CelsiusToFahrenheit(double v) { return v * 9 / 5 + 32; }
double CelsiusToKelvin(double v) { return v - kCelsiusFromKelvin; }
double FahrenheitToCelsius(double v) { return (v - 32) * 5 / 9; }
double FahrenheitToKelvin(double v) { return (v - 32) * 5 / 9 - kCelsiusFromKelvin; }
double KelvinToCelsius(double v) { return v + kCelsiusFromKelvin; }
double KelvinToFahrenheit(double v) { return (v + kCelsiusFromKelvin) * 9 / 5 + 32; }

// By From unit, then To unit: °C, F, K.
constexpr double (*kTemperatureFormulas[3][3])(double) = {
    {Unchanged, CelsiusToFahrenheit, CelsiusToKelvin},
    {FahrenheitToCelsius, Unchanged, FahrenheitToKelvin},
    {KelvinToCelsius, KelvinToFahrenheit, Unchanged},
};

double ConvertTemperature(const CategoryTable& table, double value, int from, int to) {
  if (!RowOf(table, from) || !RowOf(table, to)) return 0;
  return kTemperatureFormulas[from][to](value);
}

// Always two steps through l/100km, also when From equals To.
double ConvertFuelConsumption(const CategoryTable& table, double value, int from, int to) {
  const UnitRow* source = RowOf(table, from);
  const UnitRow* target = RowOf(table, to);
  double litresPer100km = 0;
  if (source) litresPer100km = source->reciprocal ? source->factor / value : value * source->factor;
  if (!target) return 0;
  return target->reciprocal ? target->factor / litresPer100km : litresPer100km / target->factor;
}

// By ConversionKind.
static_assert(static_cast<int>(ConversionKind::FuelConsumption) == 2);
constexpr double (*kConversions[])(const CategoryTable&, double, int, int) = {
    ConvertByFactors, ConvertTemperature, ConvertFuelConsumption};

class TableCategory final : public UnitCategory {
 public:
  TableCategory(int id, std::uint32_t selection) : UnitCategory(id, selection) {}

  double Convert(double value, int from, int to) override {
    SetSelection(from, to);
    return ConvertUnits(Id(), value, from, to);
  }
};

}  // namespace

UnitCategory::UnitCategory(int id, std::uint32_t selection)
    : id_(id), table_(CategoryTables()[static_cast<std::size_t>(id)]), selection_(selection) {}

const UnitRow* UnitCategory::Unit(int index) const { return RowOf(table_, index); }

std::u16string_view UnitCategory::UnitName(int index) const {
  const UnitRow* unit = Unit(index);
  return unit ? unit->name : std::u16string_view();
}

void UnitCategory::FillUnitList(platform::ListControl& list, int selected) const {
  list.DeleteAllItems();
  for (int i = 0; i < UnitCount(); ++i) list.InsertItem(i, table_.units[static_cast<std::size_t>(i)].name);
  list.SelectItem(selected);
}

int UnitCategory::FromIndex() const {
  const int index = static_cast<int>(selection_ & 0xFFu);
  return index < UnitCount() ? index : 0;
}

int UnitCategory::ToIndex() const {
  const int index = static_cast<int>((selection_ >> 8) & 0xFFu);
  return index < UnitCount() ? index : 0;
}

void UnitCategory::SetSelection(int from, int to) {
  selection_ = (selection_ & 0xFFFF0000u) | (static_cast<std::uint32_t>(to) & 0xFFu) << 8 |
               (static_cast<std::uint32_t>(from) & 0xFFu);
}

double ConvertUnits(int categoryId, double value, int from, int to) {
  if (categoryId < 0 || categoryId >= kCategoryCount) return 0;
  const CategoryTable& table = CategoryTables()[static_cast<std::size_t>(categoryId)];
  return kConversions[static_cast<int>(table.kind)](table, value, from, to);
}

std::unique_ptr<UnitCategory> CreateUnitCategory(int id, std::uint32_t selection) {
  if (id < 0 || id >= kCategoryCount) return nullptr;
  return std::unique_ptr<UnitCategory>(new TableCategory(id, selection));
}

}  // namespace mx::units
