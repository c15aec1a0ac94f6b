#include "app/frame/MessageLoop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace mx {

MessageLoop::MessageLoop() {
  QCoreApplication::instance()->installEventFilter(this);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread())) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &MessageLoop::RunIdleHandlers);
  }
}

MessageLoop::~MessageLoop() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void MessageLoop::AddMessageFilter(MessageFilter* filter) { filters_.push_back(filter); }

void MessageLoop::RemoveMessageFilter(MessageFilter* filter) { std::erase(filters_, filter); }

void MessageLoop::AddIdleHandler(IdleHandler* handler) { idleHandlers_.push_back(handler); }

void MessageLoop::RemoveIdleHandler(IdleHandler* handler) { std::erase(idleHandlers_, handler); }

int MessageLoop::Run() { return loop_.exec(); }

void MessageLoop::PostQuit(int code) {
  QMetaObject::invokeMethod(this, [this, code] { loop_.exit(code); }, Qt::QueuedConnection);
}

bool MessageLoop::eventFilter(QObject* target, QEvent* event) {
  // A filter may remove itself while translating: walk a copy.
  const std::vector<MessageFilter*> filters = filters_;
  for (MessageFilter* filter : filters) {
    if (filter->PreTranslateMessage(target, event)) return true;
  }
  return false;
}

void MessageLoop::RunIdleHandlers() {
  const std::vector<IdleHandler*> handlers = idleHandlers_;
  for (IdleHandler* handler : handlers) handler->OnIdle();
}

}  // namespace mx
