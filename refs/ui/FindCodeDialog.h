#pragma once

// The find-code dialog (116) of the dialing codes and city area codes screens: "Find Code:" and
// a field of at most eight digits under the title band "Find Area Code", with "Done" and
// "Cancel" on its menu bar. It holds one code: the one it was given, or after OK, "Done" or
// Enter the field's leading number when the field is not empty.

#include "refs/ui/FindCodeIds.h"

#include "screenparts/StandardScreen.h"

#include <cstdint>

namespace mx::refs {

class FindCodeDialog : public StandardScreen, public FindCodeIds {
 public:
  // kNoCode (-1) for none: the field starts empty.
  explicit FindCodeDialog(std::int32_t code);

  std::int32_t Code() const { return code_; }

  MX_MESSAGE_MAP(FindCodeDialog, StandardScreen)

  void OnInitDialog(platform::Message& m);
  void OnAccept();

 private:
  std::int32_t code_;
};

// Runs the dialog over the active window with the code and returns the code it holds when it
// closes.
std::int32_t RunFindCodeDialog(std::int32_t code);

}  // namespace mx::refs
