#pragma once

// The currency screens under the program's screen-test fixture, on a first run (the settings'
// defaults loaded) with a program folder of the test's own holding the delivered rates file of
// 14 April 2014 and the two currency lists, and an application-data folder of its own.

#include "ScreenFixture.h"

#include "currency/ui/CurrencyScreenIds.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace mx::test {

class CurrencyUiTest : public ScreenTest, public currency::CurrencyScreenIds {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new driver with these options, the folders and first-run settings as SetUp gives them.
  void MakeCurrencyDriver(ScreenDriver::Options options);

  std::filesystem::path ProgramFolder() const { return root_ / "program"; }
  std::filesystem::path UserCopy() const { return root_ / "data" / "Mensurix" / "exchange_eng.csv"; }

  // A text value under "Software\Mensurix" (subkey empty) or one of its subkeys, as stored.
  std::u16string StoredText(std::u16string_view subkey, std::u16string_view name);

  // What the open screen shows.
  std::u16string Rate(int target) { return driver().Text(RateField(target)); }
  std::u16string Result(int target) { return driver().Text(ResultField(target)); }
  std::u16string Code(int position) {
    return driver().Text(position == 0 ? kSourceButton : TargetButton(position));
  }
  // Whether the Tools popup, opened as the user opens it, shows the item checked; its text.
  bool IsMenuChecked(int command);
  std::u16string MenuText(int command);

 private:
  void UseFolders();
  std::filesystem::path root_;
};

// A file of the source tree's data folder.
std::string DataFile(std::string_view name);

}  // namespace mx::test
