#pragma once

// The one order of texts that sorted list views and sorted combo boxes keep, and the equality
// that ignores case in their searches: the Unicode Collation Algorithm with the CLDR root order
// (ICU's collation for English), at secondary strength. Letters compare by their base letter
// first, then by their accents; case never counts ("apple" and "Apple" are equal, "Ecu" comes
// before "écu" and both before "Émile"). The order is fixed: neither the process locale nor the
// user's environment changes it.

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace mx::platform {

// Less than 0, 0 or more than 0 as a sorts before b, with it or after it.
int CompareTextNoCase(QStringView a, QStringView b);

inline bool EqualsTextNoCase(QStringView a, QStringView b) { return CompareTextNoCase(a, b) == 0; }

// The kinds of sort key: a plain one, a byte a character, for a text of printable ASCII alone,
// and the collator's own for any text. Two texts' keys of one kind compare byte by byte, as
// unsigned bytes, a shorter key first where one begins the other, as the texts compare; keys of
// two kinds must never be compared. A collator key costs several comparisons to make, a plain
// one a few instructions a character; comparing keys costs a small part of a comparison, so a
// text compared many times is cheaper by its key.
enum class SortKeyKind { Plain, Collator };

// Appends text's key of that kind to keys and returns its length; nothing, and appends nothing,
// when the kind is plain and the text is not.
std::optional<std::size_t> AppendSortKeyNoCase(QStringView text, SortKeyKind kind, std::vector<std::uint8_t>& keys);

// Less than 0, 0 or more than 0 as key a sorts before key b, with it or after it.
int CompareSortKeys(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// Whether text begins with prefix, compared as above.
bool StartsWithTextNoCase(QStringView text, QStringView prefix);

// The positions of the texts in that order, equal texts as they were given: the order that a
// sorted list or combo box gives them when they are added one by one, so that, added in it,
// each goes last. Each text is turned into its sort key once, so that a long list costs no more
// than its keys and their sorting.
std::vector<std::size_t> OrderNoCase(std::span<const QStringView> texts);

}  // namespace mx::platform
