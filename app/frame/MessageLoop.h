#pragma once

// The program's message loop: between messages it calls the idle handlers, and every message
// passes the message filters (the frame's accelerators) before it reaches its window. Filters
// see the messages of the modal screens' loops too.

#include <QEventLoop>
#include <QObject>

#include <vector>

namespace mx {

class MessageFilter {
 public:
  virtual ~MessageFilter() = default;
  // True when the filter translated the message, which then goes no further.
  virtual bool PreTranslateMessage(QObject* target, QEvent* event) = 0;
};

class IdleHandler {
 public:
  virtual ~IdleHandler() = default;
  virtual void OnIdle() = 0;
};

class MessageLoop : public QObject {
 public:
  MessageLoop();
  ~MessageLoop() override;

  void AddMessageFilter(MessageFilter* filter);
  void RemoveMessageFilter(MessageFilter* filter);
  void AddIdleHandler(IdleHandler* handler);
  void RemoveIdleHandler(IdleHandler* handler);

  // Runs until the quit message; returns its code.
  int Run();
  // Queues the quit message: the loop ends with the code once what is queued before it is done.
  void PostQuit(int code);

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  void RunIdleHandlers();

  QEventLoop loop_;
  std::vector<MessageFilter*> filters_;
  std::vector<IdleHandler*> idleHandlers_;
};

}  // namespace mx
