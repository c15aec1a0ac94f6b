// The calculator screens: each as it opens, and with a calculation done.

#include "CalcPictures.h"

#include "calc/ui/CircleScreen.h"

namespace mx::render {
namespace {

using calc::CircleScreen;

void RenderCircleSine(RenderContext& context) {
  auto& screen = OpenedOnFirstRun<CircleScreen>(context);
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
