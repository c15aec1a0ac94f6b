#include "app/frame/ProgramEntry.h"

#include "app/frame/MainFrame.h"
#include "app/frame/MessageLoop.h"
#include "app/frame/ResourceIcons.h"
#include "app/frame/StartupProbe.h"
#include "platform/core/SystemServices.h"
#include "platform/qt/DesktopServices.h"
#include "platform/qt/Device.h"
#include "platform/qt/Text.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"

#include <QApplication>

namespace mx {

int RunProgram(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(platform::ToQString(res::LoadString(res::kStringProgramName)));

  // The system's services: registry hives, folders and version record, then the shell's.
  platform::SystemServices system;
  platform::InstallDesktopServices();
  platform::PrepareDeviceApplication();
  InstallResourceIcons();

  MessageLoop loop;
  platform::Device device;
  device.setWindowTitle(QStringLiteral("Mensurix"));
  const QIcon programIcon = ResourceIcon(res::kIconProgram);
  device.setWindowIcon(programIcon);
  QApplication::setWindowIcon(programIcon);

  MainFrame frame(loop);
  frame.Create();
  frame.LoadAccelerators(res::kAcceleratorsFrame);
  ArmStartupProbe();

  device.show();
  return loop.Run();
}

}  // namespace mx
