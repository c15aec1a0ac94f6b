#pragma once

// Units found by what people type for them: the names the unit lists show and the usual
// symbols and words (m, ft, km/h, °F or F, L/100 km, mpg), letter case and spaces aside.

#include <span>
#include <string_view>
#include <vector>

namespace mx::units {

struct UnitRef {
  int category = -1;
  int unit = -1;

  bool operator==(const UnitRef&) const = default;
};

// Another name for a unit of the tables.
struct UnitSymbol {
  std::u16string_view symbol;
  std::u16string_view category;  // as CategoryName gives it
  std::u16string_view unit;      // as the unit list shows it
};

std::span<const UnitSymbol> UnitSymbols();
// The names spelled out ("inches") of units whose list name is a symbol ("in"), at most one a
// unit, for the find list; the conversions' names are the list names and symbols alone.
std::span<const UnitSymbol> UnitSpelledNames();

// Every unit the text may name, in category and table order, each once: the units whose list
// name or symbol is the text as it stands when there are any, else those it names once letter
// case and spaces are ignored ("mhz" names both mHz and MHz, "MHz" only the one).
std::vector<UnitRef> UnitsNamed(std::u16string_view text);

// The units whose list name or symbol begins with the text, letter case and spaces aside, as a
// unit list's type-ahead finds them: the candidates for a name that names no unit.
std::vector<UnitRef> UnitsBeginningWith(std::u16string_view text);

// How a pair of names resolves: the first category, in the tables' order, that holds a unit of
// each name ("km" and "m" are Length before Astronomical, where they mean the same).
struct UnitPair {
  int category = -1;               // -1: no category holds both
  std::vector<UnitRef> from, to;  // the candidates of each name in that category (all, without one)
};
UnitPair ResolveUnitPair(std::u16string_view from, std::u16string_view to);

}  // namespace mx::units
