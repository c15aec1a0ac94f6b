#pragma once

// The find list's table of the whole program: the Calculations and References lists' rows, every
// unit, the currencies of the currency list file and the countries of the data files' join.

#include "app/logic/FindTable.h"

namespace mx {

// Made anew from the tables and the data folder's files; a file that cannot be read adds nothing.
FindTable ProgramFindTable();

}  // namespace mx
