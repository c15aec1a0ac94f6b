#pragma once

namespace mx::refs {

// A rectangle of device pixels as a screen moves a control to it: left, top, width, height.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ScreenRect&) const = default;
};

struct ScreenSize {
  int width = 0;
  int height = 0;

  bool operator==(const ScreenSize&) const = default;
};

}  // namespace mx::refs
