#include "ScreenDriver.h"
#include "platform/qt/TextFitCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mx::platform {
namespace {

// Each kind of control twice: once with room for its text, once a few dialog units short of it.
constexpr res::ControlTemplate kControls[] = {
    {101, res::ControlKind::Label, 2, 2, 120, 8, u"Number of decimal places:"},
    {102, res::ControlKind::Label, 2, 12, 60, 8, u"Number of decimal places:"},
    {103, res::ControlKind::Label, 2, 22, 60, 20, u"Number of decimal places:"},
    {104, res::ControlKind::PushButton, 2, 44, 60, 14, u"Calculate"},
    {105, res::ControlKind::PushButton, 70, 44, 20, 14, u"Calculate"},
    {106, res::ControlKind::CheckBox, 2, 60, 110, 10, u"Calculate tip before tax"},
    {107, res::ControlKind::CheckBox, 2, 72, 60, 10, u"Calculate tip before tax"},
    {108, res::ControlKind::RadioButton, 2, 84, 50, 10, u"Subtract"},
    {109, res::ControlKind::RadioButton, 60, 84, 25, 10, u"Subtract"},
    {110, res::ControlKind::Label, 2, 96, 20, 8, u"Quattuordecillion"},
    {111, res::ControlKind::Label, 2, 106, 20, 8, u"Hidden and cut", res::kHidden},
};
constexpr res::DialogTemplate kDialog{905, u"Check", u"Tahoma", 8, 160, 150, kControls};

// A label wrapped onto a second line it has no room for, one word wider than its label, and the
// buttons and boxes narrower than their texts are named; a label with room for two lines is not.
TEST(TextFitCheck, NamesEveryControlThatShowsOnlyPartOfItsText) {
  for (const int dpi : {96, 131}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    test::ScreenDriver driver({.dpi = dpi});
    Page page(kDialog);
    driver.Open(page);
    std::vector<std::string> cut = CutTexts(page);
    std::vector<int> ids;
    for (const std::string& line : cut) {
      ASSERT_EQ(line.rfind("dialog 905, ", 0), 0u) << line;
      ids.push_back(std::stoi(line.substr(line.find("control ") + 8)));
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{102, 105, 107, 109, 110}));
    page.Close();
  }
}

}  // namespace
}  // namespace mx::platform
