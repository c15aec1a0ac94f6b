#include "app/frame/MainFrame.h"

#include "app/frame/WindowSettings.h"

#include "screenparts/ScreenServices.h"
#include "app/screens/AboutScreen.h"
#include "app/screens/HomeScreen.h"
#include "platform/core/FileAccess.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/qt/Density.h"
#include "platform/qt/Device.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/Text.h"
#include "app/screens/AppIds.h"
#include "screenparts/SharedIds.h"
#include "platform/core/ResourceTypes.h"
#include "shared/settings/SettingsStore.h"

#include <QString>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace mx {
namespace {

// The text with its "%s" replaced by the values, in order; a value's own "%s" stays as it is.
std::u16string Filled(std::u16string_view text, std::initializer_list<std::u16string_view> values) {
  std::u16string filled;
  const std::u16string_view* value = values.begin();
  std::size_t from = 0;
  for (std::size_t at = text.find(u"%s"); at != std::u16string_view::npos && value != values.end();
       at = text.find(u"%s", from), ++value) {
    filled.append(text.substr(from, at - from)).append(*value);
    from = at + 2;
  }
  return filled.append(text.substr(from));
}

std::u16string PathText(const std::filesystem::path& path) {
  return platform::ToU16(QString::fromStdString(path.string()));
}

std::u16string ReasonText(int error) {
  return platform::ToU16(QString::fromLocal8Bit(platform::SystemErrorText(error).c_str()));
}

bool SettingsUnsaved() {
  platform::Registry* registry = platform::Core().registry;
  return registry && registry->HasUnstoredChanges(platform::Hive::CurrentUser);
}

// Where the settings could not be saved, and why: a file that could not be read is left as it is,
// else what the system said of the write.
std::u16string NotSavedText() {
  platform::Registry* registry = platform::Core().registry;
  if (!registry) return {};
  const platform::Hive hive = platform::Hive::CurrentUser;
  const std::u16string file = PathText(registry->HiveFilePath(hive));
  if (registry->UnstoredChangesTooLarge(hive)) return Filled(res::LoadString(res::kStringSettingsTooLarge), {file});
  const int readError = registry->HiveReadError(hive);
  const std::u16string cause =
      readError ? Filled(res::LoadString(res::kStringSettingsCauseNotRead), {ReasonText(readError)})
                : Filled(res::LoadString(res::kStringSettingsCauseNotWritten), {ReasonText(registry->StoreError(hive))});
  return Filled(res::LoadString(res::kStringSettingsNotSaved), {file, cause});
}

}  // namespace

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
      platform::OnMessage(WM_SETTINGSUNREADABLE, &MainFrame::OnSettingsUnreadable),
      platform::OnMessage(WM_SETTINGSNOTSAVED, &MainFrame::OnSettingsNotSaved),
      platform::OnCommand(platform::IDOK, &MainFrame::OnExit),
      platform::OnCommand(res::kCommandExit, &MainFrame::OnExit),
      platform::OnCommand(res::kCommandAbout, &MainFrame::OnAbout),
      platform::OnCommand(res::kCommandTurn, &MainFrame::OnTurn),
      platform::OnCommand(res::kCommandZoomIn, &MainFrame::OnZoomIn),
      platform::OnCommand(res::kCommandZoomOut, &MainFrame::OnZoomOut),
  };
  return kMessages;
}

void MainFrame::Create() {
  LoadSettings();
  if (platform::Registry* registry = platform::Core().registry) {
    const std::vector<std::filesystem::path> aside = registry->TakeFilesSetAside(platform::Hive::CurrentUser);
    if (!aside.empty()) unreadableSettings_ = aside.back();
    settingsReadError_ = registry->HiveReadError(platform::Hive::CurrentUser);
  }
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
  // Said over the first screen, once it shows.
  if (!unreadableSettings_.empty() || settingsReadError_) PostMessage(WM_SETTINGSUNREADABLE);
  {
    HomeScreen home;
    home.RunModal();
  }
  PostMessage(platform::WM_CLOSE);
}

void MainFrame::OnHelp(Message&) { ShowHelp(u"#unit"); }

// The exit command works while screens are open too: they end, top first, as when the
// device closes, and the home screen's end closes the frame, after every screen has stored what
// it keeps. While a screen's blocking task runs (the rate download) the exit waits for it, so the
// settings are saved after it.
void MainFrame::OnExit() {
  platform::Device* device = platform::Device::Current();
  if (device && device->DeferClose(this, [this] { OnExit(); })) return;
  if (device && device->TopPage()) {
    device->CloseAll();
    return;
  }
  PostMessage(platform::WM_CLOSE);
}

void MainFrame::EndUnattended() {
  unattended_ = true;
  platform::CloseMessageBoxes();
  SendCommand(res::kCommandExit);
}

void MainFrame::OnAbout() { OpenAboutScreen(); }

// The open screens are laid out again on the turned screen at once.
void MainFrame::OnTurn() {
  if (platform::Device* device = platform::Device::Current()) device->Turn();
}

void MainFrame::OnZoomIn() { Zoom(true); }
void MainFrame::OnZoomOut() { Zoom(false); }

// The screen takes the new density at once: the open screens are made anew at it, as they were
// left (Device::Rebuild), and the next start keeps it. Past the last density, or while a box or
// the rate download waits, it beeps.
void MainFrame::Zoom(bool up) {
  const platform::Density from = platform::ScreenDensity();
  const int to = NextZoomDensity(from.x, up);
  platform::Device* device = platform::Device::Current();
  if (to == from.x || !device) {
    platform::WarningBeep();
    return;
  }
  platform::OverrideScreenDensity({to, to});
  if (!device->Rebuild()) {
    platform::OverrideScreenDensity(from);
    platform::WarningBeep();
    return;
  }
  chosenDensity_ = to;
}

void MainFrame::OnClose(Message&) {
  if (destroyed_) return;
  // The window's placement and the settings reach the user's hive in one write: a handle on the
  // program's key stays open across both stores.
  platform::Registry* registry = platform::Core().registry;
  platform::RegKey wholeClose = 0;
  if (registry && !registry->CreateKey(platform::Hive::CurrentUser, u"Software\\Mensurix", wholeClose)) wholeClose = 0;
  const platform::Device* device = platform::Device::Current();
  // Settings left as a start without any has them, in portrait at the density the start took and
  // with no place of the window stored before, are what the next start makes again: written into
  // a hive that held nothing (a first run), they need not wait for the disk. A power cut in the
  // moments after such an exit can lose only where the window stood.
  const bool remade = registry && SettingsAreAsWithoutRecord() && !chosenDensity_ &&
                      (!device || !device->IsLandscape()) && !StoredWindowPlacement().hasPosition;
  if (remade) registry->SetRemade(platform::Hive::CurrentUser, true);
  if (device) StoreWindowPlacement({device->IsLandscape(), true, device->x(), device->y()}, chosenDensity_);
  SaveSettings();
  if (wholeClose) registry->CloseKey(wholeClose);
  if (remade) registry->SetRemade(platform::Hive::CurrentUser, false);
  if (SettingsUnsaved() && !notSavedSaid_) {
    notSavedSaid_ = true;
    const std::string text = platform::ToQString(NotSavedText()).toStdString();
    std::fprintf(stderr, "Mensurix: %s\n", text.c_str());
    if (!unattended_) platform::ShowMessage(NotSavedText(), platform::MessageBoxIcon::Warning);
  }
  Destroy();
}

void MainFrame::OnIdle() {
  if (destroyed_ || notSavedSaid_ || !SettingsUnsaved()) return;
  notSavedSaid_ = true;
  PostMessage(WM_SETTINGSNOTSAVED);
}

// A file that could not be read at all stays where it is; one that was not a hive was kept aside.
void MainFrame::OnSettingsUnreadable(Message&) {
  platform::Registry* registry = platform::Core().registry;
  if (settingsReadError_ && registry) {
    const std::u16string file = PathText(registry->HiveFilePath(platform::Hive::CurrentUser));
    platform::ShowMessage(Filled(res::LoadString(res::kStringSettingsNotRead), {file, ReasonText(settingsReadError_)}),
                          platform::MessageBoxIcon::Warning);
    return;
  }
  platform::ShowMessage(Filled(res::LoadString(res::kStringSettingsUnreadable), {PathText(unreadableSettings_)}),
                        platform::MessageBoxIcon::Warning);
}

void MainFrame::OnSettingsNotSaved(Message&) { platform::ShowMessage(NotSavedText(), platform::MessageBoxIcon::Warning); }

// A second start of the program forwards its command line; there is nothing to do with it.
void MainFrame::OnCopyData(Message&) {}

void MainFrame::Destroy() {
  destroyed_ = true;
  loop_.RemoveIdleHandler(this);
  if (accelerators_) loop_.RemoveMessageFilter(accelerators_.get());
  loop_.PostQuit(kExitCode);
}

}  // namespace mx
