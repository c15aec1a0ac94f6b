#pragma once

namespace mx::platform {

class Registry;
class OsInfo;

// True on the platform's themed look: version 5.2 or a later minor of 5, with the machine's
// "System\Versions" "Aku" value at "5" or above. Lists then paint themselves, and the start
// screen shows the program's image icon. The program and the installer hooks both ask here.
bool IsThemedPlatform(Registry& registry, OsInfo& os);

// The same over the process-wide services.
bool IsThemedPlatform();

}  // namespace mx::platform
