#include "ScreenDriver.h"

#include "platform/qt/Density.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPointer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace mx::test {
namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "mx-screen-test";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

QString Describe(const platform::Page& page) {
  return QStringLiteral("dialog %1 \"%2\"").arg(page.DialogId()).arg(page.windowTitle());
}

}  // namespace

ScreenDriver::ScreenDriver() : ScreenDriver(Options{}) {}

ScreenDriver::ScreenDriver(Options options) : options_(options) {
  Application();
  platform::OverrideScreenDensity({options.dpi, options.dpi});
  platform::PrepareDeviceApplication();
  savedShell_ = platform::Shell();
  savedCore_ = platform::Core();
  platform::InstallDesktopServices();
  platform::ShellServices& shell = platform::Shell();
  if (!options.desktopClipboard) shell.clipboard = &clipboard;
  shell.beeper = &beeper;
  shell.waitCursor = &waitCursor;
  shell.messageBoxes = &messageBoxes;
  shell.shellOpener = &shellOpener;
  shell.processes = &processes;
  platform::Core().registry = &registry;
  platform::Core().folders = &folders;
  platform::Core().locale = &locale;
  platform::Core().clock = &clock;
  platform::Core().downloader = &downloader;
  device_ = std::make_unique<platform::Device>(options.screen.isEmpty() ? platform::Device::PortraitSize()
                                                                        : options.screen);
  device_->SetModalObserver(this);
  device_->show();
  device_->activateWindow();
  QApplication::setActiveWindow(device_.get());
  Pump();
}

ScreenDriver::~ScreenDriver() {
  EXPECT_TRUE(handlers_.empty()) << handlers_.size() << " expected modal pages never opened";
  EXPECT_TRUE(messageBoxes.answers.empty()) << messageBoxes.answers.size() << " answers for boxes never shown";
  EXPECT_TRUE(downloader.answers.empty()) << downloader.answers.size() << " answers for downloads never asked for";
  device_->SetModalObserver(nullptr);
  device_.reset();
  platform::Shell() = savedShell_;
  platform::Core() = savedCore_;
}

void ScreenDriver::Open(platform::Page& page) {
  page.Open();
  Pump();
}

int ScreenDriver::Run(platform::Page& page, std::function<void(platform::Page&)> whileOpen) {
  ExpectModal(std::move(whileOpen));
  return page.RunModal();
}

void ScreenDriver::ExpectModal(ModalHandler handler) { handlers_.push_back(std::move(handler)); }

void ScreenDriver::ModalStarted(platform::Page& page) {
  if (handlers_.empty()) {
    ADD_FAILURE() << "Unexpected modal page: " << Describe(page).toStdString();
    page.EndDialog(platform::IDCANCEL);
    return;
  }
  ModalHandler handler = std::move(handlers_.front());
  handlers_.pop_front();
  handler(page);
  Pump();
  if (page.HasEnded()) return;
  QPointer<platform::Page> watched(&page);
  QTimer::singleShot(modalTimeout, &page, [watched] {
    if (watched && watched->IsOpen() && !watched->HasEnded()) {
      ADD_FAILURE() << "Modal page still open after its handler: " << Describe(*watched).toStdString();
      watched->EndDialog(platform::IDCANCEL);
    }
  });
}

platform::Page& ScreenDriver::Top() {
  platform::Page* top = device_->TopPage();
  if (!top) throw std::logic_error("no page is open");
  return *top;
}

QWidget* ScreenDriver::Control(int id) {
  QWidget* control = Top().Item(id);
  if (!control) ADD_FAILURE() << "No control " << id << " on " << Describe(Top()).toStdString();
  return control;
}

void ScreenDriver::Tap(int id) {
  QWidget* control = Control(id);
  if (!control) return;
  if (!control->isVisible()) {
    ADD_FAILURE() << "Tap on hidden control " << id;
    return;
  }
  QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
  Pump();
}

void ScreenDriver::TapAt(QPoint pagePoint) {
  platform::Page& page = Top();
  QWidget* target = page.childAt(pagePoint);
  if (!target) target = &page;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&page, pagePoint));
  Pump();
}

void ScreenDriver::TapRow(int listId, int row) {
  platform::ListViewControl* list = Top().List(listId);
  if (!list) {
    ADD_FAILURE() << "No list " << listId;
    return;
  }
  list->EnsureVisible(row);
  const QRect rect = list->ItemRect(row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->viewport()->width() / 2, rect.center().y()));
  Pump();
}

void ScreenDriver::TapBelowRows(int listId) {
  platform::ListViewControl* list = Top().List(listId);
  if (!list) {
    ADD_FAILURE() << "No list " << listId;
    return;
  }
  const int count = list->ItemCount();
  const int bottom = count > 0 ? list->ItemRect(count - 1).bottom() : 0;
  const QPoint point(list->viewport()->width() / 2, bottom + list->RowHeight() / 2 + 1);
  if (point.y() >= list->viewport()->height()) {
    ADD_FAILURE() << "List " << listId << " has no room below its rows";
    return;
  }
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
  Pump();
}

void ScreenDriver::Focus(int id) {
  if (QWidget* control = Control(id)) control->setFocus(Qt::MouseFocusReason);
  Pump();
}

void ScreenDriver::Type(int id, const QString& text) {
  QWidget* control = Control(id);
  if (!control) return;
  control->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(control, text);
  Pump();
}

void ScreenDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = &Top();
  QTest::keyClick(target, key, modifiers);
  Pump();
}

std::u16string ScreenDriver::Text(int id) { return Top().ItemText(id); }

void ScreenDriver::ChooseComboRow(int id, std::u16string_view text) {
  auto* combo = dynamic_cast<QComboBox*>(Control(id));
  if (!combo) {
    ADD_FAILURE() << "No combo box " << id;
    return;
  }
  const int row = combo->findText(platform::ToQString(text), Qt::MatchExactly);
  if (row < 0) {
    ADD_FAILURE() << "Combo box " << id << " shows no row " << platform::ToQString(text).toStdString();
    return;
  }
  combo->setFocus(Qt::MouseFocusReason);
  combo->showPopup();
  QAbstractItemView* rows = combo->view();
  rows->setCurrentIndex(rows->model()->index(row, combo->modelColumn()));
  QTest::keyClick(rows, Qt::Key_Return);
  // The offscreen platform leaves the closed drop-down list the active window; the system gives
  // the screen back its activation, and the focus its place.
  combo->window()->activateWindow();
  Pump();
  // The offscreen platform leaves the activation with the closed list, where a desktop gives it
  // back to the window below.
  if (QWidget* active = QApplication::activeWindow(); !active || !active->isVisible()) {
    device_->activateWindow();
    QApplication::setActiveWindow(device_.get());
    Pump();
  }
}

void ScreenDriver::TypeDate(int id, int year, int month, int day) {
  auto* picker = dynamic_cast<QDateTimeEdit*>(Control(id));
  if (!picker) {
    ADD_FAILURE() << "No date picker " << id;
    return;
  }
  const QDate date(year, month, day);
  picker->setFocus(Qt::MouseFocusReason);
  Pump();
  // Over the whole field, as the picker shows the date, then on to the next field.
  picker->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(picker, picker->locale().toString(date, picker->displayFormat()));
  QTest::keyClick(picker, Qt::Key_Tab);
  Pump();
  if (picker->date() != date) {
    ADD_FAILURE() << "Date picker " << id << " shows " << picker->date().toString(Qt::ISODate).toStdString()
                  << " after typing " << date.toString(picker->displayFormat()).toStdString() << " (" 
                  << picker->displayFormat().toStdString() << ")";
  }
}

void ScreenDriver::PressOk() {
  if (!device_->IsOkShown()) ADD_FAILURE() << "The navigation bar shows no OK button";
  device_->PressOk();
  Pump();
}

namespace {

// The soft key that is the command, -1 when it is none.
int CommandButton(const platform::MenuBar& bar, int command) {
  for (int i = 0; i < bar.ButtonCount(); ++i) {
    if (!bar.IsDropDown(i) && bar.ButtonCommand(i) == command) return i;
  }
  return -1;
}

}  // namespace

bool ScreenDriver::IsMenuEnabled(int command) {
  platform::MenuBar* bar = Top().Bar();
  if (!bar || (CommandButton(*bar, command) < 0 && !bar->PreparePopupsTo(command))) {
    ADD_FAILURE() << "No menu command " << command;
    return false;
  }
  return bar->IsCommandEnabled(command);
}

bool ScreenDriver::ChooseMenu(int command) {
  platform::MenuBar* bar = Top().Bar();
  if (!bar) {
    ADD_FAILURE() << "No menu bar";
    return false;
  }
  if (const int button = CommandButton(*bar, command); button >= 0) {
    if (!bar->IsCommandEnabled(command)) return false;
    bar->PressButton(button);
  } else if (!bar->PreparePopupsTo(command)) {
    ADD_FAILURE() << "No menu command " << command;
    return false;
  } else if (!bar->ChooseCommand(command)) {
    return false;
  }
  Pump();
  return true;
}

void ScreenDriver::Resize(QSize size) {
  device_->SetScreenSize(size);
  Pump();
}

void ScreenDriver::Pump() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QImage ScreenDriver::Grab() {
  Pump();
  return device_->grab().toImage();
}

std::vector<std::u16string> ListRowTexts(const platform::ListViewControl& list, int count) {
  std::vector<std::u16string> texts;
  for (int row = 0; row < list.ItemCount() && row < count; ++row) texts.push_back(list.ItemText(row));
  return texts;
}

}  // namespace mx::test
