#include "app/frame/ProgramEntry.h"

#include "screenparts/ScreenServices.h"
#include "app/frame/ForcedDensity.h"
#include "app/frame/InstanceListener.h"
#include "app/frame/MainFrame.h"
#include "app/frame/MessageLoop.h"
#include "app/frame/ResourceIcons.h"
#include "app/frame/SignalListener.h"
#include "app/frame/StartFailure.h"
#include "app/frame/StartupProbe.h"
#include "app/frame/SystemInstallation.h"
#include "app/frame/WindowSettings.h"
#include "app/resources/ProgramResources.h"
#include "platform/core/InstanceChannel.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Device.h"
#include "platform/qt/Text.h"
#include "app/screens/AppIds.h"
#include "platform/core/ResourceTypes.h"

#include <QApplication>
#include <QScreen>

#include <cerrno>
#include <cstdio>

namespace mx {
namespace {

// The system's error codes for a guard that failed.
constexpr int kGeneralError = static_cast<int>(0x80004005u);
constexpr int kInvalidArgument = static_cast<int>(0x80070057u);
// A previous instance was brought forward.
constexpr int kActivatedPrevious = 1;

std::u16string CommandLineOf(int argc, char** argv) {
  QString line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += QLatin1Char(' ');
    line += QString::fromLocal8Bit(argv[i]);
  }
  return platform::ToU16(line);
}

}  // namespace

int RunProgram(int argc, char** argv) {
  InstallProgramResources();
  // Only one instance runs: a second start brings the first forward and ends before anything
  // else is made.
  const std::u16string_view className = res::LoadString(res::kStringProgramName);
  if (className.empty()) return kGeneralError;
  platform::InstanceStart instance = platform::StartSingleInstance(className, CommandLineOf(argc, argv));
  switch (instance.outcome) {
    case platform::InstanceStartOutcome::Activated:
      return kActivatedPrevious;
    case platform::InstanceStartOutcome::Failed:
      if (!instance.folder.empty()) ReportStartFailure(InstanceFolderProblem(instance.folder, instance.error), argc, argv);
      return instance.error == EINVAL ? kInvalidArgument : kGeneralError;
    case platform::InstanceStartOutcome::Unanswered:
      // Running beside it is safe: the settings hives are stored under their own lock.
      std::fputs(kUnansweredInstance, stderr);
      break;
    case platform::InstanceStartOutcome::First:
      break;
  }

  SignalListener::HoldSignals();
  QApplication application(argc, argv);
  QApplication::setApplicationName(platform::ToQString(className));
  // The program ends through its home screen only.
  QApplication::setQuitOnLastWindowClosed(false);

  TakeFirstStartStepsOfSystemInstallation();
  // The system's services: registry hives, folders and version record, then the shell's.
  platform::SystemServices system;
  platform::InstallDesktopServices();
  InstallNumberEntry();
  ApplyForcedScreenDensity();
  platform::PrepareDeviceApplication();
  InstallResourceIcons();

  MessageLoop loop;
  platform::Device device;
  device.setWindowTitle(QStringLiteral("Mensurix"));
  const QIcon programIcon = ResourceIcon(res::kIconProgram);
  device.setWindowIcon(programIcon);
  // The window as it was left: turned, and where it stood while that place is on a screen.
  const WindowPlacement placement = StoredWindowPlacement();
  device.SetLandscape(placement.landscape);
  if (placement.hasPosition && QGuiApplication::screenAt(QPoint(placement.left, placement.top) + QPoint(8, 8))) {
    device.move(placement.left, placement.top);
  }
  QApplication::setWindowIcon(programIcon);

  MainFrame frame(loop);
  InstanceListener listener(std::move(instance.channel), frame);
  SignalListener endingSignals(frame);
  frame.Create();
  frame.LoadAccelerators(res::kAcceleratorsFrame);
  ArmStartupProbe();

  device.show();
  return loop.Run();
}

}  // namespace mx
