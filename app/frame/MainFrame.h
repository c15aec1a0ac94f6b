#pragma once

// The program's frame: a hidden window that owns the settings' load and save and the home
// screen. As soon as it exists it opens the home screen; when the home screen ends, it closes
// and the program ends with exit code 1.

#include "app/frame/AcceleratorFilter.h"
#include "app/frame/MessageLoop.h"
#include "platform/qt/Window.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace mx {

// The frame posts it to itself once it exists.
inline constexpr platform::MessageCode WM_SHOWHOME = platform::WM_USER + 23;
// Posted to itself: the settings file could not be read (over the first screen), or the
// settings could not be saved.
inline constexpr platform::MessageCode WM_SETTINGSUNREADABLE = platform::WM_USER + 24;
inline constexpr platform::MessageCode WM_SETTINGSNOTSAVED = platform::WM_USER + 25;

class MainFrame : public platform::Window, public IdleHandler {
 public:
  static constexpr int kExitCode = 1;

  explicit MainFrame(MessageLoop& loop);
  ~MainFrame() override;

  // Creation: loads the settings, takes its name, joins the message loop, asks for the home
  // screen and comes forward.
  void Create();
  // The frame's accelerators, translated for it by the loop.
  void LoadAccelerators(int tableId);

  bool IsDestroyed() const { return destroyed_; }
  // The end nobody watches (a signal: logging out, a service manager): the exit command, with
  // every open box closed as if answered and no box waiting at the end; what a box would have
  // said goes to standard error only.
  void EndUnattended();

  // Notices settings that could not be saved, once.
  void OnIdle() override;

  MX_MESSAGE_MAP(MainFrame, platform::Window)

  void OnShowHome(platform::Message& m);
  void OnHelp(platform::Message& m);
  // The exit command (Ctrl+Q, the installer's close request, a signal) ends the open screens
  // first, top first as the device's close does, and leaves the close to the home screen's end:
  // every screen has stored what it keeps before the settings are saved.
  void OnExit();
  void OnAbout();
  void OnClose(platform::Message& m);
  void OnCopyData(platform::Message& m);
  // The View keys: Ctrl+R turns the device, every open page laid out again at once; Ctrl+plus
  // and Ctrl+minus choose the next of the handheld densities (96, 128, 131, 192 dpi).
  void OnTurn();
  void OnZoomIn();
  void OnZoomOut();
  void OnSettingsUnreadable(platform::Message& m);
  void OnSettingsNotSaved(platform::Message& m);

 private:
  void Destroy();
  void Zoom(bool up);

  MessageLoop& loop_;
  std::unique_ptr<AcceleratorFilter> accelerators_;
  bool destroyed_ = false;
  // Where the settings file that could not be read was kept; empty when it was read.
  std::filesystem::path unreadableSettings_;
  // Why the settings file could not be read at all, left where it is (the system's error number).
  int settingsReadError_ = 0;
  bool notSavedSaid_ = false;
  bool unattended_ = false;
  // The density a View key chose, shown from the next start.
  std::optional<int> chosenDensity_;
};

}  // namespace mx
