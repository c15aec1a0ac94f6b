#pragma once

// The one order of texts that sorted list views and sorted combo boxes keep, and the equality
// that ignores case in their searches: the Unicode Collation Algorithm with the CLDR root order
// (ICU's collation for English), at secondary strength. Letters compare by their base letter
// first, then by their accents; case never counts ("apple" and "Apple" are equal, "Ecu" comes
// before "écu" and both before "Émile"). The order is fixed: neither the process locale nor the
// user's environment changes it.

#include <QStringView>

#include <cstddef>
#include <span>
#include <vector>

namespace mx::platform {

// Less than 0, 0 or more than 0 as a sorts before b, with it or after it.
int CompareTextNoCase(QStringView a, QStringView b);

inline bool EqualsTextNoCase(QStringView a, QStringView b) { return CompareTextNoCase(a, b) == 0; }

// Whether text begins with prefix, compared as above.
bool StartsWithTextNoCase(QStringView text, QStringView prefix);

// The positions of the texts in that order, equal texts as they were given: the order that a
// sorted list or combo box gives them when they are added one by one, so that, added in it,
// each goes last. Each text is turned into its sort key once, so that a long list costs no more
// than its keys and their sorting.
std::vector<std::size_t> OrderNoCase(std::span<const QStringView> texts);

}  // namespace mx::platform
