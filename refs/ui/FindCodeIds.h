#pragma once

// Find and Find Again of the dialing codes and city area codes screens: their menu bar 116, the
// find-code dialog 116 with its Done and Cancel bar 59139, and the messages of a code not found.

namespace mx::refs {

struct FindCodeIds {
  static constexpr int kMenuBar = 116;
  static constexpr int kCommandFind = 40072;
  static constexpr int kCommandFindAgain = 40076;
  static constexpr int kStringFind = 40071;
  static constexpr int kStringFindAgain = 40075;

  static constexpr int kStringAreaCodeNotFound = 14;  // "%d": the code
  static constexpr int kStringIddCodeNotFound = 25;   // "%d": the code

  static constexpr int kDialog = 116;
  static constexpr int kCodeField = 1081;
  static constexpr int kDialogMenuBar = 59139;
};

}  // namespace mx::refs
