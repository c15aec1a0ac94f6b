#include "platform/qt/DesktopServices.h"

#include "platform/core/Services.h"
#include "platform/core/XdgFolders.h"
#include "platform/qt/BrowserCommand.h"
#include "platform/qt/Density.h"
#include "platform/qt/Device.h"
#include "platform/core/LibraryDownloader.h"
#include "platform/qt/MessageBoxDialog.h"
#include "platform/qt/Messages.h"
#include "platform/qt/QtLocaleInfo.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QStyleOption>
#include <QUrl>
#include <QWindow>

#include <vector>

namespace mx::platform {
namespace {

class DesktopClipboard : public Clipboard {
 public:
  bool HasUnicodeText() override {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
  }
  std::u16string GetText() override { return ToU16(QGuiApplication::clipboard()->text()); }
  void SetText(std::u16string_view text) override { QGuiApplication::clipboard()->setText(ToQString(text)); }
};

class DesktopBeeper : public Beeper {
 public:
  void WarningBeep() override { QApplication::beep(); }
};

class DesktopWaitCursor : public WaitCursor {
 public:
  void Show() override { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  void Hide() override { QGuiApplication::restoreOverrideCursor(); }
};

class DesktopMessageBoxes : public MessageBoxes {
 public:
  int Show(std::u16string_view text, std::u16string_view caption, MessageBoxIcon icon,
           MessageBoxButtons buttons) override {
    WaitUntilShown(Device::Current());
    const int chosen = RunMessageBox(Device::Current(), text, caption, icon, buttons);
    // The keys go back to the device: without a window manager nothing else gives them back, and
    // the next key would be lost wherever the pointer is.
    if (Device* device = Device::Current(); device && device->isVisible()) device->activateWindow();
    return chosen;
  }

  void CloseOpen() override { CloseMessageBoxDialogs(); }

 private:
  // A box is centred on its window as the window stands: one asked for at start, before the
  // desktop has placed and shown the window, would stand where the window was not.
  static void WaitUntilShown(QWidget* window) {
    if (!window || !window->isVisible() || !window->windowHandle()) return;
    QElapsedTimer waited;
    waited.start();
    while (!window->windowHandle()->isExposed() && waited.elapsed() < kPlacingWait) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents, 50);
    }
  }
  static constexpr int kPlacingWait = 2000;  // ms
};

class DesktopShellOpener : public ShellOpener {
 public:
  bool Open(std::u16string_view target) override { return QDesktopServices::openUrl(AddressOf(target)); }

  // The user's browser (BROWSER), else for a local page with a section the desktop's program
  // for web pages, else the desktop's opener, xdg-open: each answers with its exit status whether
  // it could open the target, watched without waiting. A run still going when the program ends
  // is left running.
  void OpenReportingFailure(std::u16string_view target, std::function<void()> failed) override {
    const QUrl url = AddressOf(target);
    const QString address = QString::fromLatin1(url.toEncoded());
    QStringList command = EnvironmentBrowserCommand(address);
    if (command.isEmpty() && url.isLocalFile() && url.hasFragment()) command = DefaultBrowserCommand(address);
    if (command.isEmpty()) {
      const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
      if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url)) failed();
        return;
      }
      command = QStringList{opener, address};
    }
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
      if (error != QProcess::FailedToStart) return;
      failed();
      process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                       if (status != QProcess::NormalExit || code != 0) failed();
                       process->deleteLater();
                     });
    process->start(command.front(), command.mid(1));
  }

 private:
  // A bare path is a file; anything with a scheme (file:, http:, mailto:...) is an address.
  static QUrl AddressOf(std::u16string_view target) {
    const QString text = ToQString(target);
    const QUrl url = QUrl(text, QUrl::StrictMode);
    const bool isAddress = url.isValid() && url.scheme().size() > 1;
    return isAddress ? url : QUrl::fromLocalFile(text);
  }
};

class DesktopProcessLauncher : public ProcessLauncher {
 public:
  bool Start(std::u16string_view program, const std::vector<std::u16string>& arguments) override {
    QStringList list;
    for (const std::u16string& argument : arguments) list << ToQString(argument);
    return QProcess::startDetached(ToQString(program), list);
  }
  std::u16string FindProgram(std::u16string_view name) override {
    return ToU16(QStandardPaths::findExecutable(ToQString(name)));
  }
};

// The device's metrics on top of Qt's Fusion look: scroll bars as wide as the system's, and the
// boxes of check boxes and radio buttons as large, at every density.
class DeviceStyle : public QProxyStyle {
 public:
  DeviceStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    switch (metric) {
      case PM_ScrollBarExtent: return VerticalScrollBarWidth();
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight: return CheckMarkBoxSize();
      default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }

  // The handheld shows where the focus is at all times; Qt's styles draw it only once the keys
  // have moved it. The options are the painting widget's own, made for this one call.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, ShowingFocus(option), painter, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, ShowingFocus(option), painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, ShowingFocus(option), painter, widget);
  }

 private:
  template <class Option>
  static const Option* ShowingFocus(const Option* option) {
    if (option && (option->state & State_HasFocus)) const_cast<Option*>(option)->state |= State_KeyboardFocusChange;
    return option;
  }
};

}  // namespace

void InstallDesktopServices() {
  static DesktopClipboard clipboard;
  static DesktopBeeper beeper;
  static DesktopWaitCursor waitCursor;
  static DesktopMessageBoxes messageBoxes;
  static DesktopShellOpener shellOpener;
  static DesktopProcessLauncher processes;
  static QtLocaleInfo locale;
  // The download library lies beside the program.
  static LibraryDownloader downloader(XdgFolders().ProgramFolder() / MX_DOWNLOAD_LIBRARY_NAME);
  Shell() = ShellServices{.clipboard = &clipboard, .beeper = &beeper, .waitCursor = &waitCursor,
                          .messageBoxes = &messageBoxes, .shellOpener = &shellOpener, .processes = &processes};
  Core().locale = &locale;
  Core().downloader = &downloader;
}

void PrepareDeviceApplication() {
  LoadDialogFonts();
  QApplication::setStyle(new DeviceStyle);
  QPalette colors = QApplication::palette();
  colors.setColor(QPalette::Window, SysColor(SystemColor::Window));
  colors.setColor(QPalette::WindowText, SysColor(SystemColor::WindowText));
  colors.setColor(QPalette::Base, SysColor(SystemColor::Window));
  colors.setColor(QPalette::Text, SysColor(SystemColor::WindowText));
  colors.setColor(QPalette::Button, SysColor(SystemColor::ButtonFace));
  colors.setColor(QPalette::ButtonText, SysColor(SystemColor::ButtonText));
  colors.setColor(QPalette::Highlight, SysColor(SystemColor::Highlight));
  colors.setColor(QPalette::HighlightedText, SysColor(SystemColor::HighlightText));
  colors.setColor(QPalette::Disabled, QPalette::Text, SysColor(SystemColor::GrayText));
  colors.setColor(QPalette::Disabled, QPalette::WindowText, SysColor(SystemColor::GrayText));
  colors.setColor(QPalette::Disabled, QPalette::ButtonText, SysColor(SystemColor::GrayText));
  // A disabled field is filled with the face colour, as the system's are, so it reads as closed.
  colors.setColor(QPalette::Disabled, QPalette::Base, SysColor(SystemColor::ButtonFace));
  QApplication::setPalette(colors);
  QApplication::setFont(SystemFont());
  QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace mx::platform
