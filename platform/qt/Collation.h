#pragma once

// The one order of texts that sorted list views and sorted combo boxes keep, and the equality
// that ignores case in their searches: the Unicode Collation Algorithm with the CLDR root order
// (ICU's collation for English), at secondary strength. Letters compare by their base letter
// first, then by their accents; case never counts ("apple" and "Apple" are equal, "Ecu" comes
// before "écu" and both before "Émile"). The order is fixed: neither the process locale nor the
// user's environment changes it.

#include <QStringView>

namespace mx::platform {

// Less than 0, 0 or more than 0 as a sorts before b, with it or after it.
int CompareTextNoCase(QStringView a, QStringView b);

inline bool EqualsTextNoCase(QStringView a, QStringView b) { return CompareTextNoCase(a, b) == 0; }

// Whether text begins with prefix, compared as above.
bool StartsWithTextNoCase(QStringView text, QStringView prefix);

}  // namespace mx::platform
