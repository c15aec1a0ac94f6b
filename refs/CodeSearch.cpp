#include "refs/CodeSearch.h"

#include "shared/text/LeadingInteger.h"

namespace mx::refs {

std::optional<int> FindCodeFrom(std::span<const std::int32_t> codes, std::optional<int> selected, std::int32_t code) {
  const std::size_t count = codes.size();
  if (count == 0) return std::nullopt;
  const bool hasSelection = selected && *selected >= 0 && static_cast<std::size_t>(*selected) < count;
  // The probe order is selected + 1 to the end, then the top to selected: each item once.
  const std::size_t first = hasSelection ? static_cast<std::size_t>(*selected) + 1 : 0;
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t item = (first + n) % count;
    if (codes[item] == code) return static_cast<int>(item);
  }
  return std::nullopt;
}

CodeSearch::Result CodeSearch::Find(std::int32_t code, std::span<const std::int32_t> codes,
                                    std::optional<int> selected) {
  if (code == kNoCode) return {};
  lastCode_ = code;
  std::optional<int> item = FindCodeFrom(codes, selected, code);
  findAgainEnabled_ = item.has_value();
  return {item ? Outcome::Found : Outcome::NotFound, item};
}

std::optional<int> CodeSearch::FindAgain(std::span<const std::int32_t> codes, std::optional<int> selected) const {
  if (lastCode_ == kNoCode) return std::nullopt;
  return FindCodeFrom(codes, selected, lastCode_);
}

std::u16string FindCodeFieldText(std::int32_t code) { return code == kNoCode ? std::u16string() : DecimalText(code); }

std::int32_t FindCodeOfField(std::u16string_view field, std::int32_t given) {
  return field.empty() ? given : LeadingDecimalInteger(field);
}

std::u16string CodeMessage(std::u16string_view format, std::int32_t code) {
  std::u16string message(format);
  if (std::size_t at = message.find(u"%d"); at != std::u16string::npos) message.replace(at, 2, DecimalText(code));
  return message;
}

}  // namespace mx::refs
