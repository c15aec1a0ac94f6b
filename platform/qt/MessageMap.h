#pragma once

// A screen's message map: a table from a message, a command id or a control's notification to
// the member function that handles it. Rows are tried in order and the first that matches
// handles the message; a handler may clear Message::handled to let later rows and then the
// base class's map see it too. What no row handles goes to the base class's map.
//
//   class UnitScreen : public StandardScreen {
//     MX_MESSAGE_MAP(UnitScreen, StandardScreen)
//     void OnConvert();
//     void OnUnitPicked(Message& m);
//   };
//   std::span<const MessageEntry<UnitScreen>> UnitScreen::Messages() {
//     static constexpr MessageEntry<UnitScreen> kMessages[] = {
//         OnCommand(101, &UnitScreen::OnConvert),
//         OnMessage(WM_UNITPICKED, &UnitScreen::OnUnitPicked),  // WM_USER + 111
//     };
//     return kMessages;
//   }

#include "platform/qt/Messages.h"

#include <span>
#include <vector>

namespace mx::platform {

struct Message {
  MessageCode code = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  int id = 0;            // WM_COMMAND: the command or control id; WM_NOTIFY, WM_CTLCOLORSTATIC: the control
  int notification = 0;  // WM_COMMAND and WM_NOTIFY: the notification code
  void* data = nullptr;  // the record a message carries (see Messages.h)
  LParam result = 0;     // what the handler answers, for messages sent
  bool handled = false;

  template <class T>
  T* Data() const { return static_cast<T*>(data); }
};

enum class MatchKind { Message, Command, CommandCode, CommandRange, Notify, Chain };

template <class T>
struct MessageEntry {
  MatchKind kind;
  MessageCode message = 0;
  int first = 0;
  int last = 0;
  int notification = 0;
  void (T::*onPlain)() = nullptr;          // a command
  void (T::*onId)(int) = nullptr;          // a range of commands, given the id
  void (T::*onMessage)(Message&) = nullptr;
  bool (T::*onChain)(Message&) = nullptr;  // a member that sees every message first
};

// A window message (WM_INITDIALOG, WM_PAINT, WM_SIZE, a private message...).
template <class T>
constexpr MessageEntry<T> OnMessage(MessageCode message, void (T::*handler)(Message&)) {
  return {.kind = MatchKind::Message, .message = message, .onMessage = handler};
}

// A command: a menu item, a soft key, a button click or an accelerator.
template <class T>
constexpr MessageEntry<T> OnCommand(int id, void (T::*handler)()) {
  return {.kind = MatchKind::Command, .message = WM_COMMAND, .first = id, .last = id, .onPlain = handler};
}

// A command notification with its code, such as EN_SETFOCUS or CBN_SELCHANGE from one control.
template <class T>
constexpr MessageEntry<T> OnCommandCode(int id, int code, void (T::*handler)(Message&)) {
  return {.kind = MatchKind::CommandCode, .message = WM_COMMAND, .first = id, .last = id,
          .notification = code, .onMessage = handler};
}

// Commands first to last, given the id.
template <class T>
constexpr MessageEntry<T> OnCommandRange(int first, int last, void (T::*handler)(int)) {
  return {.kind = MatchKind::CommandRange, .message = WM_COMMAND, .first = first, .last = last,
          .onId = handler};
}

// A control notification (WM_NOTIFY) such as NM_CLICK from list 1018.
template <class T>
constexpr MessageEntry<T> OnNotify(int id, int code, void (T::*handler)(Message&)) {
  return {.kind = MatchKind::Notify, .message = WM_NOTIFY, .first = id, .last = id,
          .notification = code, .onMessage = handler};
}

// Every message passes this handler at its row; it returns true when it consumed the message.
// A screen hands its commands to its keypad this way.
template <class T>
constexpr MessageEntry<T> Chain(bool (T::*handler)(Message&)) {
  return {.kind = MatchKind::Chain, .onChain = handler};
}

// A command or a control's notification that a message map names (rows of the kinds Command,
// CommandCode, CommandRange and Notify), for the check that a screen's resources hold them.
struct NamedId {
  MatchKind kind;
  int first;
  int last;
  int notification;
};

template <class T>
void CollectNamedIds(std::span<const MessageEntry<T>> entries, std::vector<NamedId>& ids) {
  for (const MessageEntry<T>& e : entries) {
    if (e.kind == MatchKind::Message || e.kind == MatchKind::Chain) continue;
    ids.push_back({e.kind, e.first, e.last, e.notification});
  }
}

template <class T>
bool DispatchMessage(T& target, std::span<const MessageEntry<T>> entries, Message& m) {
  for (const MessageEntry<T>& e : entries) {
    bool matches = false;
    switch (e.kind) {
      case MatchKind::Message:
        matches = m.code == e.message;
        break;
      case MatchKind::Command:
        matches = m.code == WM_COMMAND && m.id == e.first &&
                  (m.notification == BN_CLICKED || m.notification == ACCELERATOR);
        break;
      case MatchKind::CommandCode:
        matches = m.code == WM_COMMAND && m.id == e.first && m.notification == e.notification;
        break;
      case MatchKind::CommandRange:
        matches = m.code == WM_COMMAND && m.id >= e.first && m.id <= e.last &&
                  (m.notification == BN_CLICKED || m.notification == ACCELERATOR);
        break;
      case MatchKind::Notify:
        matches = m.code == WM_NOTIFY && m.id == e.first && m.notification == e.notification;
        break;
      case MatchKind::Chain:
        if ((target.*e.onChain)(m)) {
          m.handled = true;
          return true;
        }
        continue;
    }
    if (!matches) continue;
    m.handled = true;
    if (e.onPlain) (target.*e.onPlain)();
    else if (e.onId) (target.*e.onId)(m.id);
    else (target.*e.onMessage)(m);
    if (m.handled) return true;
  }
  return false;
}

}  // namespace mx::platform

// Declares the class's message map (defined as the static function Messages()) and sends what
// it does not handle to the base class's map. NamedIds gives the commands and notifications of
// both maps.
#define MX_MESSAGE_MAP(Self, Base)                                                       \
 public:                                                                                 \
  static std::span<const ::mx::platform::MessageEntry<Self>> Messages();                 \
  void NamedIds(std::vector<::mx::platform::NamedId>& ids) const override {              \
    ::mx::platform::CollectNamedIds<Self>(Messages(), ids);                              \
    Base::NamedIds(ids);                                                                 \
  }                                                                                      \
                                                                                         \
 protected:                                                                              \
  bool ProcessMessage(::mx::platform::Message& m) override {                             \
    return ::mx::platform::DispatchMessage<Self>(*this, Messages(), m) ||                \
           Base::ProcessMessage(m);                                                      \
  }                                                                                      \
                                                                                         \
 private:
