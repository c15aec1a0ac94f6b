#pragma once

namespace mx::platform {
class Registry;
class OsInfo;
}  // namespace mx::platform

namespace mx {

// True on the platform's themed look: version 5.2 or a later minor of 5, with the machine's
// "System\Versions" "Aku" value at "5" or above. Lists then paint themselves.
bool IsThemedPlatform(platform::Registry& registry, platform::OsInfo& os);

// The same over the process-wide services.
bool IsThemedPlatform();

}  // namespace mx
