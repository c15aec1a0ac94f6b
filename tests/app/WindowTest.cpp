// The desktop's window as the handheld's screen: the View keys turn it and choose the density,
// and how it was left is stored for the next start.

#include "FrameTest.h"

#include "screenparts/KeypadIds.h"
#include "app/frame/WindowSettings.h"
#include "screenparts/SharedIds.h"
#include "units/ui/UnitScreen.h"

#include <QApplication>
#include <QTimer>

namespace mx {
namespace {

using U = units::UnitScreen;
constexpr int kSeven = kKeyDigit0 + 7;

class Window : public test::FrameTest {
 protected:
  std::optional<std::uint32_t> DeviceValue(std::u16string_view name) { return StoredDword(u"Device", name); }
};

TEST_F(Window, CtrlRTurnsTheScreenAndTheUnitScreenFitsItsKeypadToIt) {
  driver().ExpectModal([this](platform::Page&) {
    QTimer::singleShot(0, [this] { driver().TapRow(res::kControlList, 0); });
  });
  driver().ExpectModal([this](platform::Page& screen) {
    ASSERT_NE(dynamic_cast<U*>(&screen), nullptr);
    platform::Device& device = driver().device();
    EXPECT_EQ(device.size(), QSize(240, 320));
    EXPECT_TRUE(screen.Item(kSeven)->isVisible());

    driver().PressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(device.size(), QSize(320, 240));
    EXPECT_EQ(screen.size(), device.PageArea().size());
    EXPECT_FALSE(screen.Item(kSeven)->isVisible());
    EXPECT_EQ(screen.ItemRect(U::kConvert).right(), screen.width() - 1 - 4) << "Convert keeps to the right edge";

    driver().PressKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(device.size(), QSize(240, 320));
    EXPECT_TRUE(screen.Item(kSeven)->isVisible());
    EXPECT_TRUE(screen.Item(kSeven)->isEnabled());
    driver().Tap(kSeven);
    EXPECT_EQ(driver().Text(U::kFromField), u"7");

    driver().PressKey(Qt::Key_R, Qt::ControlModifier);
    driver().PressKey(Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(RunFrame(), 1);
  EXPECT_EQ(DeviceValue(u"Landscape"), 1u);
  EXPECT_EQ(DeviceValue(u"Dpi"), std::nullopt) << "no density was chosen";
  EXPECT_TRUE(DeviceValue(u"Left") && DeviceValue(u"Top"));
}

// Ctrl+plus and Ctrl+minus take the next density at once: the open screens are made anew at it
// as they were left, and the next start keeps it; past the largest density, a beep.
TEST_F(Window, CtrlPlusAndMinusTakeTheNextDensityAtOnce) {
  driver().ExpectModal([this](platform::Page&) {
    QTimer::singleShot(0, [this] { driver().TapRow(res::kControlList, 0); });
  });
  driver().ExpectModal([this](platform::Page& screen) {
    ASSERT_NE(dynamic_cast<U*>(&screen), nullptr);
    driver().Type(U::kFromField, QStringLiteral("12.5"));
    const int convertWidth = screen.ItemRect(U::kConvert).width();
    struct Press {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      QSize size;  // the screen's afterwards
    };
    for (const Press& press : {Press{Qt::Key_Plus, Qt::ControlModifier, {320, 427}},
                               Press{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, {328, 437}},
                               Press{Qt::Key_Equal, Qt::ControlModifier, {480, 640}},
                               Press{Qt::Key_Equal, Qt::ControlModifier, {480, 640}},
                               Press{Qt::Key_Minus, Qt::ControlModifier, {328, 437}}}) {
      driver().PressKey(press.key, press.modifiers);
      EXPECT_EQ(driver().device().size(), press.size);
      EXPECT_EQ(screen.size(), driver().device().PageArea().size()) << "the screen fills the new page area";
      EXPECT_EQ(driver().Text(U::kFromField), u"12.5") << "what was typed stays";
      EXPECT_EQ(QApplication::focusWidget(), screen.Item(U::kFromField));
    }
    EXPECT_GT(screen.ItemRect(U::kConvert).width(), convertWidth) << "its controls were made anew at 131 dpi";
    EXPECT_TRUE(driver().device().Pages().front()->isHidden()) << "the home screen stays below";
    driver().PressKey(Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(RunFrame(), 1);
  EXPECT_TRUE(driver().messageBoxes.shown.empty());
  EXPECT_EQ(driver().beeper.beeps, 1) << "past the largest density";
  EXPECT_EQ(DeviceValue(u"Dpi"), 131u);
  EXPECT_EQ(DeviceValue(u"Landscape"), std::nullopt) << "unchanged, so not written";
}

TEST(WindowSettings, TheStoredPlacementIsReadBack) {
  test::ScreenDriver driver;
  EXPECT_EQ(StoredWindowPlacement(), WindowPlacement{});
  StoreWindowPlacement({true, true, -40, 25}, 192);
  EXPECT_EQ(StoredWindowPlacement(), (WindowPlacement{true, true, -40, 25}));
  EXPECT_EQ(NextZoomDensity(100, true), 128);
  EXPECT_EQ(NextZoomDensity(100, false), 96);
  EXPECT_EQ(NextZoomDensity(96, false), 96);
}

}  // namespace
}  // namespace mx
