#pragma once

// The currency screens under the program's screen-test fixture, on a first run (the settings'
// defaults loaded) with a program folder of the test's own holding the bank's seven-day file of
// 14 April 2014 as its rates file and the delivered two currency lists, and an application-data
// folder of its own.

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
// The bank's seven-day file of 14 April 2014, byte for byte: the rates the tests know.
std::string RatesFileOf14April2014();

// A seven-day file whose newest column is Monday 16 January 2012: USD 1.0123, EUR 1.2950,
// HKD 0.1305, CNY 0.1601.
inline constexpr char kJanuary2012[] =
    "# Noon rates\r\n#\r\n#\r\n#\r\n#\r\n#\r\n"
    "Date (<y>-<m>-<d>), ISO4217, 2012-01-06, 2012-01-09, 2012-01-10, 2012-01-11, 2012-01-12, 2012-01-13, "
    "2012-01-16\r\n"
    "U.S. dollar , USD,1.02,1.02,1.02,1.02,1.02,1.02,1.0123\r\n"
    "U.S. dollar (close), USD,1.03,1.03,1.03,1.03,1.03,1.03,1.03\r\n"
    "US/Canada 3-month forward points spread, IEXE0124,0.2,0.2,0.2,0.2,0.2,0.2,0.2\r\n"
    "US/Canada 6-month forward points spread, IEXE0125,0.4,0.4,0.4,0.4,0.4,0.4,0.4\r\n"
    "European euro, EUR,1.3,1.3,1.3,1.3,1.3,1.3,1.2950\r\n"
    "Hong Kong dollar, HKD,0.13,0.13,0.13,0.13,0.13,0.13,0.1305\r\n"
    "Chinese renminbi, CNY,0.16,0.16,0.16,0.16,0.16,0.16,0.1601\r\n";

// The ways a user ends a screen without the program's frame.
struct ScreenEnd {
  const char* name;
  void (*end)(ScreenDriver&);
};
inline constexpr ScreenEnd kScreenEnds[] = {
    {"OK", [](ScreenDriver& d) { d.PressOk(); }},
    {"Escape", [](ScreenDriver& d) { d.PressKey(Qt::Key_Escape); }},
    {"the window's close button", [](ScreenDriver& d) { d.device().close(); }},
};

}  // namespace mx::test
