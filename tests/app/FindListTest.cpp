#include "ScreenFixture.h"
#include "TestEnvironment.h"

#include "app/screens/AppIds.h"
#include "app/screens/FindScreen.h"
#include "app/screens/HomeScreen.h"
#include "currency/logic/RatesStore.h"
#include "currency/ui/CurrencyScreen.h"
#include "currency/ui/CurrencyScreenIds.h"
#include "currency/ui/EuroScreen.h"
#include "platform/qt/Text.h"
#include "refs/PictureRows.h"
#include "refs/ui/AnniversariesScreen.h"
#include "refs/ui/CareLabelsScreen.h"
#include "refs/ui/CityAreaCodesScreen.h"
#include "refs/ui/ClothingSizesScreen.h"
#include "refs/ui/CountryCardPage.h"
#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/EmergencyNumbersScreen.h"
#include "refs/ui/LargeNumbersScreen.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/SalesTaxScreen.h"
#include "refs/ui/TableSheetScreen.h"
#include "refs/ui/VoltagesScreen.h"
#include "screenparts/OptionsScreen.h"
#include "screenparts/SharedIds.h"
#include "shared/settings/SettingsStore.h"
#include "units/ui/UnitScreen.h"

#include <QApplication>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mx {
namespace {

using platform::ListViewControl;

// The home screen with the data files delivered beside the program and the delivered rates as
// the user's copy.
class FindList : public test::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    driver().folders.programFolder = MX_STAGE_DIR;
    driver().folders.applicationData = test::TemporaryHome() / "find-list-data";
    std::filesystem::remove_all(driver().folders.applicationData);
    const std::filesystem::path copy = currency::UserRatesPath(true);
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(std::filesystem::path(MX_STAGE_DIR) / "exchange_eng.csv", copy,
                               std::filesystem::copy_options::overwrite_existing);
    home_ = std::make_unique<HomeScreen>();
    driver().Open(*home_);
  }
  void TearDown() override {
    home_->Close();
    home_.reset();
    ScreenTest::TearDown();
  }

  // Types on the home screen's list; whileOpen runs on the find list it opens.
  void TypeOnHome(const QString& text, std::function<void(FindScreen&)> whileOpen) {
    bool opened = false;
    driver().ExpectModal([&](platform::Page& page) {
      auto* find = dynamic_cast<FindScreen*>(&page);
      ASSERT_NE(find, nullptr) << "typing on the home screen opened another screen";
      opened = true;
      whileOpen(*find);
    });
    driver().Type(res::kControlList, text);
    EXPECT_TRUE(opened) << "typing opened no find list";
  }

  // The first rows the find list shows for the text typed on home; Escape closes it.
  std::vector<std::u16string> FirstRows(const QString& typed, int count) {
    std::vector<std::u16string> rows;
    TypeOnHome(typed, [&](FindScreen& find) {
      rows = test::ListRowTexts(*find.List(res::kControlList), count);
      driver().PressKey(Qt::Key_Escape);
    });
    return rows;
  }

  // Selects the match of that text in the open find list.
  void SelectMatch(FindScreen& find, std::u16string_view label) {
    ListViewControl* matches = find.List(res::kControlList);
    const std::vector<std::u16string> shown = test::ListRowTexts(*matches, matches->ItemCount());
    const auto at = std::find(shown.begin(), shown.end(), label);
    ASSERT_NE(at, shown.end()) << "no match reads " << platform::ToQString(label).toStdString();
    matches->SetSelection(static_cast<int>(at - shown.begin()));
  }

  std::unique_ptr<HomeScreen> home_;
};

TEST_F(FindList, InchChosenOpensTheUnitScreenOnLengthWithInchesAsFrom) {
  std::u16string fromUnit, category;
  TypeOnHome("inch", [&](FindScreen& find) {
    EXPECT_EQ(find.ItemText(FindScreen::kField), u"inch");
    const ListViewControl* list = find.List(res::kControlList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(test::ListRowTexts(*list, 3),
              (std::vector<std::u16string>{u"inches (Length)", u"cubic inches (Volume)", u"square inches (Area)"}));
    EXPECT_EQ(list->SelectedIndex(), 0);
    driver().ExpectModal([&](platform::Page& page) {
      auto* unit = dynamic_cast<units::UnitScreen*>(&page);
      ASSERT_NE(unit, nullptr);
      category = unit->Category()->Name();
      fromUnit = unit->Category()->UnitName(unit->FromButton().UnitIndex());
      page.EndDialog(platform::IDOK);
    });
    driver().TapRow(res::kControlList, 0);
  });
  EXPECT_EQ(category, u"Length");
  EXPECT_EQ(fromUnit, u"in");
  EXPECT_EQ(Settings().Category, 2);
  EXPECT_EQ(&driver().Top(), home_.get());
}

TEST_F(FindList, JpyOpensTheCurrencyScreenWithJpyAsSource) {
  std::u16string source;
  TypeOnHome("jpy", [&](FindScreen& find) {
    EXPECT_EQ(test::ListRowTexts(*find.List(res::kControlList), 9), (std::vector<std::u16string>{u"Yen (JPY)"}));
    driver().ExpectModal([&](platform::Page& page) {
      ASSERT_NE(dynamic_cast<currency::CurrencyScreen*>(&page), nullptr);
      source = driver().Text(currency::CurrencyScreenIds::kSourceButton);
      page.EndDialog(platform::IDOK);
    });
    driver().PressKey(Qt::Key_Return);
  });
  EXPECT_EQ(source, u"JPY");
}

// Typing goes on in the find list's field, which matches again at each key; Down moves to the
// next row.
TEST_F(FindList, JapanOpensItsCountryCard) {
  std::u16string card;
  TypeOnHome("ja", [&](FindScreen& find) {
    driver().Type(FindScreen::kField, "pan");
    const ListViewControl* list = find.List(res::kControlList);
    EXPECT_EQ(test::ListRowTexts(*list, 1), (std::vector<std::u16string>{u"Japan (Country card)"}));
    driver().ExpectModal([&](platform::Page& page) {
      ASSERT_NE(dynamic_cast<refs::CountryCardPage*>(&page), nullptr);
      card = page.WindowText();
      page.EndDialog(platform::IDOK);
    });
    driver().PressKey(Qt::Key_Return);
  });
  EXPECT_EQ(card, u"Japan");
}

TEST_F(FindList, EscapeClosesTheFindListAndOpensNothing) {
  TypeOnHome("humidex", [&](FindScreen& find) {
    EXPECT_EQ(test::ListRowTexts(*find.List(res::kControlList), 9), (std::vector<std::u16string>{u"Humidex (Calculations)"}));
    driver().PressKey(Qt::Key_Escape);
  });
  EXPECT_EQ(driver().PendingModals(), 0);
  EXPECT_EQ(&driver().Top(), home_.get());
  // The home screen's own keys still work: Enter opens its selected row.
  int opened = 0;
  driver().ExpectModal([&](platform::Page& page) {
    ++opened;
    page.EndDialog(platform::IDOK);
  });
  home_->List(res::kControlList)->SetSelection(6);
  driver().Focus(res::kControlList);
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(opened, 1);
}

// Down in the field chooses the next row; a text that finds nothing leaves Enter choosing
// nothing, and the list stays open.
TEST_F(FindList, DownMovesTheChoiceAndEnterOnNoMatchKeepsTheListOpen) {
  bool euroScreen = false;
  TypeOnHome("euro", [&](FindScreen& find) {
    const ListViewControl* list = find.List(res::kControlList);
    ASSERT_EQ(test::ListRowTexts(*list, 2), (std::vector<std::u16string>{u"Euro (EUR)", u"Euro fixed rate conversion (Calculations)"}));
    driver().PressKey(Qt::Key_Down);
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), driver().Control(FindScreen::kField)) << "the typing lost its field";
    driver().ExpectModal([&](platform::Page& page) {
      euroScreen = dynamic_cast<currency::EuroScreen*>(&page) != nullptr;
      page.EndDialog(platform::IDCANCEL);
    });
    driver().PressKey(Qt::Key_Return);
  });
  EXPECT_TRUE(euroScreen) << "Enter opened another screen than the selected row's";

  TypeOnHome("zzzz", [&](FindScreen& find) {
    EXPECT_EQ(find.List(res::kControlList)->ItemCount(), 0);
    driver().PressKey(Qt::Key_Return);
    EXPECT_EQ(&driver().Top(), &find);
    driver().PressKey(Qt::Key_Escape);
  });
}

// The home screen's own rows are found too, those another list holds once, from that list.
TEST_F(FindList, TheHomeScreensRowsAreFoundOnce) {
  bool options = false;
  TypeOnHome("opt", [&](FindScreen& find) {
    EXPECT_EQ(test::ListRowTexts(*find.List(res::kControlList), 1), (std::vector<std::u16string>{u"Options"}));
    driver().ExpectModal([&](platform::Page& page) {
      options = dynamic_cast<OptionsScreen*>(&page) != nullptr;
      page.EndDialog(platform::IDCANCEL);
    });
    driver().PressKey(Qt::Key_Return);
  });
  EXPECT_TRUE(options);
  TypeOnHome("tip calc", [&](FindScreen& find) {
    EXPECT_EQ(test::ListRowTexts(*find.List(res::kControlList), 9), (std::vector<std::u16string>{u"Tip calculator (Calculations)"}));
    driver().PressKey(Qt::Key_Escape);
  });
}

template <class Screen>
bool Is(platform::Page& page) {
  return dynamic_cast<Screen*>(&page) != nullptr;
}

// A row of a reference table chosen in the find list opens its table on the row's sheet or
// group (the combo box's text; none on a table of one list) with the row selected and in view.
// The care labels' and the socket gallery's rows are pictures: their text is the picture's; a
// section found stands for its first row.
TEST_F(FindList, ReferenceRowsOpenTheirTableOnTheRow) {
  struct Case {
    QString typed;
    std::u16string match;
    bool (*opens)(platform::Page&);
    std::u16string section;
    std::u16string selected;
  };
  const Case cases[] = {
      {"ontario", u"Ontario (Sales tax/VAT rates)", &Is<refs::SalesTaxScreen>, u"Canada", u"Ontario"},
      {"toronto", u"Toronto, Ontario (City area codes)", &Is<refs::CityAreaCodesScreen>, u"Ontario", u"Toronto"},
      {"teaspoon", u"Teaspoon, Fluid Measures (US) (Cooking units)", &Is<refs::TableSheetScreen>, u"Fluid Measures (US)",
       u"Teaspoon"},
      {"silver", u"25th (Wedding anniversary gifts)", &Is<refs::AnniversariesScreen>, u"", u"25th"},
      {"line dry in the shade", u"Line dry in the shade (Clothing care labels)", &Is<refs::CareLabelsScreen>, u"Drying",
       u"Line dry in the shade"},
      {"men shoe", u"Men Shoe Sizes (Clothing sizes)", &Is<refs::ClothingSizesScreen>, u"Men Shoe Sizes", u"6"},
      {"japan", u"Japan (Worldwide emergency numbers)", &Is<refs::EmergencyNumbersScreen>, u"Japan", u"Nationwide"},
      {"japan", u"Japan (HDTV systems and DVD regions)", &Is<refs::TableSheetScreen>,
       u"DVD Region Codes", u"Japan"},
      {"zimbabwe", u"Zimbabwe (International dialing codes)", &Is<refs::DialingCodesScreen>, u"", u"Zimbabwe"},
      {"quattuordec", u"quattuordecillion (Names of large numbers)", &Is<refs::LargeNumbersScreen>, u"",
       u"quattuordecillion"},
      {"germany", u"Germany (World voltages and sockets)", &Is<refs::VoltagesScreen>, u"World Voltage & Socket Reference",
       u"Germany"},
      {"type g", u"Type G (World voltages and sockets)", &Is<refs::VoltagesScreen>, u"Socket Reference", u"Type G"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::ToQString(c.match).toStdString());
    bool opened = false;
    TypeOnHome(c.typed, [&](FindScreen& find) {
      SelectMatch(find, c.match);
      driver().ExpectModal([&](platform::Page& page) {
        opened = true;
        EXPECT_TRUE(c.opens(page)) << "another screen opened";
        auto& screen = static_cast<refs::ReferenceScreen&>(page);
        const platform::ComboControl* sections = screen.Combo(refs::kControlCombo);
        EXPECT_EQ(sections ? sections->ItemText(sections->SelectedIndex()) : u"", c.section);
        auto* voltages = dynamic_cast<refs::VoltagesScreen*>(&page);
        const bool gallery = voltages && voltages->SocketList()->isVisible();
        const ListViewControl* list = gallery ? voltages->SocketList() : screen.ListView();
        const int row = list->SelectedIndex();
        ASSERT_GE(row, 0) << "no row selected";
        auto* labels = dynamic_cast<refs::CareLabelsScreen*>(&page);
        const std::u16string name = labels    ? std::u16string(labels->RowEntry(row)->text)
                                    : gallery ? std::u16string(refs::SocketEntry(list->ItemData(row))->text)
                                              : list->ItemText(row, 0);
        EXPECT_EQ(name, c.selected);
        EXPECT_TRUE(list->IsRowVisible(row)) << "row " << row << " out of view";
        page.EndDialog(platform::IDOK);
      });
      driver().PressKey(Qt::Key_Return);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(&driver().Top(), home_.get());
  }
}

// A country, a screen or a reference row chosen stands first among the matches of its rank the
// next time, after a restart too; a malformed stored list is ignored and replaced at the next
// choice.
TEST_F(FindList, ChosenRowsAndScreensAreRecentChoices) {
  auto choose = [&](const QString& typed, std::u16string_view label) {
    TypeOnHome(typed, [&](FindScreen& find) {
      SelectMatch(find, label);
      driver().ExpectModal([&](platform::Page& page) { page.EndDialog(platform::IDOK); });
      driver().PressKey(Qt::Key_Return);
    });
  };
  Settings().RecentFinds = u"country:Japan;;";  // malformed: read as no choices
  EXPECT_EQ(FirstRows("japan", 2), (std::vector<std::u16string>{u"Japan (Country card)", u"Japan (Country/Region codes)"}));
  choose("japan", u"Japan (International dialing codes)");
  choose("humid", u"Humidex (Calculations)");
  EXPECT_EQ(Settings().RecentFinds, u"calculator:Humidex;row:International dialing codes::Japan");
  Settings() = SettingsStore{};
  LoadSettings();
  EXPECT_EQ(FirstRows("japan", 2),
            (std::vector<std::u16string>{u"Japan (International dialing codes)", u"Japan (Country card)"}));
  // Never over a better match: "hum" is the start of Humidex's name only.
  EXPECT_EQ(FirstRows("hum", 1), (std::vector<std::u16string>{u"Humidex (Calculations)"}));
}

// The units of the recent pairs lead the matches of their rank; favourites lead every match.
TEST_F(FindList, RecentPairsAndFavouritesComeFirst) {
  EXPECT_EQ(FirstRows("mi", 2), (std::vector<std::u16string>{u"miles (Length)", u"mi (Astronomical)"}));
  Settings().RecentPairs = u"12:2:1";  // Astronomical: mi → km
  EXPECT_EQ(FirstRows("mi", 2), (std::vector<std::u16string>{u"mi (Astronomical)", u"miles (Length)"}));
  Settings().FavouriteSources = u"DOP";  // "Dominican Peso": "mi" only inside a word
  EXPECT_EQ(FirstRows("mi", 2), (std::vector<std::u16string>{u"Dominican Peso (DOP)", u"mi (Astronomical)"}));
}

}  // namespace
}  // namespace mx
