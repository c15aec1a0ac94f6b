#pragma once

// Drives screens in tests, on Qt's offscreen platform: a device screen at a chosen density and
// size, doubles of every service, and taps, typing and keys sent to controls found by id.
//
// Modal pages that the program runs (a unit list opened by a tap, a chooser...) are answered
// by handlers queued with ExpectModal, called from inside the page's own event loop. A modal
// page nobody expected, or one still open modalTimeout after its handler ran, fails the test and
// is ended with IDCANCEL, so no test hangs. Message boxes are answered by messageBoxes.Answer.
//
//   ScreenDriver driver;
//   MyScreen screen;
//   driver.Open(screen);                     // or driver.Run(screen, handler) to run it modally
//   driver.ExpectModal([&](Page& list) { driver.TapRow(1018, 2); driver.PressOk(); });
//   driver.Tap(1113);
//   EXPECT_EQ(driver.Text(104), u"...");

#include "FakeServices.h"
#include "platform/core/Services.h"
#include "platform/qt/Device.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Page.h"

#include <QImage>
#include <QSize>

#include <chrono>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mx::test {

class ScreenDriver : public platform::ModalObserver {
 public:
  struct Options {
    int dpi = 96;
    QSize screen{};                 // empty: portrait 240 x 320 scaled to the density
    bool desktopClipboard = false;  // the real clipboard (in-process on the offscreen platform)
  };

  ScreenDriver();
  explicit ScreenDriver(Options options);
  ~ScreenDriver() override;
  ScreenDriver(const ScreenDriver&) = delete;
  ScreenDriver& operator=(const ScreenDriver&) = delete;

  platform::Device& device() { return *device_; }

  FakeClipboard clipboard;
  FakeBeeper beeper;
  FakeWaitCursor waitCursor;
  FakeMessageBoxes messageBoxes;
  FakeShellOpener shellOpener;
  FakeProcessLauncher processes;
  FakeRegistry registry;
  FakeFolders folders;
  FakeLocale locale;
  FakeClock clock;
  FakeDownloader downloader;

  // Opens a page on the device without waiting, then delivers what it posted.
  void Open(platform::Page& page);
  // Runs the page modally; whileOpen runs inside its loop. Returns the page's result.
  int Run(platform::Page& page, std::function<void(platform::Page&)> whileOpen);

  using ModalHandler = std::function<void(platform::Page&)>;
  void ExpectModal(ModalHandler handler);
  int PendingModals() const { return static_cast<int>(handlers_.size()); }
  // How long a modal page may stay open after its handler ran.
  std::chrono::milliseconds modalTimeout{5000};

  platform::Page& Top();
  QWidget* Control(int id);

  // A tap (press and release) at the middle of the control, or at a point of the top page.
  void Tap(int id);
  void TapAt(QPoint pagePoint);
  // A tap on a row of a list view, or below its last row.
  void TapRow(int listId, int row);
  void TapBelowRows(int listId);
  // Gives the control the focus and types the text into it.
  void Type(int id, const QString& text);
  // A key press and release sent to the focused widget (the top page when none has focus).
  void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Focus(int id);
  std::u16string Text(int id);
  // Picks the row of a combo box that shows the text as the user does: opens its list, moves
  // to the row and presses Enter. Fails the test when no row shows it.
  void ChooseComboRow(int id, std::u16string_view text);
  // Types a date into a date picker as the user does: over its whole text, in the picker's own
  // display format, then Tab. Fails the test when the picker does not show it afterwards.
  void TypeDate(int id, int year, int month, int day);

  // The navigation bar's OK button.
  void PressOk();
  // A menu bar command of the top page: its soft key, or the item of the popup that holds it,
  // opened first as a tap on its soft key does. False when it is disabled or missing.
  bool ChooseMenu(int command);
  // Opens the popups as the user would and tells whether the command is enabled.
  bool IsMenuEnabled(int command);

  void Resize(QSize size);
  // Delivers posted messages and pending events.
  void Pump();
  QImage Grab();

  // ModalObserver.
  void ModalStarted(platform::Page& page) override;

 private:
  Options options_;
  platform::ShellServices savedShell_;
  platform::CoreServices savedCore_;
  std::unique_ptr<platform::Device> device_;
  std::deque<ModalHandler> handlers_;
};

// The texts of a list's first rows (every row by default), as the list shows them.
std::vector<std::u16string> ListRowTexts(const platform::ListViewControl& list, int count = INT_MAX);

}  // namespace mx::test
