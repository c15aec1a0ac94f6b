/*
 * Keeps one density for the whole program, filled by an override or by the first request, so later
 * screen changes go unnoticed until it is forgotten.
 */
#include "platform/qt/Density.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>

namespace mx::platform {
namespace {

std::optional<Density>& Kept() {
  static std::optional<Density> density;
  return density;
}

Density ReadDensity() {
  if (qGuiApp) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const int x = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
      const int y = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
      // One unusable axis discards both, leaving the default 96 by 96, as when there is no
      // application or screen.
      if (x > 0 && y > 0) return {x, y};
    }
  }
  return {};
}

}  // namespace

const Density& ScreenDensity() {
  std::optional<Density>& kept = Kept();
  if (!kept) kept = ReadDensity();
  return *kept;
}

void OverrideScreenDensity(Density density) { Kept() = density; }

void ForgetScreenDensity() { Kept().reset(); }

}  // namespace mx::platform
