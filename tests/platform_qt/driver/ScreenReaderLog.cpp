#include "ScreenReaderLog.h"

#include "platform/qt/Accessibility.h"

#include <utility>

namespace mx::test {
namespace {

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

void Listen(const QString& text) { Heard().push_back(text.toStdString()); }

}  // namespace

ScreenReaderLog::ScreenReaderLog() {
  Heard().clear();
  platform::SetAnnouncementListener(&Listen);
}

ScreenReaderLog::~ScreenReaderLog() {
  platform::SetAnnouncementListener(nullptr);
  Heard().clear();
}

std::vector<std::string> ScreenReaderLog::Take() { return std::exchange(Heard(), {}); }

}  // namespace mx::test
