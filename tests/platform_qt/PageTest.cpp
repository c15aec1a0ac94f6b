#include "ScreenDriver.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QtTest/qtestspontaneevent.h>

namespace mx::platform {
namespace {

using res::ControlKind;

// Positions are in dialog units, and the order of the rows is the stacking order, first on top.
// Field 102 spans x 28 to 128 and y 23 to 36, wholly inside button 1112 at x 26 to 153 and y 20 to
// 49, so it can be reached only because its row comes earlier.
constexpr res::ControlTemplate kControls[] = {
    {1051, ControlKind::Label, 2, 25, 22, 8, u"From:", res::kHidden},
    {102, ControlKind::Edit, 28, 23, 100, 13, u""},
    {1112, ControlKind::OwnerDrawButton, 26, 20, 127, 29, u""},
    {1083, ControlKind::Label, 2, 2, 81, 8, u"Display Options"},
    {101, ControlKind::PushButton, 93, 84, 60, 16, u"Convert"},
    {1015, ControlKind::CheckBox, 2, 60, 80, 14, u"Digit grouping", res::kDisabled},
    {1016, ControlKind::ComboDropDownList, 89, 33, 62, 71, u""},
    {-1, ControlKind::Label, 2, 100, 83, 21, u"(Except for monetary amounts)"},
};
constexpr res::DialogTemplate kDialog{900, u"Test screen", u"Tahoma", 8, 160, 113, kControls};

class TestPage : public Page {
 public:
  TestPage() : Page(kDialog) {}
  std::vector<std::string> log;
  QSize lastSize;
  // Starts outside the page, so a tap that never arrives cannot pass for one at the origin.
  QPoint lastTap{-1, -1};
  bool colorAsked = false;
  MX_MESSAGE_MAP(TestPage, Page)

  void OnInit(Message&) {
    log.push_back("init");
    ShowFullScreen(true);
  }
  // The width is in the low word of lParam and the height in the high word; taps pack x and y the
  // same way.
  void OnSize(Message& m) { lastSize = QSize(LowWord(m.lParam), HighWord(m.lParam)); }
  void OnTap(Message& m) { lastTap = QPoint(LowWord(m.lParam), HighWord(m.lParam)); }
  void OnColor(Message& m) {
    // The map row matches the message and not a control, so the id decides here; without this
    // test, any label's request would set colorAsked.
    if (m.id != 1083) return;
    colorAsked = true;
    m.Data<ControlColors>()->font.setBold(true);
  }
  void OnOk() {
    log.push_back("ok");
    EndDialog(IDOK);
  }
  // Leaves the page open, unlike OnOk, so a test can go on using it after Escape.
  void OnCancel() { log.push_back("cancel"); }
  void OnConvert() { log.push_back("convert"); }
};

std::span<const MessageEntry<TestPage>> TestPage::Messages() {
  static constexpr MessageEntry<TestPage> kMessages[] = {
      OnMessage(WM_INITDIALOG, &TestPage::OnInit),  OnMessage(WM_SIZE, &TestPage::OnSize),
      OnMessage(WM_LBUTTONUP, &TestPage::OnTap),    OnMessage(WM_CTLCOLORSTATIC, &TestPage::OnColor),
      OnCommand(IDOK, &TestPage::OnOk),             OnCommand(IDCANCEL, &TestPage::OnCancel),
      OnCommand(101, &TestPage::OnConvert),
  };
  return kMessages;
}

TEST(Page, ControlsComeFromTheTemplateWithTheirIds) {
  for (int dpi : {96, 192}) {
    // A new driver for each density, since the control positions and the font height both depend
    // on it.
    test::ScreenDriver driver({.dpi = dpi});
    TestPage page;
    driver.Open(page);
    EXPECT_EQ(page.log, (std::vector<std::string>{"init"}));
    ASSERT_NE(page.Edit(102), nullptr);
    EXPECT_EQ(page.Button(102), nullptr);  // the wrong kind is none
    EXPECT_EQ(page.Item(4711), nullptr);
    EXPECT_EQ(page.ItemRect(102), DialogRectToPixels(28, 23, 100, 13)) << dpi;
    EXPECT_TRUE(page.Button(1112)->IsOwnerDraw());
    EXPECT_FALSE(page.Label(1051)->isVisible());
    EXPECT_FALSE(page.CheckBox(1015)->isEnabled());
    EXPECT_EQ(page.ItemText(101), u"Convert");
    // Counts the label with id -1 too, although no id lookup can single it out.
    EXPECT_EQ(page.Items().size(), std::size(kControls));
    EXPECT_EQ(page.DialogFont().pixelSize(), FontPixelHeight(8, dpi));
    EXPECT_EQ(page.size(), driver.device().PageArea().size());
  }
}

TEST(Page, EarlierControlsLieOnTopOfLaterOnes) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  // The From field lies over its unit button, as in the unit screen's template.
  const QPoint inField = page.ItemRect(102).center();
  // childAt returns the topmost visible child, so it tells which of two overlapping controls would
  // get a tap.
  EXPECT_EQ(page.childAt(inField), page.Edit(102));
  const QRect button = page.ItemRect(1112);
  // Two pixels in from the button's lower left corner is clear of the field, whose bottom edge
  // lies 13 dialog units higher.
  EXPECT_EQ(page.childAt(QPoint(button.left() + 2, button.bottom() - 2)), page.Button(1112));
}

TEST(Page, TheNavigationBarShowsTheTitleAndOk) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  EXPECT_EQ(page.WindowText(), u"Test screen");
  EXPECT_TRUE(driver.device().IsOkShown());
  driver.PressOk();
  EXPECT_EQ(page.log.back(), "ok");
  EXPECT_TRUE(page.HasEnded());
  EXPECT_EQ(page.Result(), IDOK);
}

// The OK button reached by Tab (from the first control backwards): Escape and the other keys
// still act on the page, Space presses OK.
TEST(Page, TheOkButtonTakesTheKeyboard) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  driver.Focus(102);
  driver.PressKey(Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), driver.device().NavigationBar());
  driver.PressKey(Qt::Key_Escape);
  EXPECT_EQ(page.log.back(), "cancel");
  driver.PressKey(Qt::Key_Space);
  driver.Pump();
  EXPECT_EQ(page.log.back(), "ok");
  EXPECT_EQ(page.Result(), IDOK);
}

TEST(Page, KeysTapsAndResizeReachThePage) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  driver.PressKey(Qt::Key_Escape);
  EXPECT_EQ(page.log.back(), "cancel");
  driver.Tap(101);
  EXPECT_EQ(page.log.back(), "convert");

  driver.TapAt(QPoint(200, 250));
  EXPECT_EQ(page.lastTap, QPoint(200, 250));
  // A label without the notify style lets the tap through to the page.
  const QPoint onLabel = page.ItemRect(1083).center();
  driver.TapAt(onLabel);
  EXPECT_EQ(page.lastTap, onLabel);

  driver.Resize(QSize(320, 240));
  EXPECT_TRUE(driver.device().IsLandscape());
  // WM_SIZE carries the size of the page area and not of the whole window, so the height is less
  // than 240 while the width is the full 320.
  EXPECT_EQ(page.lastSize, driver.device().PageArea().size());
  EXPECT_EQ(page.lastSize.width(), 320);
}

TEST(Page, EnterSendsTheDefaultCommandOnlyWhenThePageHasOne) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  driver.Type(102, QStringLiteral("12"));
  driver.PressKey(Qt::Key_Return);
  // Typing sends the page edit notifications, but TestPage has no row for them, so "init" is still
  // the last entry.
  EXPECT_EQ(page.log.back(), "init") << "Enter sent a command without a default one";
  EXPECT_FALSE(page.HasEnded());

  page.SetDefaultCommand(101);
  driver.Focus(102);
  driver.PressKey(Qt::Key_Return);
  EXPECT_EQ(page.log.back(), "convert");
  // Qt reports the keypad's Enter as a key of its own, apart from Return, so both are tried.
  driver.PressKey(Qt::Key_Enter);
  EXPECT_EQ(page.log, (std::vector<std::string>{"init", "convert", "convert"}));
  EXPECT_EQ(page.ItemText(102), u"12");
}

// Every message a page gets, with the edit control it had at that moment.
class MessageLogPage : public Page {
 public:
  MessageLogPage() : Page(kDialog) {}
  struct Entry {
    MessageCode code;
    LParam lParam;
    QWidget* field;
  };
  std::vector<Entry> log;
  MX_MESSAGE_MAP(MessageLogPage, Page)
  bool Note(Message& m) {
    // The field is looked up at the moment of the message, which shows later whether the control
    // existed by then and whether it was the new one.
    log.push_back({m.code, m.lParam, Item(102)});
    return false;
  }
};

std::span<const MessageEntry<MessageLogPage>> MessageLogPage::Messages() {
  static constexpr MessageEntry<MessageLogPage> kMessages[] = {Chain(&MessageLogPage::Note)};
  return kMessages;
}

TEST(Page, OpenedAgainOnATurnedScreenItHearsNothingBeforeItsNewControlsAndItsSizeAfterWmInitDialog) {
  test::ScreenDriver driver;
  MessageLogPage page;
  driver.Open(page);
  page.Close();
  // Drops what the first opening and the closing logged. The turn below happens while the page is
  // off the screen, so anything it sent to the page would appear first in the new log.
  page.log.clear();
  driver.Resize(QSize(320, 240));
  driver.Open(page);
  // Only the new field's focus notification may come before WM_INITDIALOG.
  std::size_t init = 0;
  while (init < page.log.size() && page.log[init].code != WM_INITDIALOG) {
    EXPECT_EQ(page.log[init].code, WM_COMMAND);
    // Comparing pointers rules out both a missing field and one left from the first opening.
    EXPECT_EQ(page.log[init].field, page.Edit(102));
    ++init;
  }
  // Guards the two index accesses below: the log must hold WM_INITDIALOG and at least one message
  // after it.
  ASSERT_LT(init + 1, page.log.size());
  EXPECT_EQ(page.log[init].field, page.Edit(102));
  EXPECT_EQ(page.log[init + 1].code, WM_SIZE);
  // The window is 240 high and the page gets 188, so the bars take 52 pixels between them.
  EXPECT_EQ(page.log[init + 1].lParam, MakeLParam(320, 188));  // the page between the bars
}

// A page that colours its push button 101 and notes each time it hears that it ends.
class ColouredPage : public Page {
 public:
  ColouredPage() : Page(kDialog) {}
  std::vector<int> ends;
  MX_MESSAGE_MAP(ColouredPage, Page)
  void OnButtonColors(Message& m) {
    if (m.id != 101) {
      // Handing the request back as unhandled leaves the other buttons with their default colours.
      m.handled = false;
      return;
    }
    m.Data<ControlColors>()->background = QColor(58, 171, 60);
    m.Data<ControlColors>()->text = Qt::white;
  }

 protected:
  // Records the result code as well, so a test can see both how often the page ended and with
  // what.
  void Ending(int result) override { ends.push_back(result); }
};

std::span<const MessageEntry<ColouredPage>> ColouredPage::Messages() {
  static constexpr MessageEntry<ColouredPage> kMessages[] = {
      OnMessage(WM_CTLCOLORBTN, &ColouredPage::OnButtonColors),
  };
  return kMessages;
}

TEST(Page, APushButtonIsDrawnInTheColoursItsPageGives) {
  test::ScreenDriver driver;
  ColouredPage coloured;
  driver.Open(coloured);
  const QImage green = coloured.Button(101)->grab().toImage();
  // The sample is taken three pixels from the left edge at half height, away from the middle of
  // the button where the caption would disturb it.
  EXPECT_EQ(green.pixelColor(3, green.height() / 2), QColor(58, 171, 60));
  coloured.Close();

  TestPage plain;  // no answer: the desktop's style
  driver.Open(plain);
  const QImage styled = plain.Button(101)->grab().toImage();
  EXPECT_NE(styled.pixelColor(3, styled.height() / 2), QColor(58, 171, 60));
  plain.Close();
}

TEST(Page, APageHearsOnceThatItEndsHoweverItEnds) {
  test::ScreenDriver driver;
  ColouredPage page;
  driver.Open(page);
  page.EndDialog(IDOK);
  // The page has already ended, so this second call must neither notify it again nor replace the
  // first result.
  page.EndDialog(IDCANCEL);
  EXPECT_EQ(page.ends, (std::vector<int>{IDOK}));
  page.Close();

  driver.Open(page);  // opened again, it can end again: here as the device closes
  // Closing all pages ends this one with IDCANCEL, the second entry in the list.
  driver.device().CloseAll();
  EXPECT_EQ(page.ends, (std::vector<int>{IDOK, IDCANCEL}));
  page.Close();

  ColouredPage closed;  // taken off without ending, as the render tool does
  closed.Open();
  // Close without EndDialog takes the page off the screen but gives it no result, so Ending is not
  // called.
  closed.Close();
  EXPECT_TRUE(closed.ends.empty());
}

TEST(Page, LabelsAskThePageForTheirColours) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  // Labels ask for their colours when they are painted, so the screen is drawn once to bring the
  // request about.
  driver.Grab();
  EXPECT_TRUE(page.colorAsked);
}

TEST(Page, FocusGoesToTheFirstFieldAndSetTextChangesTheTitle) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  // The field is the second row of the template; the label before it does not take the focus.
  EXPECT_EQ(QApplication::focusWidget(), page.Edit(102));
  page.SetWindowText(u"Another title");
  EXPECT_EQ(page.windowTitle(), QStringLiteral("Another title"));
}

TEST(Page, ComboBoxStartsWithoutSelection) {
  test::ScreenDriver driver;
  TestPage page;
  driver.Open(page);
  ComboControl* combo = page.Combo(1016);
  for (const char16_t* text : {u"(Unlimited)", u"2", u"4"}) combo->AddString(text);
  EXPECT_EQ(combo->SelectedIndex(), -1);
  combo->SetSelectedIndex(2);
  EXPECT_EQ(combo->Text(), u"4");
  // The three strings have indexes 0 to 2, so 7 is out of range and clears the selection instead
  // of keeping "4".
  combo->SetSelectedIndex(7);
  EXPECT_EQ(combo->SelectedIndex(), -1);
}

// A page whose push button 101 opens the second page modally from its click, as a list's tap
// opens the next screen; the second page counts the clicks of its own button 101.
constexpr res::ControlTemplate kOpenerControls[] = {
    {102, ControlKind::Edit, 2, 102, 150, 10, u"", res::kEditFieldStyle},
    {101, ControlKind::PushButton, 2, 2, 150, 98, u"Open"},
};
constexpr res::DialogTemplate kOpenerDialog{901, u"Opener", u"Tahoma", 8, 160, 113, kOpenerControls};

class ClickCounter : public Page {
 public:
  ClickCounter() : Page(kOpenerDialog) {}
  int clicks = 0;
  MX_MESSAGE_MAP(ClickCounter, Page)
  void OnButton() { ++clicks; }
};

std::span<const MessageEntry<ClickCounter>> ClickCounter::Messages() {
  static constexpr MessageEntry<ClickCounter> kMessages[] = {OnCommand(101, &ClickCounter::OnButton)};
  return kMessages;
}

// As the window system sends it: the application hands the focus to the control it presses.
void SendMouse(QWidget* widget, QEvent::Type type) {
  // The press is aimed at the widget's centre, and the event carries that point in both local and
  // global coordinates.
  const QPoint at = widget->rect().center();
  // Qt's buttons argument is the state after the event, so a release names the left button as its
  // cause but reports none as still held.
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // QApplication moves the focus on a click only for events marked as coming from the window
  // system. Without the mark, the check that a dropped click leaves the focus alone would prove
  // nothing.
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(widget, &event);
}

TEST(Page, TheClicksOfTheHandThatChangedThePageDoNothingOnTheNewPage) {
  test::ScreenDriver driver;
  ClickCounter opener;
  ClickCounter second;
  driver.Open(opener);
  // RunModal blocks inside the clicked signal, so the opener's click is still being delivered
  // while the second page is in use.
  QObject::connect(opener.Button(101), &QAbstractButton::clicked, [&] { second.RunModal(); });

  // A double-click: its first click opens the second page, whose button lies under the pointer.
  driver.ExpectModal([&](Page&) {
    // The field has to hold the focus beforehand, or the same check after the double-click would
    // say nothing.
    ASSERT_EQ(QApplication::focusWidget(), second.Edit(102));
    // Qt sends a double-click event in place of the second press, so this and the release make up
    // the second click.
    SendMouse(second.Button(101), QEvent::MouseButtonDblClick);
    SendMouse(second.Button(101), QEvent::MouseButtonRelease);
    EXPECT_EQ(second.clicks, 0) << "the double-click's second click reached the new page";
    EXPECT_EQ(QApplication::focusWidget(), second.Edit(102)) << "the dropped click moved the focus";
    // Only the leftover click is dropped; the button must work normally straight afterwards.
    driver.Tap(101);
    EXPECT_EQ(second.clicks, 1) << "a click of its own counts";
    second.EndDialog(IDOK);
  });
  driver.Tap(101);
  // Shows that the handler above really ran, since its checks would otherwise be skipped without a
  // sound.
  EXPECT_EQ(driver.PendingModals(), 0);

  // A press that began before a page was shown: its release does nothing there.
  ClickCounter third;
  // The press goes to the opener and the release to the page that has since covered it, as when
  // the page changes under a held pointer.
  SendMouse(opener.Button(101), QEvent::MouseButtonPress);
  driver.Open(third);
  SendMouse(third.Button(101), QEvent::MouseButtonRelease);
  EXPECT_EQ(third.clicks, 0);
  driver.Tap(101);
  EXPECT_EQ(third.clicks, 1);
  third.Close();
}

// The window is the handheld's screen: its size follows the density and the orientation only.
TEST(Device, KeepsTheScreensSizeWhateverTheWindowIsAskedFor) {
  test::ScreenDriver driver({.dpi = 128});
  Device& device = driver.device();
  // The screen has a 3 to 4 shape, rounded to whole pixels: 320 * 4 / 3 is 426.7, so 427.
  EXPECT_EQ(device.size(), QSize(320, 427));
  device.resize(800, 600);
  device.showMaximized();
  // Lets the window events caused by both requests arrive, so that a late change of size would
  // show in the check.
  driver.Pump();
  EXPECT_EQ(device.size(), QSize(320, 427));
  EXPECT_FALSE(device.windowState() & Qt::WindowMaximized);
  device.SetLandscape(true);
  EXPECT_EQ(device.size(), QSize(427, 320));
  EXPECT_TRUE(device.IsLandscape());
  // SetLandscape sets a given orientation, while Turn switches from the current one, here back to
  // portrait.
  device.Turn();
  EXPECT_EQ(device.size(), QSize(320, 427));
}

// A covered page takes no keys: Tab goes round the top page's controls only, and the page below
// has them again, with its focus, once it is on top.
// Round the top page's controls and its OK button, once a round; never the page below.
TEST(Page, TabGoesRoundTheTopPageAndItsOkOnly) {
  test::ScreenDriver driver;
  ClickCounter below;
  driver.Open(below);
  below.Button(101)->setFocus();
  TestPage top;
  driver.Open(top);
  QWidget* ok = driver.device().NavigationBar();
  int onOk = 0;
  for (int i = 0; i < 10; ++i) {
    driver.PressKey(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    if (focus == ok) ++onOk;
    else EXPECT_TRUE(top.isAncestorOf(focus)) << "Tab reached the covered page";
  }
  EXPECT_EQ(onOk, 2) << "two rounds of the four controls and OK";
  top.Close();
  EXPECT_TRUE(below.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), below.Button(101));
  below.Close();
}

}  // namespace
}  // namespace mx::platform
