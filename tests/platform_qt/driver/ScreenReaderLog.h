#pragma once

// A screen reader listening, for as long as the log lives, on the offscreen platform, which has
// none: the text of every announcement the program makes (platform/qt/Accessibility.h, Announce)
// is kept in order, as the announcements' listener. One at a time.

#include <string>
#include <vector>

namespace mx::test {

class ScreenReaderLog {
 public:
  ScreenReaderLog();
  ~ScreenReaderLog();
  ScreenReaderLog(const ScreenReaderLog&) = delete;
  ScreenReaderLog& operator=(const ScreenReaderLog&) = delete;

  // The texts announced since the log began or was last taken, which empties it.
  std::vector<std::string> Take();
};

}  // namespace mx::test
