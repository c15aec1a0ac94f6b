#pragma once

// A window of the program: it receives messages through its message map, sent at once or
// posted to the event queue. Pages (the screens) and the hidden frame are windows.

#include "platform/qt/MessageMap.h"

#include <QWidget>

#include <string>
#include <string_view>

namespace mx::platform {

class Window : public QWidget {
  Q_OBJECT

 public:
  explicit Window(QWidget* parent = nullptr);
  ~Window() override;

  // Handles the message now, through the message map; returns the handler's result. A WM_HELP
  // that nobody handled goes on to the owner, as the system passes a help request up.
  LParam SendMessage(Message& m);
  LParam SendMessage(MessageCode code, WParam wParam = 0, LParam lParam = 0);
  // Sends (id, notification) as a WM_COMMAND.
  LParam SendCommand(int id, int notification = BN_CLICKED);

  // Queues the message; it is handled when the event loop next runs. Posting to a window that
  // is destroyed before then drops the message.
  void PostMessage(MessageCode code, WParam wParam = 0, LParam lParam = 0);
  void PostCommand(int id, int notification = BN_CLICKED);

  // The window text. Setting it repaints what shows it (a page's title band, the navigation bar).
  std::u16string WindowText() const;
  void SetWindowText(std::u16string_view text);

  // The window that owns this one: the page below a page, or nothing.
  Window* Owner() const { return owner_; }

  // The commands and control notifications its message map names; the root map names none.
  virtual void NamedIds(std::vector<NamedId>&) const {}

 protected:
  // The root of every message map: handles nothing.
  virtual bool ProcessMessage(Message& m);
  // Handles one message sent or posted: through the message map, around which a page watches
  // what a command changes.
  virtual void Handle(Message& m) { ProcessMessage(m); }

  bool event(QEvent* e) override;
  void SetOwner(Window* owner) { owner_ = owner; }
  // While held, every message sent or posted to the window is dropped unhandled.
  void HoldMessages(bool hold) { holding_ = hold; }

  // Called after the window text changed.
  virtual void WindowTextChanged() {}

 private:
  Window* owner_ = nullptr;
  bool holding_ = false;
};

}  // namespace mx::platform
