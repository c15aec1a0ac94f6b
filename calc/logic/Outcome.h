#pragma once

#include <utility>
#include <variant>

// What a calculation gives back: its result, or the input it refuses. A screen shows the result,
// or the refusal's message (and focuses the refused field where the screen does so) and then
// changes nothing else.
namespace mx::calc {

// The message of a refusal: string 12 "Invalid value." or string 20 "The number is too large.".
enum class RefusalText { InvalidValue, NumberTooLarge };

template <typename Field>
struct Refusal {
  Field field;
  RefusalText text = RefusalText::InvalidValue;
  bool operator==(const Refusal&) const = default;
};

template <typename Field>
constexpr Refusal<Field> Refuse(Field field, RefusalText text = RefusalText::InvalidValue) {
  return {field, text};
}

template <typename Value, typename Field>
class Outcome {
 public:
  Outcome(Value value) : state_(std::in_place_index<0>, std::move(value)) {}
  Outcome(Refusal<Field> refusal) : state_(std::in_place_index<1>, refusal) {}

  bool Refused() const { return state_.index() == 1; }
  explicit operator bool() const { return !Refused(); }

  // Only when not refused.
  const Value& operator*() const { return std::get<0>(state_); }
  const Value* operator->() const { return &std::get<0>(state_); }
  // Only when refused.
  const Refusal<Field>& refusal() const { return std::get<1>(state_); }

 private:
  std::variant<Value, Refusal<Field>> state_;
};

}  // namespace mx::calc
