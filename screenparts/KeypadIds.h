#pragma once

namespace mx {

// The keypad buttons' ids, the same on every screen that has them.
inline constexpr int kKeyDigit0 = 3000;  // to 3009 for "9"
inline constexpr int kKeyDigit9 = 3009;
inline constexpr int kKeyHexA = 3020;    // to 3025 for "F"
inline constexpr int kKeyHexF = 3025;
inline constexpr int kKeyPoint = 106;
inline constexpr int kKeyMinus = 107;
inline constexpr int kKeyBackspace = 108;
inline constexpr int kKeyClear = 1014;

}  // namespace mx
