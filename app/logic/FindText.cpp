#include "app/logic/FindText.h"

#include "refs/CaseFold.h"

namespace mx {
namespace {

// The base letters of the small Latin-1 letters à to ÿ, ÷ staying as it is.
constexpr std::u16string_view kLatin1Bases = u"aaaaaaaceeeeiiiidnooooo\u00F7ouuuuyty";
static_assert(kLatin1Bases.size() == 0xFF - 0xE0 + 1);

char16_t BaseLetter(char16_t c) {
  return c >= 0xE0 && c <= 0xFF ? kLatin1Bases[c - 0xE0] : c;
}

bool IsWordCharacter(char16_t c) {
  if (c < 0x80) return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  // Latin-1's letters, and every letter of the scripts after it; its signs (µ, ², °) end a word.
  return (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool WordStartsAt(std::u16string_view name, std::size_t at) {
  return at == 0 || !IsWordCharacter(name[at - 1]) || !IsWordCharacter(name[at]);
}

bool WordEndsAt(std::u16string_view name, std::size_t end) {
  return end == name.size() || !IsWordCharacter(name[end]) || !IsWordCharacter(name[end - 1]);
}

}  // namespace

std::u16string FoldForFind(std::u16string_view text) {
  std::u16string folded;
  folded.reserve(text.size());
  for (char16_t c : text) {
    if (c == u' ' || c == u'\t') {
      if (!folded.empty() && folded.back() != u' ') folded += u' ';
      continue;
    }
    folded += BaseLetter(refs::FoldCase(c));
  }
  if (!folded.empty() && folded.back() == u' ') folded.pop_back();
  return folded;
}

MatchRank RankOf(std::u16string_view foldedName, std::u16string_view foldedQuery) {
  if (foldedQuery.empty()) return MatchRank::None;
  if (foldedName == foldedQuery) return MatchRank::WholeName;
  MatchRank best = MatchRank::None;
  for (std::size_t at = foldedName.find(foldedQuery); at != std::u16string_view::npos;
       at = foldedName.find(foldedQuery, at + 1)) {
    MatchRank rank = MatchRank::Substring;
    if (WordStartsAt(foldedName, at))
      rank = WordEndsAt(foldedName, at + foldedQuery.size()) ? MatchRank::WholeWord : MatchRank::WordPrefix;
    if (rank < best) best = rank;
    if (best == MatchRank::WholeWord) break;
  }
  return best;
}

}  // namespace mx
