#pragma once

namespace mx {

// An installation for the whole system (the Debian package, or `cmake --install` as root) calls
// no installer hooks for the users who start it. The steps the hooks' Install_Exit takes for a
// user, placing their copy of the rates file and, on the themed look, the start menu's icon, are
// taken at the user's first start instead, by the hooks' own library beside the program. A
// program folder the user owns was installed by the user's setup host, which called the hooks;
// a user who has a rates copy has started the program before.
void TakeFirstStartStepsOfSystemInstallation();

}  // namespace mx
