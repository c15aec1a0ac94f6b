#include "ScreenDriver.h"
#include "ScreenReaderLog.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/MenuBar.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <optional>

#include <string>
#include <vector>

namespace mx::platform {
namespace {

using K = res::ControlKind;

// A page of one template that answers IDOK by noting it, and logs its commands.
class PlainPage : public Page {
 public:
  explicit PlainPage(const res::DialogTemplate& dialog) : Page(dialog) {}
  std::vector<int> commands;
  MX_MESSAGE_MAP(PlainPage, Page)
  void OnInit(Message&) { ShowFullScreen(true); }
  bool Log(Message& m) {
    if (m.code == WM_COMMAND) commands.push_back(m.id);
    return m.code == WM_COMMAND && m.id == IDOK;
  }
};

std::span<const MessageEntry<PlainPage>> PlainPage::Messages() {
  static constexpr MessageEntry<PlainPage> kMessages[] = {
      Chain(&PlainPage::Log),
      OnMessage(WM_INITDIALOG, &PlainPage::OnInit),
  };
  return kMessages;
}

// A page whose commands write what a calculator would: 40 its results, 41 the focused field (as
// a keypad key does), 42 empties the results, 43 posts 40.
class ResultPage : public Page {
 public:
  explicit ResultPage(const res::DialogTemplate& dialog) : Page(dialog) {}
  MX_MESSAGE_MAP(ResultPage, Page)
  bool Write(Message& m) {
    if (m.code != WM_COMMAND) return false;
    if (m.id == 40 || m.id == 24) {
      SetItemText(22, u"12.50");
      SetItemText(23, u"22.9");
    } else if (m.id == 41) {
      SetItemText(21, u"7");
    } else if (m.id == 42) {
      SetItemText(22, u"");
      SetItemText(23, u"");
    } else if (m.id == 43) {
      PostCommand(40);
    }
    return true;
  }
};

std::span<const MessageEntry<ResultPage>> ResultPage::Messages() {
  static constexpr MessageEntry<ResultPage> kMessages[] = {Chain(&ResultPage::Write)};
  return kMessages;
}

QAccessibleInterface& Accessible(QWidget* widget) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(found, nullptr);
  return *found;
}

QString LabelledBy(QWidget* control) {
  const auto labels = Accessible(control).relations(QAccessible::Label);
  return labels.empty() ? QString() : labels.front().first->text(QAccessible::Name);
}

// A nameless control of each kind a user acts on is found, by kind and id; one hidden or
// disabled is not, nor one named by its text or the label before it.
TEST(Accessibility, EveryControlAUserActsOnHasAName) {
  static constexpr res::ControlTemplate kNamed[] = {
      {20, K::ComboDropDownList, 2, 2, 60, 60, u""},  // opens the page: named by its title
      {-1, K::Label, 2, 20, 40, 8, u"Amount:"},
      {21, K::Edit, 44, 20, 60, 13, u""},
      {22, K::ComboDropDownList, 106, 20, 50, 60, u""},  // shares the amount's label
      {23, K::OwnerDrawButton, 2, 40, 40, 16, u"Convert"},
      {24, K::OwnerDrawButton, 44, 40, 20, 16, u"", res::kHidden},
      {25, K::OwnerDrawButton, 66, 40, 20, 16, u"", res::kDisabled},
      {26, K::CheckBox, 2, 60, 80, 10, u"Before tax"},
      {27, K::ListView, 2, 80, 150, 60, u""},  // named by the page's title
  };
  const struct {
    res::ControlTemplate planted;
    std::string reported;
  } kPlanted[] = {
      {{30, K::OwnerDrawButton, 2, 140, 20, 16, u""}, "Button (mx::platform::ButtonControl, id 30) has no name"},
      {{31, K::PushButton, 2, 140, 20, 12, u""}, "Button (mx::platform::ButtonControl, id 31) has no name"},
      {{32, K::Edit, 2, 140, 60, 13, u""}, "EditableText (mx::platform::EditControl, id 32) has no name"},
      {{33, K::ComboDropDown, 2, 140, 60, 60, u""}, "ComboBox (mx::platform::ComboControl, id 33) has no name"},
      {{34, K::CheckBox, 2, 140, 60, 10, u""}, "CheckBox (QCheckBox, id 34) has no name"},
  };
  {
    test::ScreenDriver driver;
    const res::DialogTemplate dialog{950, u"Named", u"Tahoma", 8, 160, 161, kNamed};
    PlainPage page(dialog);
    driver.Open(page);
    EXPECT_EQ(UnnamedControls(driver.device()), std::vector<std::string>{});
  }
  for (const auto& [planted, reported] : kPlanted) {
    test::ScreenDriver driver;
    std::vector<res::ControlTemplate> rows(std::begin(kNamed), std::end(kNamed));
    rows.push_back(planted);
    const res::DialogTemplate dialog{950, u"Planted", u"Tahoma", 8, 160, 161, rows};
    PlainPage page(dialog);
    driver.Open(page);
    EXPECT_EQ(UnnamedControls(driver.device()), std::vector<std::string>{reported}) << reported;
  }
}

// What a screen reader reads for each: a field its label, a combo box through its label (its own
// name is its value), a list as given, a button its spoken name in place of its face.
TEST(Accessibility, ControlsAreReadByTheLabelsOfTheirTemplate) {
  static constexpr res::ControlTemplate kRows[] = {
      {-1, K::Label, 2, 2, 40, 8, u"Wind &Speed:"},
      {10, K::Edit, 44, 2, 60, 13, u""},
      {11, K::ComboDropDownList, 106, 2, 50, 60, u""},
      {-1, K::Label, 2, 20, 40, 8, u"Sheet:"},
      {12, K::ListView, 2, 30, 150, 60, u""},
      {13, K::ListView, 2, 92, 150, 40, u""},
      {14, K::OwnerDrawButton, 2, 134, 20, 16, u"<-"},
      {15, K::PushButton, 24, 134, 20, 16, u""},
  };
  const res::DialogTemplate dialog{951, u"Windchill", u"Tahoma", 8, 160, 161, kRows};
  test::ScreenDriver driver;
  PlainPage page(dialog);
  driver.Open(page);
  EXPECT_EQ(Accessible(page.Items()[0]).role(), QAccessible::StaticText);
  EXPECT_EQ(Accessible(page.Items()[0]).text(QAccessible::Name), QStringLiteral("Wind Speed:"));
  EXPECT_EQ(Accessible(page.Edit(10)).text(QAccessible::Name), QStringLiteral("Wind Speed:"));
  EXPECT_EQ(LabelledBy(page.Combo(11)), QStringLiteral("Wind Speed:"));
  EXPECT_EQ(Accessible(page.List(12)).text(QAccessible::Name), QStringLiteral("Sheet:"));
  EXPECT_EQ(Accessible(page.List(13)).text(QAccessible::Name), QStringLiteral("Windchill"));
  page.SetWindowText(u"Humidex");
  EXPECT_EQ(Accessible(page.List(13)).text(QAccessible::Name), QStringLiteral("Humidex"));

  EXPECT_EQ(Accessible(page.Button(14)).text(QAccessible::Name), QStringLiteral("<-"));
  page.Button(14)->SetSpokenName(u"Backspace");
  EXPECT_EQ(Accessible(page.Button(14)).text(QAccessible::Name), QStringLiteral("Backspace"));
  page.Button(15)->SetText(u"CAD");
  EXPECT_EQ(Accessible(page.Button(15)).text(QAccessible::Name), QStringLiteral("CAD"));
  SetSpokenName(*page.Combo(11), QStringLiteral("Wind speed unit"));
  SetSpokenName(*page.Combo(11), QStringLiteral("Unit"));  // named again: one name, the last
  EXPECT_EQ(LabelledBy(page.Combo(11)), QStringLiteral("Unit"));
  EXPECT_EQ(Accessible(page.Combo(11)).relations(QAccessible::Label).size(), 1);
}

// What a command changed is said at once, wherever the focus is: each field by its name, a label
// by the label before it; not the focused field's own change (heard from it), nor results
// emptied or written again unchanged.
TEST(Accessibility, ACommandSaysTheResultsItChanged) {
  static constexpr res::ControlTemplate kRows[] = {
      {-1, K::Label, 2, 2, 40, 8, u"Amount:"},
      {21, K::Edit, 44, 2, 60, 13, u""},
      {-1, K::Label, 2, 20, 40, 8, u"Total:"},
      {22, K::Edit, 44, 20, 60, 13, u"", res::kReadOnly},
      {-1, K::Label, 2, 40, 40, 8, u"BMI:"},
      {23, K::Label, 44, 40, 40, 8, u"0"},
      {24, K::OwnerDrawButton, 2, 60, 60, 16, u"Calculate"},
  };
  const res::DialogTemplate dialog{956, u"Results", u"Tahoma", 8, 160, 161, kRows};
  test::ScreenReaderLog reader;
  test::ScreenDriver driver;
  ResultPage page(dialog);
  driver.Open(page);
  driver.Tap(24);
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"Total: 12.50, BMI: 22.9"});
  page.SendCommand(40);
  page.FocusItem(21);
  page.SendCommand(41);
  page.SendCommand(42);
  EXPECT_EQ(reader.Take(), std::vector<std::string>{});
  page.SendCommand(43);
  driver.Pump();
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"Total: 12.50, BMI: 22.9"});
}

// While a screen reader listens a result is a Tab stop as a field is; the page still opens on the
// field the user types into.
TEST(Accessibility, AResultIsATabStopWhileAScreenReaderListens) {
  static constexpr res::ControlTemplate kRows[] = {
      {22, K::Edit, 44, 2, 60, 13, u"", res::kReadOnly},
      {21, K::Edit, 44, 20, 60, 13, u""},
  };
  const res::DialogTemplate dialog{957, u"Results", u"Tahoma", 8, 160, 161, kRows};
  for (const bool listening : {false, true}) {
    std::optional<test::ScreenReaderLog> reader;
    if (listening) reader.emplace();
    test::ScreenDriver driver;
    PlainPage page(dialog);
    driver.Open(page);
    EXPECT_TRUE(page.Edit(21)->hasFocus()) << listening;
    EXPECT_EQ(bool(page.Edit(22)->focusPolicy() & Qt::TabFocus), listening);
  }
}

// The offscreen platform has no screen reader to tell of changes: these tests read what one would
// read after them; the events themselves were heard on the desktop's accessibility bus.
TEST(Accessibility, TheWindowIsNamedByTheScreenShown) {
  constexpr res::DialogTemplate kBelow{952, u"References", u"Tahoma", 8, 160, 161, {}};
  constexpr res::DialogTemplate kAbove{953, u"Find Area Code", u"Tahoma", 8, 160, 161, {}};
  test::ScreenDriver driver;
  PlainPage below(kBelow);
  driver.Open(below);
  QAccessibleInterface& window = Accessible(&driver.device());
  EXPECT_EQ(window.role(), QAccessible::Window);
  EXPECT_EQ(window.text(QAccessible::Name), QStringLiteral("References"));
  {
    PlainPage above(kAbove);
    driver.Open(above);
    EXPECT_EQ(window.text(QAccessible::Name), QStringLiteral("Find Area Code"));
    EXPECT_EQ(Accessible(&above).role(), QAccessible::Pane);
    EXPECT_EQ(Accessible(&above).text(QAccessible::Name), QStringLiteral("Find Area Code"));
    above.Close();
  }
  EXPECT_EQ(window.text(QAccessible::Name), QStringLiteral("References"));
}

// The title bar: the title as static text, then "OK", a button whose press is a tap on "ok".
TEST(Accessibility, TheTitleBarReadsTheTitleAndItsOkPressesOk) {
  constexpr res::DialogTemplate kDialog{954, u"Options", u"Tahoma", 8, 160, 161, {}};
  test::ScreenDriver driver;
  PlainPage page(kDialog);
  driver.Open(page);
  QAccessibleInterface& bar = Accessible(driver.device().NavigationBar());
  ASSERT_EQ(bar.childCount(), 2);
  EXPECT_EQ(bar.child(0)->role(), QAccessible::StaticText);
  EXPECT_EQ(bar.child(0)->text(QAccessible::Name), QStringLiteral("Options"));
  QAccessibleInterface* ok = bar.child(1);
  EXPECT_EQ(ok->role(), QAccessible::Button);
  EXPECT_EQ(ok->text(QAccessible::Name), QStringLiteral("OK"));
  EXPECT_EQ(bar.indexOfChild(ok), 1);
  EXPECT_EQ(ok->parent(), &bar);
  ASSERT_NE(ok->actionInterface(), nullptr);
  ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  driver.Pump();
  EXPECT_EQ(page.commands, std::vector<int>{IDOK});
}

// Soft keys: buttons (a drop-down a menu button) named by their text or tooltip, described by
// their key, disabled as their command is.
TEST(Accessibility, SoftKeysAreButtonsWithTheirKeysAndStates) {
  static constexpr res::MenuItem kItems[] = {{40026, u"Options..."}};
  static constexpr res::PopupMenu kPopups[] = {{u"Menu", kItems}};
  static constexpr res::Menu kMenu{128, kPopups};
  static constexpr res::MenuBarButton kButtons[] = {
      {.stringId = 0, .command = 40040, .popupIndex = -1, .imageIndex = -1, .startsDisabled = true},
      {.stringId = 0, .command = 40081, .popupIndex = -1, .imageIndex = 0},
      {.stringId = 0, .command = 0, .popupIndex = 0, .imageIndex = -1},
  };
  static constexpr res::MenuBar kBar{128, 128, kButtons};
  constexpr res::DialogTemplate kDialog{955, u"Menus", u"Tahoma", 8, 160, 150, {}};
  test::ScreenDriver driver;
  PlainPage page(kDialog);
  driver.Open(page);
  MenuBar& bar = page.MakeMenuBar(kBar, &kMenu);
  bar.SetButtonText(0, u"&Unit");
  bar.SetButtonTooltip(1, u"Swap units");
  bar.SetButtonText(2, u"Menu");
  QAccessibleInterface& keys = Accessible(bar.Widget());
  ASSERT_EQ(keys.childCount(), 3);  // not the input-panel button, which does nothing
  const struct {
    QAccessible::Role role;
    const char* name;
    const char* key;
    bool disabled;
  } kExpected[] = {
      {QAccessible::Button, "Unit", "F9", true},
      {QAccessible::Button, "Swap units", "", false},
      {QAccessible::ButtonMenu, "Menu", "F10", false},
  };
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* key = keys.child(i);
    EXPECT_EQ(key->role(), kExpected[i].role) << i;
    EXPECT_EQ(key->text(QAccessible::Name), QString::fromUtf8(kExpected[i].name)) << i;
    EXPECT_EQ(key->text(QAccessible::Description), QString::fromUtf8(kExpected[i].key)) << i;
    EXPECT_EQ(key->state().disabled, kExpected[i].disabled) << i;
  }
  EXPECT_TRUE(keys.child(0)->actionInterface()->actionNames().isEmpty());

  bar.EnableCommand(40040, true);
  bar.SetButtonText(0, u"Length");
  EXPECT_EQ(keys.child(0)->text(QAccessible::Name), QStringLiteral("Length"));
  EXPECT_FALSE(keys.child(0)->state().disabled);
  keys.child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  driver.Pump();
  EXPECT_EQ(page.commands, std::vector<int>{40040});
}

}  // namespace
}  // namespace mx::platform
