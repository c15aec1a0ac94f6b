#include "platform/qt/Device.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/BarWidgets.h"
#include "platform/qt/Density.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/Page.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace mx::platform {
namespace {

Device* g_current = nullptr;

}  // namespace

QSize Device::PortraitSize() { return QSize(ScaledX(240), ScaledY(320)); }

Device* Device::Current() { return g_current; }

Device::Device(QSize size) {
  g_current = this;
  InstallAccessibility();
  setWindowTitle(QStringLiteral("Mensurix"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  QPalette colors = palette();
  colors.setColor(QPalette::Window, SysColor(SystemColor::Window));
  setPalette(colors);
  navBar_ = new NavigationBarWidget(*this);
  pageHost_ = new QWidget(this);
  menuArea_ = new QWidget(this);
  emptyBar_ = new MenuBarWidget(nullptr, menuArea_);
  screenSize_ = size;
  setFixedSize(size);
  LayOut();
  RefreshBars();
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

Device::~Device() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
  for (Page* page : pages_) {
    page->open_ = false;
    page->setParent(nullptr);
  }
  if (g_current == this) g_current = nullptr;
}

void Device::SetScreenSize(QSize size) {
  // An open drop-down or menu stands where the old screen put it: it closes.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  screenSize_ = size;
  setFixedSize(size);
  LayOut();
}

void Device::SetLandscape(bool landscape) {
  const QSize portrait = PortraitSize();
  SetScreenSize(landscape ? portrait.transposed() : portrait);
}

void Device::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); });
  }
}

bool Device::Rebuild() {
  if (IsBusy() || QApplication::activeModalWidget()) return false;
  const bool landscape = IsLandscape();
  const std::vector<Page*> stack = pages_;
  std::vector<std::shared_ptr<Page::ControlValues>> kept;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    Page& page = **it;
    kept.push_back(page.TakeValues());
    page.Ending(IDOK);
    page.Close();
  }
  SetLandscape(landscape);
  auto values = kept.rbegin();
  for (Page* page : stack) {
    page->RetireControls();
    page->Open(page->Owner());
    page->PutBack(**values++);
  }
  return true;
}

QRect Device::PageArea() const {
  const int top = NavigationBarHeight();
  return QRect(0, top, width(), std::max(0, height() - top - MenuBarHeight()));
}

Window* Device::ActiveWindow() const {
  if (!pages_.empty()) return pages_.back();
  return frame_;
}

void Device::BringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void Device::CloseAll() {
  closing_ = true;
  for (auto it = pages_.rbegin(); it != pages_.rend(); ++it) (*it)->EndDialog(IDCANCEL);
}

bool Device::IsOkShown() const { return static_cast<NavigationBarWidget*>(navBar_)->IsOkShown(); }

void Device::PressOk() {
  if (Page* top = TopPage(); top && top->HasOkButton()) top->PostCommand(IDOK);
}

// The page below is hidden while it is covered, so that Tab and the keys never reach its
// controls; it shows again when it is the top page once more.
void Device::Push(Page& page) {
  Page* below = TopPage();
  if (below) below->savedFocus_ = QApplication::focusWidget();
  page.setParent(pageHost_);
  page.setGeometry(QRect(QPoint(0, 0), pageHost_->size()));
  pages_.push_back(&page);
  ++pageChanges_;
  page.show();
  page.raise();
  if (below) {
    // Hiding a page that holds the focus would hand it on at once, while the new page takes no
    // message yet: the new page gives it its first control itself, which then hears it.
    if (QWidget* focus = QApplication::focusWidget(); focus && below->isAncestorOf(focus)) focus->clearFocus();
    below->hide();
  }
  RefreshBars();
  AnnounceFocusLater();
}

// Once the page shown has given the focus to its control.
void Device::AnnounceFocusLater() {
  QTimer::singleShot(0, this, [] {
    if (QWidget* focus = QApplication::focusWidget()) AnnounceFocus(*focus);
  });
}

void Device::Remove(Page& page) {
  const bool wasTop = TopPage() == &page;
  pages_.erase(std::remove(pages_.begin(), pages_.end(), &page), pages_.end());
  if (wasTop) ++pageChanges_;
  page.hide();
  page.setParent(nullptr);
  RefreshBars();
  if (Page* top = TopPage(); wasTop && top) {
    top->show();
    if (top->savedFocus_) top->savedFocus_->setFocus(Qt::OtherFocusReason);
    else top->setFocus(Qt::OtherFocusReason);
    AnnounceFocusLater();
  }
}

void Device::RefreshBars() {
  auto* nav = static_cast<NavigationBarWidget*>(navBar_);
  Page* top = TopPage();
  QString title = top ? top->windowTitle() : QString();
  if (title.isEmpty()) title = windowTitle();
  nav->SetTitle(title);
  // A screen reader reads the window by the screen shown.
  QString spoken = top ? top->SpokenTitle() : QString();
  if (spoken.isEmpty()) spoken = windowTitle();
  if (accessibleName() != spoken) setAccessibleName(spoken);
  nav->SetOkShown(top && top->HasOkButton());
  QWidget* shown = top && top->Bar() ? top->Bar()->Widget() : emptyBar_;
  for (QObject* child : menuArea_->children()) {
    if (auto* bar = qobject_cast<QWidget*>(child)) bar->setVisible(bar == shown);
  }
  shown->setGeometry(QRect(QPoint(0, 0), menuArea_->size()));
  shown->update();
}

void Device::LayOut() {
  navBar_->setGeometry(0, 0, width(), NavigationBarHeight());
  const QRect area = PageArea();
  pageHost_->setGeometry(area);
  menuArea_->setGeometry(0, area.bottom() + 1, width(), MenuBarHeight());
  for (Page* page : pages_) page->setGeometry(QRect(QPoint(0, 0), area.size()));
  for (QObject* child : menuArea_->children()) {
    if (auto* bar = qobject_cast<QWidget*>(child)) bar->setGeometry(QRect(QPoint(0, 0), menuArea_->size()));
  }
}

// Without a window manager to hold it to its fixed size, the window can still be resized from
// outside: it takes its screen's size back.
void Device::resizeEvent(QResizeEvent*) {
  if (size() != screenSize_) {
    QTimer::singleShot(0, this, [this] {
      if (size() != screenSize_) resize(screenSize_);
    });
  }
  LayOut();
}

// A click opens or ends a page at its press or its release, inside the event; what the same
// hand does next (the release, the double-click's second press and release) is meant for the
// page it was aimed at, not for the one now shown. Mouse events reach a filter once for every
// widget they propagate to: the same decision is made each time.
bool Device::eventFilter(QObject* watched, QEvent* e) {
  const QEvent::Type type = e->type();
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  if (type == QEvent::FocusOut) {
    if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) focusBeforeClick_ = widget;
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
    return false;
  // The focus a click moved is known only here, at the click's first filtering.
  QPointer<QWidget> focusBefore = std::exchange(focusBeforeClick_, nullptr);
  const auto drop = [&] {
    if (focusBefore && focusBefore->isVisible()) focusBefore->setFocus(Qt::OtherFocusReason);
    return true;
  };
  switch (type) {
    case QEvent::MouseButtonPress:
      pressedUnder_ = pageChanges_;
      dropRelease_ = false;
      return false;
    case QEvent::MouseButtonDblClick:
      if (pressedUnder_ != pageChanges_ || dropRelease_) {
        dropRelease_ = true;
        return drop();
      }
      return false;
    default:
      return (dropRelease_ || pressedUnder_ != pageChanges_) && drop();
  }
}

bool Device::DeferClose(QObject* context, std::function<void()> request) {
  if (!IsBusy()) return false;
  deferredCloses_.emplace_back(context, std::move(request));
  return true;
}

void Device::EndTask() {
  if (busy_ == 0 || --busy_ > 0) return;
  windowClosePending_ = false;
  // Queued, so that each runs once the handler that ran the task has returned.
  for (auto& [context, request] : std::exchange(deferredCloses_, {})) {
    if (context) QMetaObject::invokeMethod(context.data(), std::move(request), Qt::QueuedConnection);
  }
}

void Device::closeEvent(QCloseEvent* e) {
  if (IsBusy()) {
    if (!windowClosePending_) windowClosePending_ = DeferClose(this, [this] { close(); });
    e->ignore();
    return;
  }
  // Closing the screen ends the pages; the program ends when its first page returns.
  if (!pages_.empty()) {
    CloseAll();
    e->ignore();
    return;
  }
  e->accept();
}

}  // namespace mx::platform
