#include "FrameTest.h"
#include "ScreenFixture.h"
#include "TestEnvironment.h"

#include "screenparts/OptionsScreen.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MessageLoop.h"
#include "app/screens/AboutScreen.h"
#include "app/screens/HomeScreen.h"
#include "platform/core/FileRegistry.h"
#include "platform/core/MemoryRegistry.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/Text.h"
#include "screenparts/SharedIds.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>

namespace mx {
namespace {

using test::ScreenTest;

class Options : public ScreenTest {};

TEST_F(Options, ShowsTheStoredChoicesAndDoneStoresWhatItShows) {
  Settings().DeciSize = 2;
  Settings().GroupDigits = false;
  OptionsScreen screen;
  driver().Open(screen);
  platform::ComboControl* places = screen.Combo(OptionsScreen::kDecimalPlaces);
  platform::CheckBoxControl* grouping = screen.CheckBox(OptionsScreen::kDigitGrouping);
  ASSERT_NE(places, nullptr);
  ASSERT_NE(grouping, nullptr);
  ASSERT_EQ(places->Count(), 5);
  EXPECT_EQ(places->ItemText(0), u"(Unlimited)");
  EXPECT_EQ(places->ItemText(4), u"8");
  EXPECT_EQ(places->SelectedIndex(), 2);
  EXPECT_EQ(places->Text(), u"4");
  EXPECT_FALSE(grouping->IsChecked());
  EXPECT_TRUE(screen.HasOkButton());

  places->SetSelectedIndex(0);
  grouping->SetChecked(true);
  screen.SendCommand(platform::IDOK);
  EXPECT_TRUE(screen.HasEnded());
  EXPECT_EQ(Settings().DeciSize, 0);
  EXPECT_TRUE(Settings().GroupDigits);
  screen.Close();

  // The frame's close writes them to the registry.
  MessageLoop loop;
  MainFrame frame(loop);
  frame.SendMessage(platform::WM_CLOSE);
  EXPECT_TRUE(frame.IsDestroyed());
  EXPECT_EQ(StoredDword(u"DeciSize"), 0u);
  EXPECT_EQ(StoredDword(u"GroupDigits"), 1u);
}

TEST_F(Options, AStoredValueOutsideTheChoicesStaysUnlessTheUserPicksOne) {
  Settings().DeciSize = 7;
  {
    OptionsScreen screen;
    driver().Open(screen);
    EXPECT_EQ(screen.Combo(OptionsScreen::kDecimalPlaces)->SelectedIndex(), -1);
    screen.SendCommand(platform::IDOK);
    EXPECT_EQ(Settings().DeciSize, 7);
    screen.Close();
  }
  {
    OptionsScreen screen;
    driver().Open(screen);
    screen.Combo(OptionsScreen::kDecimalPlaces)->SetSelectedIndex(3);
    screen.SendCommand(platform::IDCANCEL);  // there is no cancel: leaving keeps what is shown
    EXPECT_EQ(Settings().DeciSize, 3);
    screen.Close();
  }
}

TEST_F(Options, HeadingIsBoldAndHelpOpensItsAnchor) {
  OptionsScreen screen;
  driver().Open(screen);
  platform::ControlColors colors;
  platform::Message request{.code = platform::WM_CTLCOLORSTATIC, .id = OptionsScreen::kHeading,
                            .data = &colors};
  screen.SendMessage(request);
  EXPECT_TRUE(colors.font.bold());
  platform::ControlColors other;
  platform::Message otherRequest{.code = platform::WM_CTLCOLORSTATIC, .id = -1, .data = &other};
  screen.SendMessage(otherRequest);
  EXPECT_FALSE(other.font.bold());

  const std::filesystem::path folder = test::TemporaryHome() / "program";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Mensurix.htm") << "<html></html>";
  driver().folders.programFolder = folder;
  driver().PressKey(Qt::Key_F1);
  const std::vector<std::u16string>& opened = driver().shellOpener.opened;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(opened[0]).endsWith(QStringLiteral("Mensurix.htm#options")));
  screen.Close();
}

// The focus shows from the start, not only once the keys have moved it: the check box that has
// it at opening looks different from the same box without it.
TEST_F(Options, TheFocusShowsWhereItIs) {
  OptionsScreen screen;
  driver().Open(screen);
  QWidget* box = screen.Item(OptionsScreen::kDigitGrouping);
  ASSERT_EQ(QApplication::focusWidget(), box);
  const QImage focused = box->grab().toImage();
  screen.FocusItem(OptionsScreen::kDecimalPlaces);
  const QImage unfocused = box->grab().toImage();
  EXPECT_NE(focused, unfocused);
  screen.Close();
}

TEST_F(Options, AboutShowsNameAndVersionUnderItsTitleBand) {
  AboutScreen screen;
  driver().Open(screen);
  EXPECT_EQ(screen.WindowText(), u"About");
  EXPECT_EQ(screen.ItemText(AboutScreen::kProgramName), u"Mensurix");
  bool version = false;
  for (QWidget* item : screen.Items()) {
    if (auto* label = dynamic_cast<platform::LabelControl*>(item); label && label->Text() == u"4.20.193.4") {
      version = true;
      EXPECT_GE(label->geometry().top(), screen.TitleBandHeight());
    }
  }
  EXPECT_TRUE(version);
  screen.SendCommand(platform::IDM_SHAREDDONE);
  EXPECT_TRUE(screen.HasEnded());
  screen.Close();
}

// The whole run of the frame: creation, the home screen, the close and the loop's end.
class Frame : public test::FrameTest {
 protected:
  // The one message a run shows with its settings in that registry, its home screen left at once;
  // empty when it shows another number of them.
  QString OnlyMessageOfARunOn(platform::Registry& registry) {
    platform::ScopedCoreServices real({.registry = &registry});
    driver().messageBoxes.Answer(platform::IDOK);
    driver().ExpectModal([](platform::Page& home) {
      QTimer::singleShot(100, &home, [&home] { home.EndDialog(platform::IDOK); });
    });
    EXPECT_EQ(RunFrame(), 1);
    const auto& shown = driver().messageBoxes.shown;
    EXPECT_EQ(shown.size(), 1u);
    return shown.size() == 1 ? platform::ToQString(shown[0].text) : QString();
  }
};

TEST_F(Frame, ClosingTheHomeScreenEndsTheProgramSavingTheSettings) {
  driver().ExpectModal([this](platform::Page& page) {
    EXPECT_NE(dynamic_cast<HomeScreen*>(&page), nullptr);
    EXPECT_EQ(StoredDword(u"DeciSize"), std::nullopt) << "saved before the end";
    Settings().DeciSize = 4;
    driver().PressOk();
  });
  const int writesBefore = driver().registry.userHiveWrites;
  EXPECT_EQ(RunFrame(), 1);
  EXPECT_EQ(driver().PendingModals(), 0);
  EXPECT_EQ(StoredDword(u"DeciSize"), 4u);
  EXPECT_EQ(driver().registry.userHiveWrites - writesBefore, 1)
      << "the window's placement and the settings in one write of the hive";
}

// The exit of a run that leaves everything as a start without settings has it writes what the
// next start makes again (a first run on disk then waits for no disk sync); a changed setting, a
// turned window or a chosen density is written as lasting.
TEST_F(Frame, OnlyAnExitThatChangedNothingIsMarkedAsMadeAgain) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool remade;
  };
  const Case cases[] = {
      {"nothing changed", [] {}, true},
      {"a setting", [] { Settings().DeciSize = 4; }, false},
      {"the window turned", [this] { driver().device().Turn(); }, false},
      {"a density chosen",
       [this] { driver().PressKey(Qt::Key_Plus, Qt::ControlModifier); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeDriver();
    Settings() = SettingsStore{};
    driver().ExpectModal([&](platform::Page&) {
      c.change();
      driver().PressOk();
    });
    EXPECT_EQ(RunFrame(), 1);
    EXPECT_EQ(driver().registry.userHiveWritesRemade, std::vector<bool>{c.remade});
  }
}

TEST_F(Frame, CtrlQEndsTheProgramFromAnyScreen) {
  driver().ExpectModal([this](platform::Page&) {
    QTimer::singleShot(0, [this] { driver().TapRow(res::kControlList, 7); });
  });
  driver().ExpectModal([this](platform::Page& about) {
    EXPECT_NE(dynamic_cast<AboutScreen*>(&about), nullptr);
    Settings().GroupDigits = true;
    driver().PressKey(Qt::Key_Q, Qt::ControlModifier);
  });
  EXPECT_EQ(RunFrame(), 1);
  EXPECT_EQ(driver().PendingModals(), 0);
  EXPECT_EQ(StoredDword(u"GroupDigits"), 1u);
}

// Options keeps what it shows however the program ends while it is open: by the exit key, the
// window, the installer, or a signal (logging out, Ctrl+C in a terminal, the terminal closed).
TEST_F(Frame, OptionsAreStoredWhenTheProgramEndsWhileTheyAreOpen) {
  struct Ending {
    const char* name;
    std::function<void()> end;
  };
  const Ending endings[] = {
      {"Ctrl+Q", [this] { driver().PressKey(Qt::Key_Q, Qt::ControlModifier); }},
      {"the window's close button", [this] { driver().device().close(); }},
      {"the installer's close request", [this] { installer->Push(platform::InstanceRequestKind::Close); }},
      {"SIGTERM", [] { kill(getpid(), SIGTERM); }},
      {"SIGINT", [] { kill(getpid(), SIGINT); }},
      {"SIGHUP", [] { kill(getpid(), SIGHUP); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    MakeDriver();  // a first run each time
    auto owned = std::make_unique<platform::FakeInstanceChannel>();
    installer = owned.get();
    channel = std::move(owned);
    driver().ExpectModal([this](platform::Page&) {
      QTimer::singleShot(0, [this] { driver().TapRow(res::kControlList, 6); });
    });
    driver().ExpectModal([&](platform::Page& options) {
      ASSERT_NE(dynamic_cast<OptionsScreen*>(&options), nullptr);
      driver().ChooseComboRow(OptionsScreen::kDecimalPlaces, u"8");
      driver().Tap(OptionsScreen::kDigitGrouping);
      ending.end();
    });
    EXPECT_EQ(RunFrame(), 1);
    EXPECT_EQ(driver().PendingModals(), 0);
    EXPECT_EQ(StoredDword(u"DeciSize"), 4u);
    EXPECT_EQ(StoredDword(u"GroupDigits"), 1u);
  }
}

// A settings file that cannot be read: the first screen says so once, with where it was kept.
TEST_F(Frame, AnUnreadableSettingsFileIsSaidOnceOverTheHomeScreen) {
  const std::filesystem::path folder = test::TemporaryHome() / "unreadable";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "user.reg") << "this is not a hive";
  platform::FileRegistry registry(folder);
  platform::ScopedCoreServices real({.registry = &registry});
  driver().messageBoxes.Answer(platform::IDOK);
  driver().ExpectModal([this](platform::Page& home) {
    EXPECT_EQ(driver().messageBoxes.shown.size(), 1u) << "said over the home screen";
    home.EndDialog(platform::IDOK);
  });
  EXPECT_EQ(RunFrame(), 1);
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("user.reg.bad-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  ASSERT_EQ(driver().messageBoxes.shown.size(), 1u);
  EXPECT_EQ(platform::ToQString(driver().messageBoxes.shown[0].text),
            QStringLiteral("The settings file could not be read. It has been kept as\n%1\n\n"
                           "The default settings are in use for everything in it that could not be read.")
                .arg(QString::fromStdString(aside[0].string())));
}

// Settings that cannot be saved (here: a file stands where their folder should be) are said
// once, however often the saving fails.
TEST_F(Frame, SettingsThatCannotBeSavedAreSaidOnce) {
  const std::filesystem::path blocked = test::TemporaryHome() / "blocked";
  std::ofstream(blocked) << "a file, not a folder";
  platform::FileRegistry registry(blocked);
  EXPECT_EQ(OnlyMessageOfARunOn(registry),
            QStringLiteral("The settings cannot be saved to\n%1/user.reg\n\nThe system says: Not a directory. "
                           "Mensurix keeps them while it runs and tries again when they change; what is not saved by "
                           "the end is lost.")
                .arg(QString::fromStdString(blocked.string())));
}

// A settings file that cannot be read at all (a folder in its place; without rights to it, for a
// user who is not root) is said at the start with the system's reason and left as it is: the
// defaults are in use, and the end says why they could not be saved.
TEST_F(Frame, ASettingsFileThatCannotBeReadIsSaidWithItsReasonAndLeftAsItIs) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    QString reason;
  };
  std::vector<Case> cases = {{"a folder", [](const std::filesystem::path& file) {
                                std::filesystem::create_directories(file);
                                std::ofstream(file / "kept") << "mine";
                              }, QStringLiteral("Is a directory")}};
  if (geteuid() != 0) {
    cases.push_back({"no rights", [](const std::filesystem::path& file) {
                       std::ofstream(file) << "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Mensurix]\n\"DeciSize\"=dword:00000005\n";
                       std::filesystem::permissions(file, std::filesystem::perms::none);
                     }, QStringLiteral("Permission denied")});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path folder = test::TemporaryHome() / "notread";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "user.reg";
    c.make(file);
    {
      platform::FileRegistry registry(folder);
      platform::ScopedCoreServices real({.registry = &registry});
      driver().messageBoxes.shown.clear();
      driver().messageBoxes.Answer(platform::IDOK);
      driver().messageBoxes.Answer(platform::IDOK);
      driver().ExpectModal([this](platform::Page& home) {
        EXPECT_EQ(driver().messageBoxes.shown.size(), 1u) << "said over the home screen";
        home.EndDialog(platform::IDOK);
      });
      EXPECT_EQ(RunFrame(), 1);
      EXPECT_EQ(Settings().DeciSize, 2) << "the defaults";
    }
    const QString where = QString::fromStdString(file.string());
    ASSERT_EQ(driver().messageBoxes.shown.size(), 2u);
    EXPECT_EQ(platform::ToQString(driver().messageBoxes.shown[0].text),
              QStringLiteral("The settings file\n%1\ncannot be read: %2.\n\nMensurix uses the default settings and "
                             "leaves the file as it is.")
                  .arg(where, c.reason));
    EXPECT_EQ(platform::ToQString(driver().messageBoxes.shown[1].text),
              QStringLiteral("The settings cannot be saved to\n%1\n\nThe file cannot be read (%2), and Mensurix does "
                             "not write over a file it could not read. Mensurix keeps them while it runs and tries "
                             "again when they change; what is not saved by the end is lost.")
                  .arg(where, c.reason));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"user.reg", "user.reg.lock"})) << "nothing moved aside or written";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
}

// A registry whose every store is refused: the hive would be larger than its file may be.
class FullRegistry : public platform::MemoryRegistry {
 public:
  bool UnstoredChangesTooLarge(platform::Hive hive) const override { return HasUnstoredChanges(hive); }
  std::filesystem::path HiveFilePath(platform::Hive) const override { return folder / "user.reg"; }
  std::filesystem::path folder = test::TemporaryHome() / "full";

 protected:
  bool Persist(platform::Hive, const std::vector<platform::RegChange>&) override { return false; }
};

// Settings that would make their file larger than a settings file may be are said to be so.
TEST_F(Frame, SettingsTooLargeForTheirFileSayWhy) {
  FullRegistry registry;
  const std::filesystem::path folder = registry.folder;
  EXPECT_EQ(OnlyMessageOfARunOn(registry),
            QStringLiteral("The settings cannot be saved to\n%1/user.reg\n\nThey would make it larger than a settings "
                           "file may be (16 MB). Mensurix keeps them while it runs and tries again when they change; "
                           "what is not saved by the end is lost.")
                .arg(QString::fromStdString(folder.string())));
}

TEST_F(Frame, HelpFromTheHomeScreenOpensItsSectionAndEscapeLeavesItOpen) {
  const std::filesystem::path folder = test::TemporaryHome() / "program";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Mensurix.htm") << "<html></html>";
  driver().folders.programFolder = folder;

  driver().ExpectModal([this](platform::Page& home) {
    driver().PressKey(Qt::Key_F1);
    driver().PressKey(Qt::Key_Escape);
    EXPECT_FALSE(home.HasEnded()) << "Escape on the home screen ended the program";
    home.EndDialog(platform::IDOK);
  });
  EXPECT_EQ(RunFrame(), 1);
  const std::vector<std::u16string>& opened = driver().shellOpener.opened;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(opened[0]).endsWith(QStringLiteral("Mensurix.htm#home")))
      << platform::ToQString(opened[0]).toStdString();
}

}  // namespace
}  // namespace mx
