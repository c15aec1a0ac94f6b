#include "units/UnitNames.h"

#include "units/UnitTables.h"

#include <algorithm>
#include <string>

namespace mx::units {

namespace {

// The symbols beside the list names; a symbol may name units of several categories, and the
// other name of a conversion decides between them.
constexpr UnitSymbol kUnitSymbols[] = {
    {u"C", u"Temperature", u"°C"},
    {u"degC", u"Temperature", u"°C"},
    {u"celsius", u"Temperature", u"°C"},
    {u"°F", u"Temperature", u"F"},
    {u"degF", u"Temperature", u"F"},
    {u"fahrenheit", u"Temperature", u"F"},
    {u"kelvin", u"Temperature", u"K"},
    {u"kilogram", u"Mass", u"kg"},
    {u"gram", u"Mass", u"g"},
    {u"pound", u"Mass", u"lb"},
    {u"lbs", u"Mass", u"lb"},
    {u"ounce", u"Mass", u"oz"},
    {u"tonne", u"Mass", u"t"},
    {u"ct", u"Mass", u"carats (Short)"},
    {u"µg", u"Mass", u"microgram"},
    {u"metre", u"Length", u"m"},
    {u"meter", u"Length", u"m"},
    {u"foot", u"Length", u"ft"},
    {u"feet", u"Length", u"ft"},
    {u"inch", u"Length", u"in"},
    {u"mile", u"Length", u"mi"},
    {u"yard", u"Length", u"yd"},
    {u"nmi", u"Length", u"mi (nautical, US)"},
    {u"µm", u"Length", u"micrometre"},
    {u"litre", u"Volume", u"l"},
    {u"liter", u"Volume", u"l"},
    {u"m3", u"Volume", u"m³"},
    {u"cm3", u"Volume", u"cm³"},
    {u"cc", u"Volume", u"cm³"},
    {u"gal", u"Volume", u"gal (US)"},
    {u"qt", u"Volume", u"qt (US)"},
    {u"fl oz", u"Volume", u"fl oz (US)"},
    {u"cup", u"Volume", u"cup (US)"},
    {u"tbsp", u"Volume", u"tablespoon (US)"},
    {u"tsp", u"Volume", u"teaspoon (US)"},
    {u"pt", u"Volume", u"pt (UK)"},
    {u"cm2", u"Area", u"cm²"},
    {u"m2", u"Area", u"m²"},
    {u"km2", u"Area", u"km²"},
    {u"ha", u"Area", u"hectares"},
    {u"in2", u"Area", u"in²"},
    {u"ft2", u"Area", u"ft²"},
    {u"mi2", u"Area", u"mi²"},
    {u"acre", u"Area", u"acres"},
    {u"bit", u"Computer", u"Bits"},
    {u"B", u"Computer", u"Bytes"},
    {u"KB", u"Computer", u"Kilobytes (KB)"},
    {u"MB", u"Computer", u"Megabytes (MB)"},
    {u"GB", u"Computer", u"Gigabytes (GB)"},
    {u"TB", u"Computer", u"Terabytes"},
    {u"PB", u"Computer", u"Petabytes"},
    {u"kph", u"Speed", u"km/h"},
    {u"kn", u"Speed", u"knot"},
    {u"kt", u"Speed", u"knot"},
    {u"hp", u"Power", u"horsepower (hp)"},
    {u"psi", u"Pressure", u"PSI (lb-f/in²)"},
    {u"inHg", u"Pressure", u"in Hg (32F)"},
    {u"mmHg", u"Pressure", u"mm Hg"},
    {u"mbar", u"Pressure", u"millibar"},
    {u"cal", u"Energy", u"cal (IT)"},
    {u"kcal", u"Energy", u"cal (nutritional)"},
    {u"L/100 km", u"Fuel Consumption", u"l/100km"},
    {u"mpg", u"Fuel Consumption", u"mpg (US)"},
    {u"deg", u"Angle", u"°"},
    {u"degree", u"Angle", u"°"},
    {u"grad", u"Angle", u"gon (grad)"},
    {u"gon", u"Angle", u"gon (grad)"},
};

// The names spelled out, for units whose list name is a symbol: the find list shows a unit by
// its spelled name when it has one ("inches (Length)"), and finds it by either.
constexpr UnitSymbol kUnitSpelledNames[] = {
    {u"degrees Celsius", u"Temperature", u"°C"},
    {u"degrees Fahrenheit", u"Temperature", u"F"},
    {u"kelvins", u"Temperature", u"K"},
    {u"kilograms", u"Mass", u"kg"},
    {u"grams", u"Mass", u"g"},
    {u"milligrams", u"Mass", u"mg"},
    {u"pounds", u"Mass", u"lb"},
    {u"ounces", u"Mass", u"oz"},
    {u"tonnes", u"Mass", u"t"},
    {u"millimetres", u"Length", u"mm"},
    {u"centimetres", u"Length", u"cm"},
    {u"metres", u"Length", u"m"},
    {u"kilometres", u"Length", u"km"},
    {u"miles", u"Length", u"mi"},
    {u"yards", u"Length", u"yd"},
    {u"feet", u"Length", u"ft"},
    {u"inches", u"Length", u"in"},
    {u"nanometres", u"Length", u"nm"},
    {u"litres", u"Volume", u"l"},
    {u"millilitres", u"Volume", u"ml"},
    {u"cubic metres", u"Volume", u"m³"},
    {u"cubic centimetres", u"Volume", u"cm³"},
    {u"gallons (US)", u"Volume", u"gal (US)"},
    {u"quarts (US)", u"Volume", u"qt (US)"},
    {u"cubic inches", u"Volume", u"cu in"},
    {u"fluid ounces (US)", u"Volume", u"fl oz (US)"},
    {u"gallons (UK)", u"Volume", u"gal (UK)"},
    {u"pints (UK)", u"Volume", u"pt (UK)"},
    {u"fluid ounces (UK)", u"Volume", u"fl oz (UK)"},
    {u"square centimetres", u"Area", u"cm²"},
    {u"square metres", u"Area", u"m²"},
    {u"square kilometres", u"Area", u"km²"},
    {u"square inches", u"Area", u"in²"},
    {u"square feet", u"Area", u"ft²"},
    {u"square miles", u"Area", u"mi²"},
    {u"square millimetres", u"Area", u"mm²"},
    {u"metres per second", u"Speed", u"m/s"},
    {u"kilometres per hour", u"Speed", u"km/h"},
    {u"feet per second", u"Speed", u"ft/s"},
    {u"miles per hour", u"Speed", u"mph"},
    {u"kilowatts", u"Power", u"kW"},
    {u"watts", u"Power", u"W"},
    {u"megawatts", u"Power", u"MW"},
    {u"newton metres", u"Torque", u"Nm"},
    {u"pound-feet", u"Torque", u"lb-ft"},
    {u"newtons", u"Force", u"N"},
    {u"kilonewtons", u"Force", u"kN"},
    {u"pounds-force", u"Force", u"lbf"},
    {u"pascals", u"Pressure", u"Pa"},
    {u"kilopascals", u"Pressure", u"kPa"},
    {u"atmospheres", u"Pressure", u"atm"},
    {u"bars", u"Pressure", u"bar"},
    {u"joules", u"Energy", u"J"},
    {u"kilojoules", u"Energy", u"kJ"},
    {u"kilowatt-hours", u"Energy", u"kWh"},
    {u"electronvolts", u"Energy", u"eV"},
    {u"hertz", u"Frequency", u"Hz"},
    {u"kilohertz", u"Frequency", u"kHz"},
    {u"megahertz", u"Frequency", u"MHz"},
    {u"gigahertz", u"Frequency", u"GHz"},
    {u"litres per 100 km", u"Fuel Consumption", u"l/100km"},
    {u"kilograms per cubic metre", u"Density", u"kg/m³"},
    {u"metres per second squared", u"Acceleration", u"m/s²"},
    {u"degrees", u"Angle", u"°"},
    {u"radians", u"Angle", u"rad"},
};

// A name as it compares loosely: ASCII letters in small case, spaces left out.
std::u16string Loose(std::u16string_view text) {
  std::u16string key;
  key.reserve(text.size());
  for (char16_t c : text) {
    if (c == u' ') continue;
    key += c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
  }
  return key;
}

int CategoryNamed(std::u16string_view name) {
  for (int id = 0; id < kCategoryCount; ++id)
    if (CategoryName(id) == name) return id;
  return -1;
}

int UnitIndexIn(int category, std::u16string_view name) {
  const auto units = CategoryTables()[static_cast<std::size_t>(category)].units;
  for (std::size_t i = 0; i < units.size(); ++i)
    if (units[i].name == name) return static_cast<int>(i);
  return -1;
}

// Every unit and its names, tested with `matches` on each.
template <class Matches>
std::vector<UnitRef> UnitsWhere(Matches matches) {
  std::vector<UnitRef> found;
  auto add = [&](UnitRef ref) {
    if (std::find(found.begin(), found.end(), ref) == found.end()) found.push_back(ref);
  };
  const auto tables = CategoryTables();
  for (int category = 0; category < kCategoryCount; ++category) {
    const auto units = tables[static_cast<std::size_t>(category)].units;
    for (std::size_t i = 0; i < units.size(); ++i)
      if (matches(units[i].name)) add({category, static_cast<int>(i)});
  }
  for (const UnitSymbol& symbol : kUnitSymbols) {
    if (!matches(symbol.symbol)) continue;
    const int category = CategoryNamed(symbol.category);
    const int unit = category < 0 ? -1 : UnitIndexIn(category, symbol.unit);
    if (unit >= 0) add({category, unit});
  }
  std::sort(found.begin(), found.end(), [](const UnitRef& a, const UnitRef& b) {
    return a.category != b.category ? a.category < b.category : a.unit < b.unit;
  });
  return found;
}

}  // namespace

std::span<const UnitSymbol> UnitSymbols() { return kUnitSymbols; }
std::span<const UnitSymbol> UnitSpelledNames() { return kUnitSpelledNames; }

std::vector<UnitRef> UnitsNamed(std::u16string_view text) {
  if (text.empty()) return {};
  std::vector<UnitRef> exact = UnitsWhere([&](std::u16string_view name) { return name == text; });
  if (!exact.empty()) return exact;
  const std::u16string key = Loose(text);
  return UnitsWhere([&](std::u16string_view name) { return Loose(name) == key; });
}

std::vector<UnitRef> UnitsBeginningWith(std::u16string_view text) {
  const std::u16string key = Loose(text);
  if (key.empty()) return {};
  return UnitsWhere([&](std::u16string_view name) { return Loose(name).starts_with(key); });
}

UnitPair ResolveUnitPair(std::u16string_view from, std::u16string_view to) {
  const std::vector<UnitRef> fromUnits = UnitsNamed(from);
  const std::vector<UnitRef> toUnits = UnitsNamed(to);
  auto in = [](const std::vector<UnitRef>& units, int category) {
    std::vector<UnitRef> kept;
    for (const UnitRef& unit : units)
      if (unit.category == category) kept.push_back(unit);
    return kept;
  };
  for (const UnitRef& unit : fromUnits) {
    std::vector<UnitRef> toHere = in(toUnits, unit.category);
    if (!toHere.empty()) return {unit.category, in(fromUnits, unit.category), std::move(toHere)};
  }
  return {};
}

}  // namespace mx::units
