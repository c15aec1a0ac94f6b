/*
 * Keeps the process-wide service pointers, all null until something is installed.
 */
#include "platform/core/Services.h"

namespace mx::platform {

CoreServices& Core() {
  static CoreServices services;
  return services;
}

}  // namespace mx::platform
