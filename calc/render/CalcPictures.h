#pragma once

// What the calculator pictures share: each screen opened on first-run settings.

#include "RenderRegistry.h"

#include "shared/settings/SettingsStore.h"

namespace mx::render {

// The screen opened on first-run settings: four decimal places, no grouping.
template <class Screen>
Screen& OpenedOnFirstRun(RenderContext& context) {
  Settings() = SettingsStore{};
  auto& screen = context.Make<Screen>();
  context.Open(screen);
  return screen;
}

template <class Screen>
void RenderOpened(RenderContext& context) {
  OpenedOnFirstRun<Screen>(context);
}

}  // namespace mx::render
