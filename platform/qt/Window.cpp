#include "platform/qt/Window.h"

#include "platform/qt/Text.h"

#include <QCoreApplication>
#include <QEvent>

namespace mx::platform {
namespace {

const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessage : public QEvent {
 public:
  explicit PostedMessage(const Message& m) : QEvent(kPostedMessage), message(m) {}
  Message message;
};

}  // namespace

Window::Window(QWidget* parent) : QWidget(parent) {}

Window::~Window() { QCoreApplication::removePostedEvents(this, kPostedMessage); }

bool Window::ProcessMessage(Message&) { return false; }

LParam Window::SendMessage(Message& m) {
  m.handled = false;
  if (holding_) return m.result;
  Handle(m);
  if (!m.handled && m.code == WM_HELP && owner_) return owner_->SendMessage(m);
  return m.result;
}

LParam Window::SendMessage(MessageCode code, WParam wParam, LParam lParam) {
  Message m{.code = code, .wParam = wParam, .lParam = lParam};
  return SendMessage(m);
}

LParam Window::SendCommand(int id, int notification) {
  Message m{.code = WM_COMMAND, .wParam = static_cast<WParam>(MakeLParam(id, notification)),
            .id = id, .notification = notification};
  return SendMessage(m);
}

void Window::PostMessage(MessageCode code, WParam wParam, LParam lParam) {
  QCoreApplication::postEvent(this, new PostedMessage(Message{.code = code, .wParam = wParam, .lParam = lParam}));
}

void Window::PostCommand(int id, int notification) {
  QCoreApplication::postEvent(
      this, new PostedMessage(Message{.code = WM_COMMAND,
                                      .wParam = static_cast<WParam>(MakeLParam(id, notification)),
                                      .id = id, .notification = notification}));
}

std::u16string Window::WindowText() const { return ToU16(windowTitle()); }

void Window::SetWindowText(std::u16string_view text) {
  setWindowTitle(ToQString(text));
  WindowTextChanged();
}

bool Window::event(QEvent* e) {
  if (e->type() == kPostedMessage) {
    Message m = static_cast<PostedMessage*>(e)->message;
    SendMessage(m);
    return true;
  }
  return QWidget::event(e);
}

}  // namespace mx::platform
