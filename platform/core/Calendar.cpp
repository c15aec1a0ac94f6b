#include "platform/core/Calendar.h"

#include "platform/core/Services.h"

#include <sys/time.h>
#include <ctime>

namespace mx::platform {

DateTime SystemClock::LocalNow() {
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local.tm_year + 1900,   local.tm_mon + 1, local.tm_wday, local.tm_mday, local.tm_hour,
          local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 1000)};
}

DateTime LocalNow() { return Core().clock->LocalNow(); }

}  // namespace mx::platform
