// The calculator screens: each as it opens, and with a calculation done.

#include "RenderRegistry.h"

#include "calc/ui/CircleScreen.h"

#include "shared/settings/SettingsStore.h"

namespace mx::render {
namespace {

using calc::CircleScreen;

// First-run settings: four decimal places, no grouping.
template <class Screen>
Screen& Opened(RenderContext& context) {
  Settings() = SettingsStore{};
  auto& screen = context.Make<Screen>();
  context.Open(screen);
  return screen;
}

template <class Screen>
void RenderOpened(RenderContext& context) {
  Opened<Screen>(context);
}

void RenderCircleSine(RenderContext& context) {
  auto& screen = Opened<CircleScreen>(context);
  screen.Combo(CircleScreen::kFormulaCombo)->SetSelectedIndex(4);
  screen.SendCommand(CircleScreen::kFormulaCombo, platform::CBN_SELCHANGE);
  screen.SetItemText(CircleScreen::kAngleField, u"30");
  screen.SendCommand(CircleScreen::kCommandCalculate);
}

constexpr RenderEntry kScreens[] = {
    {"calc-circle", &RenderOpened<CircleScreen>},
    {"calc-circle-sine", &RenderCircleSine},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
