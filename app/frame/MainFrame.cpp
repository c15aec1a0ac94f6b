#include "app/frame/MainFrame.h"

#include "app/common/ScreenServices.h"
#include "app/screens/AboutScreen.h"
#include "app/screens/HomeScreen.h"
#include "platform/qt/Device.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"
#include "shared/settings/SettingsStore.h"

namespace mx {

using platform::Message;

MainFrame::MainFrame(MessageLoop& loop) : loop_(loop) {
  SetWindowText(res::LoadString(res::kStringProgramName));
}

MainFrame::~MainFrame() {
  if (accelerators_) loop_.RemoveMessageFilter(accelerators_.get());
  loop_.RemoveIdleHandler(this);
  if (platform::Device* device = platform::Device::Current(); device && device->Frame() == this) {
    device->SetFrame(nullptr);
  }
}

std::span<const platform::MessageEntry<MainFrame>> MainFrame::Messages() {
  static constexpr platform::MessageEntry<MainFrame> kMessages[] = {
      platform::OnMessage(WM_SHOWHOME, &MainFrame::OnShowHome),
      platform::OnMessage(platform::WM_HELP, &MainFrame::OnHelp),
      platform::OnMessage(platform::WM_CLOSE, &MainFrame::OnClose),
      platform::OnMessage(platform::WM_COPYDATA, &MainFrame::OnCopyData),
      platform::OnCommand(platform::IDOK, &MainFrame::OnExit),
      platform::OnCommand(res::kCommandExit, &MainFrame::OnExit),
      platform::OnCommand(res::kCommandAbout, &MainFrame::OnAbout),
  };
  return kMessages;
}

void MainFrame::Create() {
  LoadSettings();
  SetWindowText(u"Mensurix");
  if (platform::Device* device = platform::Device::Current()) device->SetFrame(this);
  loop_.AddIdleHandler(this);
  PostMessage(WM_SHOWHOME);
  if (platform::Device* device = platform::Device::Current()) device->BringToFront();
}

void MainFrame::LoadAccelerators(int tableId) {
  if (accelerators_) loop_.RemoveMessageFilter(accelerators_.get());
  accelerators_.reset();
  if (const res::AcceleratorTable* table = res::FindAccelerators(tableId)) {
    accelerators_ = std::make_unique<AcceleratorFilter>(*table, *this);
    loop_.AddMessageFilter(accelerators_.get());
  }
}

void MainFrame::OnShowHome(Message&) {
  {
    HomeScreen home;
    home.RunModal();
  }
  PostMessage(platform::WM_CLOSE);
}

void MainFrame::OnHelp(Message&) { ShowHelp(u"#unit"); }

// The exit command works while screens are open too: they end, top first, as when the
// device closes, and the home screen's end closes the frame, after every screen has stored
// what it keeps.
void MainFrame::OnExit() {
  if (platform::Device* device = platform::Device::Current(); device && device->TopPage()) {
    device->CloseAll();
    return;
  }
  PostMessage(platform::WM_CLOSE);
}

void MainFrame::OnAbout() { OpenAboutScreen(); }

void MainFrame::OnClose(Message&) {
  if (destroyed_) return;
  SaveSettings();
  Destroy();
}

// A second start of the program forwards its command line; there is nothing to do with it.
void MainFrame::OnCopyData(Message&) {}

void MainFrame::Destroy() {
  destroyed_ = true;
  loop_.RemoveIdleHandler(this);
  if (accelerators_) loop_.RemoveMessageFilter(accelerators_.get());
  loop_.PostQuit(kExitCode);
}

}  // namespace mx
