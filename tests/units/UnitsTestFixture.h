#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "TestEnvironment.h"
#include "platform/core/FileRegistry.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/SystemServices.h"
#include "shared/settings/SettingsStore.h"

namespace mx::test {

// A first run for every test: empty user folders, the real registry hives in them, and the
// settings record at its built-in defaults. The locale service is put back afterwards.
class UnitsTestFixture : public testing::Test {
 protected:
  void SetUp() override {
    ResetUserFolders();
    services_ = std::make_unique<platform::SystemServices>();
    Settings() = SettingsStore();
    locale_ = platform::Core().locale;
  }
  void TearDown() override {
    platform::Core().locale = locale_;
    services_.reset();
  }

  // The selection value "C<id>" as the user's hive file holds it, read by a registry of its own.
  std::uint32_t StoredSelection(int id) {
    platform::FileRegistry registry;
    platform::RegKey key = 0;
    if (!registry.OpenKey(platform::Hive::CurrentUser, u"Software\\Mensurix\\Selection", key)) return 0xDEADBEEF;
    std::u16string name = u"C";
    for (char c : std::to_string(id)) name += static_cast<char16_t>(c);
    const auto value = registry.ReadDword(key, name);
    registry.CloseKey(key);
    return value.value_or(0xDEADBEEF);
  }

 private:
  std::unique_ptr<platform::SystemServices> services_;
  platform::LocaleInfo* locale_ = nullptr;
};

}  // namespace mx::test
