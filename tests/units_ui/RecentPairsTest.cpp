// The unit screen's Recent list and favourites: the last pairs converted across categories,
// kept in the settings and read again at the next start, a malformed stored list ignored and
// replaced, and favourites first.

#include "UnitsUiFixture.h"

#include "platform/core/Registry.h"
#include "screenparts/SharedIds.h"
#include "units/ui/RecentPairsScreen.h"

#include <QTest>

#include <string>
#include <vector>

namespace mx::units {
namespace {

using test::kLength;
using test::kTemperature;
using S = UnitScreen;

class RecentPairs : public test::UnitsUiTest {
 protected:
  // Opens the unit screen on the category's pair, converts 1, swaps when asked, and leaves.
  void Convert(int category, std::u16string_view from, std::u16string_view to, bool swapToo = false) {
    StorePair(category, from, to);
    Settings().Category = static_cast<std::uint16_t>(category);
    UnitScreen screen;
    driver().Run(screen, [&](platform::Page&) {
      driver().Type(S::kFromField, QStringLiteral("1"));
      driver().Tap(S::kConvert);
      if (swapToo) driver().ChooseMenu(S::kCommandSwap);
      driver().PressOk();
    });
  }

  void Restart() {
    Settings() = SettingsStore{};
    LoadSettings();
  }

  // The rows of the Recent list of an open unit screen; chooses the row `choose` when not -1,
  // else leaves with Escape.
  std::vector<std::u16string> Recent(int choose = -1) {
    std::vector<std::u16string> rows;
    driver().ExpectModal([&](platform::Page& page) {
      EXPECT_EQ(page.WindowText(), u"Recent");
      rows = test::ListRowTexts(*page.List(res::kControlList));
      if (choose >= 0) {
        driver().TapRow(res::kControlList, choose);
      } else {
        driver().PressKey(Qt::Key_Escape);
      }
    });
    EXPECT_TRUE(driver().ChooseMenu(S::kCommandRecent));
    return rows;
  }

  std::optional<std::u16string> StoredPairs() {
    platform::RegKey key = 0;
    if (!driver().registry.OpenKey(platform::Hive::CurrentUser, u"Software\\Mensurix\\Recent", key)) return std::nullopt;
    std::optional<std::u16string> text = driver().registry.ReadText(key, u"Pairs");
    driver().registry.CloseKey(key);
    return text;
  }
};

TEST_F(RecentPairs, TheLastPairsAcrossCategoriesComeBackAfterARestartAndRestoreTheirCategory) {
  Convert(kLength, u"m", u"ft", true);  // m → ft, then ft → m
  Convert(kTemperature, u"°C", u"F");
  Convert(kLength, u"m", u"ft");  // again: moves to the front, once
  Restart();
  Settings().Category = kTemperature;
  UnitScreen screen;
  driver().Run(screen, [&](platform::Page&) {
    EXPECT_EQ(Recent(2), (std::vector<std::u16string>{u"m \u2192 ft (Length)", u"\u00B0C \u2192 F (Temperature)",
                                                       u"ft \u2192 m (Length)"}));
    EXPECT_EQ(screen.Category()->Name(), u"Length");
    EXPECT_EQ(FromUnit(screen), u"ft");
    EXPECT_EQ(ToUnit(screen), u"m");
    // Restored, the pair is the newest; Escape changes nothing.
    EXPECT_EQ(Recent(), (std::vector<std::u16string>{u"ft \u2192 m (Length)", u"m \u2192 ft (Length)",
                                                     u"\u00B0C \u2192 F (Temperature)"}));
    EXPECT_EQ(FromUnit(screen), u"ft");
    driver().PressOk();
  });
  EXPECT_EQ(StoredPairs(), u"2:6:2;2:2:6;0:0:1");
  EXPECT_EQ(StoredDword(u"", u"Category"), kLength);
}

TEST_F(RecentPairs, EightAreKeptNewestFirst) {
  const std::u16string_view units[] = {u"mm", u"cm", u"m", u"km", u"mi", u"yd", u"ft", u"in", u"bamboo"};
  for (std::u16string_view to : units) Convert(kLength, u"m", to);
  UnitScreen screen;
  driver().Open(screen);
  const std::vector<std::u16string> rows = Recent();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front(), u"m \u2192 bamboo (Length)");
  EXPECT_EQ(rows.back(), u"m \u2192 cm (Length)");
  screen.Close();
}

// A stored list that is not what the screen writes (edited by hand, cut short) is ignored as a
// whole, and the next conversion replaces it.
TEST_F(RecentPairs, AMalformedStoredListIsIgnoredAndReplaced) {
  for (std::u16string_view stored : {u"2:2:6;zz", u"2:2", u"2:2:6:1", u"2:2:99", u"25:0:0", u"2:2:6;;0:0:1",
                                     u"2:2:6;2:2:6", u"-1:0:0", u"2:2:6;0:0:1;2:0:1;2:1:0;2:3:0;2:4:0;2:5:0;2:6:0;2:7:0"}) {
    SCOPED_TRACE(std::string(stored.begin(), stored.end()));
    platform::RegKey key = 0;
    ASSERT_TRUE(driver().registry.CreateKey(platform::Hive::CurrentUser, u"Software\\Mensurix\\Recent", key));
    const std::u16string text = std::u16string(stored) + u'\0';
    driver().registry.SetValue(key, u"Pairs", platform::ValueType::Text, text.data(), text.size() * sizeof(char16_t));
    driver().registry.CloseKey(key);
    Restart();
    {
      UnitScreen screen;
      driver().Open(screen);
      EXPECT_EQ(Recent(), std::vector<std::u16string>{});
      screen.Close();
    }
    Convert(kTemperature, u"°C", u"K");
    EXPECT_EQ(StoredPairs(), u"0:0:2");
  }
}

TEST_F(RecentPairs, FavouritesStandFirstAndCanBeRemoved) {
  Convert(kLength, u"m", u"ft");
  Convert(kTemperature, u"°C", u"F");
  StorePair(kLength, u"km", u"mi");
  Settings().Category = kLength;
  UnitScreen screen;
  driver().Open(screen);
  EXPECT_FALSE(driver().IsMenuEnabled(S::kCommandRemoveFavourite));
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandAddFavourite));
  EXPECT_FALSE(driver().IsMenuEnabled(S::kCommandAddFavourite)) << "a favourite twice";
  EXPECT_EQ(Recent(), (std::vector<std::u16string>{u"\u2605 km \u2192 mi (Length)", u"\u00B0C \u2192 F (Temperature)",
                                                   u"m \u2192 ft (Length)"}));
  // A favourite converted stays a favourite, shown once.
  driver().Tap(S::kConvert);
  EXPECT_EQ(Recent().size(), 3u);
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandRemoveFavourite));
  EXPECT_EQ(Recent(), (std::vector<std::u16string>{u"km \u2192 mi (Length)", u"\u00B0C \u2192 F (Temperature)",
                                                   u"m \u2192 ft (Length)"}));
  screen.Close();
  Restart();
  EXPECT_EQ(Settings().FavouritePairs, u"");
}

// Within the Recent list, Tools or the Delete key removes the selected favourite: it loses its
// star, and leaves the list unless it is a recent pair too. A right-click selects a row and
// chooses nothing.
TEST_F(RecentPairs, AFavouriteIsRemovedFromWithinTheList) {
  Convert(kTemperature, u"°C", u"F");
  Convert(kLength, u"km", u"mi");
  Settings().FavouritePairs = u"2:2:6;0:0:1";  // m → ft, °C → F
  UnitScreen screen;
  driver().Open(screen);
  std::vector<std::vector<std::u16string>> shown;
  std::vector<int> selected;
  driver().ExpectModal([&](platform::Page& page) {
    const platform::ListViewControl* list = page.List(res::kControlList);
    auto look = [&] {
      shown.push_back(test::ListRowTexts(*list));
      selected.push_back(list->SelectedIndex());
    };
    look();
    ASSERT_TRUE(driver().ChooseMenu(S::kCommandRemoveFavourite));  // m → ft, no recent pair
    look();
    driver().PressKey(Qt::Key_Delete);  // °C → F, a recent pair too
    look();
    EXPECT_FALSE(driver().IsMenuEnabled(S::kCommandRemoveFavourite)) << "a recent pair is no favourite";
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, list->ItemRect(0).center());
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_EQ(&driver().Top(), &page) << "a right-click chose the row";
    driver().PressKey(Qt::Key_Escape);
  });
  ASSERT_TRUE(driver().ChooseMenu(S::kCommandRecent));
  EXPECT_EQ(shown, (std::vector<std::vector<std::u16string>>{
                       {u"\u2605 m \u2192 ft (Length)", u"\u2605 \u00B0C \u2192 F (Temperature)", u"km \u2192 mi (Length)"},
                       {u"\u2605 \u00B0C \u2192 F (Temperature)", u"km \u2192 mi (Length)"},
                       {u"km \u2192 mi (Length)", u"\u00B0C \u2192 F (Temperature)"},
                   }));
  EXPECT_EQ(selected, (std::vector<int>{0, 0, 1}));
  screen.Close();
  Restart();
  EXPECT_EQ(Settings().FavouritePairs, u"");
}

}  // namespace
}  // namespace mx::units
