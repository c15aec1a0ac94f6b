#pragma once

// A reference table's contents as sections of rows, as `mensurix lookup` prints them and the
// home screen's find list finds them, and where a row found stands on its screen.

#include <string>
#include <vector>

namespace mx::refs {

// A sheet, a group (a region of the city area codes, a country of the emergency numbers) or the
// whole list of a table without either.
struct ReferenceSection {
  std::u16string name;  // empty for a table's one list; else the text its combo box shows
  std::vector<std::u16string> headings;
  std::vector<std::vector<std::u16string>> rows;
};
using ReferenceSections = std::vector<ReferenceSection>;

// How the find list names a table's rows.
struct RowNaming {
  // The column whose text names a row; -1 where the sections are what is found (the clothing
  // sizes' sheets, the emergency numbers' countries, whose rows are services).
  int nameColumn = 0;
  // The section beside the name, where names repeat across sections ("Athens, Alabama").
  bool sectionInLabel = false;
  // Every cell of a row finds it, not only its name: the anniversaries' gifts find their year.
  bool everyCellFinds = false;
};

// A row as its screen shows it when the find list opens it: the section its combo box chooses
// (empty on a table of one list), and the row by its text in column 0 and by its place among the
// section's rows, for the lists whose rows show no text (the care labels' pictures). An empty
// name stands for the section's first row.
struct RowPlace {
  std::u16string section;
  std::u16string name;
  int row = 0;
};

}  // namespace mx::refs
