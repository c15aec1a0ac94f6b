#pragma once

// The find list's table of the whole program: the Calculations and References lists' rows, every
// unit, the currencies of the currency list file, the countries of the data files' join and the
// rows of the reference tables, each read once from its files.

#include "app/logic/FindTable.h"

namespace mx {

// Made anew from the tables and the data folder's files; a file that cannot be read adds nothing.
FindTable ProgramFindTable();

// What the find list puts first, from the settings: the favourite pairs' units and favourite
// sources, then the recent finds, the recent pairs' units (From, then To, newest pair first) and
// recent sources.
FindPreferences CurrentFindPreferences();

// Remembers the entry chosen in the find list among the recent finds, where the list keeps its
// kind, and saves the settings, so that a restart keeps it.
void RememberChosen(const FindEntry& entry);

// The icon of the home screen's row that leads to a kind of entry: the unit and currency screens'
// and the References and Calculations lists'; countries are a reference. A home row has its own
// (HomeEntries), so Home has none here: 0.
int FindIconOf(FindKind kind);

// Opens the screen of an entry over the active screen: the unit screen on its category with the
// unit as From, the currency screen with the currency as source, the country's card, the
// calculator or the reference sheet, or the reference table on the row's section with the row
// selected and in view. The table is the one that holds it.
void OpenFound(const FindEntry& entry);

}  // namespace mx
