#pragma once

// The reference tables `mensurix lookup` reads, each a row: its name on the command line, the
// References entry it is, and how its data becomes sections of rows.

#include "refs/ReferenceSection.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mx::cli {

using LookupSection = refs::ReferenceSection;

struct LookupTable {
  std::string_view name;  // the word after "lookup"
  std::u16string_view title;  // the References list's entry text
  int codeColumn;         // a column a query matches whole, as a code (-1: none)
  // The table's sections; nothing when no file of it can be read. A sheet whose file cannot be
  // read is left out, as its screen leaves it empty.
  std::optional<std::vector<LookupSection>> (*load)();
};

std::span<const LookupTable> LookupTables();

// What a query finds, as the screens' finds do: a section whose name begins with it whole, else
// the rows whose first column begins with it (type-ahead, letter case aside) or whose code column
// is it (Find). Sections without a match are left out.
std::vector<LookupSection> MatchingSections(const std::vector<LookupSection>& sections, std::u16string_view query,
                                            int codeColumn);

}  // namespace mx::cli
