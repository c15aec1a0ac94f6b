#include "ScreenDriver.h"
#include "TestEnvironment.h"
#include "app/frame/ForcedDensity.h"
#include "platform/qt/Density.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mx {
namespace {

using platform::Density;
using platform::Hive;

// The forced density comes from MX_DPI first, then the registry, and only the device's four
// densities count.
TEST(ForcedDensity, ComesFromTheEnvironmentThenTheRegistry) {
  test::ScreenDriver driver;
  driver.registry.PutDword(Hive::CurrentUser, u"Software\\Mensurix\\Device", u"Dpi", 131);
  const test::ScopedVariable dpi("MX_DPI", "192");
  EXPECT_EQ(ForcedScreenDensity(), 192);

  setenv("MX_DPI", "150", 1);
  EXPECT_EQ(ForcedScreenDensity(), 131);
  platform::ForgetScreenDensity();
  ApplyForcedScreenDensity();
  EXPECT_EQ(platform::ScreenDensity(), (Density{131, 131}));

  unsetenv("MX_DPI");
  driver.registry.PutDword(Hive::CurrentUser, u"Software\\Mensurix\\Device", u"Dpi", 100);
  EXPECT_EQ(ForcedScreenDensity(), std::nullopt);
  platform::ForgetScreenDensity();
  ApplyForcedScreenDensity();
  EXPECT_EQ(platform::ScreenDensity(), (Density{96, 96}));  // the offscreen screen's own density

  platform::OverrideScreenDensity({96, 96});
}

}  // namespace
}  // namespace mx
