#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The five currency codes a screen keeps in a settings field (MoneySel, EuroSel): the source
// code, then targets 1 to 4, run together in a terminated text of 16 characters.
namespace mx::currency {

inline constexpr int kSelectionCodes = 5;
inline constexpr std::size_t kCodeLength = 3;
inline constexpr int kTargets = 4;

using SelectionCodes = std::array<std::u16string, kSelectionCodes>;

inline constexpr std::u16string_view kMoneySelDefault = u"USDCADHKDEURCNY";
inline constexpr std::u16string_view kEuroSelDefault = u"EURDEMFRFITLNLG";

// The text of a terminated settings field: up to its first zero, never past the field.
std::u16string_view FieldText(std::span<const char16_t> field);

// Writes text into a settings field: at most field.size() - 1 characters, zeros after them.
void StoreFieldText(std::u16string_view text, std::span<char16_t> field);

// The codes of a selection field: code i is characters 3i+1 to 3i+3 of its text. A code that
// the text does not hold whole (a short or hand-edited value) is the default code at its
// position, so a code never moves to another target.
SelectionCodes ReadSelection(std::span<const char16_t> field, std::u16string_view defaults);

// Stores the codes run together, fifteen characters: each code's first three characters, a
// shorter code replaced by the default at its position.
void StoreSelection(const SelectionCodes& codes, std::u16string_view defaults, std::span<char16_t> field);

}  // namespace mx::currency
