#pragma once

// Pixmaps need a GUI application; the tests make one (on the offscreen platform) the first time
// a test asks for it.

#include <QGuiApplication>

namespace mx::test {

inline void EnsureGuiApplication() {
  static int argc = 1;
  static char name[] = "mx_images_test";
  static char* argv[] = {name, nullptr};
  if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

}  // namespace mx::test
