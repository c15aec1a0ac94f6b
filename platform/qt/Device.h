#pragma once

// The handheld's screen: one top-level window with the navigation bar on top (the active
// page's title and its OK button), the pages in between, and the menu bar at the bottom.
// It is 240 x 320 pixels at 96 dpi, scaled with the density, turned for landscape, and keeps
// that size as the handheld's screen does: it cannot be resized or maximised. It is landscape
// when its width is at least its height. Pages are full screen and stacked: the top page is the
// one shown; a turn reaches every page as a resize.

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace mx::platform {

class Page;
class Window;

// Told when a page starts or ends a modal run; the screen-test driver answers modal pages
// through it. ModalStarted is called from inside the page's nested event loop.
class ModalObserver {
 public:
  virtual ~ModalObserver() = default;
  virtual void ModalStarted(Page& page) = 0;
  virtual void ModalEnded(Page&) {}
};

class Device : public QWidget {
  Q_OBJECT

 public:
  // The screen's size in pixels at the kept density, portrait.
  static QSize PortraitSize();

  // The device screen of the process; the last one made. Null when none exists.
  static Device* Current();

  explicit Device(QSize size = PortraitSize());
  ~Device() override;

  QSize ScreenSize() const { return size(); }
  bool IsLandscape() const { return width() >= height(); }
  // The screen's size from now on; the window takes exactly that size.
  void SetScreenSize(QSize size);
  // Portrait or landscape at the kept density: the screen turned, every page laid out again.
  void SetLandscape(bool landscape);
  void Turn() { SetLandscape(!IsLandscape()); }
  // Takes the density now kept (a zoom): the screen takes its size at it, turned as it is, and
  // every open page is made anew at it, bottom first, as it was left: each stores what it keeps
  // as at its end, is initialised again, and has the values the user left in its controls put
  // back. False, with nothing done, while a message box or a blocking task waits.
  bool Rebuild();

  // The rectangle of the pages, between the bars, in the window.
  QRect PageArea() const;
  QWidget* PageHost() const { return pageHost_; }
  QWidget* NavigationBar() const { return navBar_; }
  QWidget* MenuBarArea() const { return menuArea_; }

  Page* TopPage() const { return pages_.empty() ? nullptr : pages_.back(); }
  const std::vector<Page*>& Pages() const { return pages_; }
  // The top page, or the frame when no page is open.
  Window* ActiveWindow() const;
  void SetFrame(Window* frame) { frame_ = frame; }
  Window* Frame() const { return frame_; }

  void SetModalObserver(ModalObserver* observer) { observer_ = observer; }
  ModalObserver* Observer() const { return observer_; }

  // Brings the window and its top page forward, as a second start of the program asks.
  void BringToFront();

  // Ends every page, the top one first, with IDCANCEL; pages run from then on end at once.
  void CloseAll();
  bool IsClosing() const { return closing_; }

  // While a screen runs a blocking task (BlockingTask.h, the rate download) close requests
  // wait: the window's close button, and the program's own through DeferClose, are carried out
  // in the order they came once the task has ended.
  bool IsBusy() const { return busy_ > 0; }
  // While busy, keeps the request (dropped if its context goes first) and returns true; else
  // returns false and the caller closes now.
  bool DeferClose(QObject* context, std::function<void()> request);

  // Shows the top page's title, OK button and menu bar.
  void RefreshBars();
  // Whether the navigation bar shows the OK button now; pressing it sends IDOK to the top page.
  bool IsOkShown() const;
  void PressOk();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // A window manager's maximise or full screen is undone: the screen keeps its size.
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Drops the clicks that belong to the page below: a press that began before the top page
  // changed, and the second click of a double-click whose first click changed it; such a click
  // leaves the focus where it was.
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  friend class Page;
  friend class BlockingTask;
  void BeginTask() { ++busy_; }
  void EndTask();
  void Push(Page& page);
  void Remove(Page& page);
  void LayOut();
  void AnnounceFocusLater();

  QWidget* navBar_;
  QWidget* pageHost_;
  QWidget* menuArea_;
  QWidget* emptyBar_;
  std::vector<Page*> pages_;
  Window* frame_ = nullptr;
  ModalObserver* observer_ = nullptr;
  bool closing_ = false;
  int busy_ = 0;
  bool windowClosePending_ = false;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> deferredCloses_;
  QSize screenSize_;  // what the window is held to
  // Counts the changes of the top page; a press remembers the count it began under.
  int pageChanges_ = 0;
  int pressedUnder_ = -1;
  bool dropRelease_ = false;
  // Qt hands the focus to the clicked control before any filter hears the click: where it was,
  // so that a click that is dropped gives it back.
  QPointer<QWidget> focusBeforeClick_;
};

}  // namespace mx::platform
