#include "platform/qt/BlockingTask.h"

#include "platform/qt/Device.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace mx::platform {
namespace {

bool IsKey(QEvent::Type type) { return type == QEvent::KeyPress || type == QEvent::KeyRelease; }

bool IsPointer(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

BlockingTask::BlockingTask(Device* device) : device_(device) {
  if (!device_) return;
  device_->BeginTask();
  QCoreApplication::instance()->installEventFilter(this);
}

BlockingTask::~BlockingTask() {
  if (!device_) return;
  QCoreApplication::instance()->removeEventFilter(this);
  for (auto& [receiver, event] : heldKeys_) {
    if (receiver) QCoreApplication::postEvent(receiver.data(), event.release());
  }
  device_->EndTask();
}

void BlockingTask::TakeWaitingInput() {
  if (device_) QCoreApplication::processEvents();
}

bool BlockingTask::OnDevice(QObject* watched) const {
  if (!device_ || !watched) return false;
  if (auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == device_.data();
  if (auto* window = qobject_cast<QWindow*>(watched)) return window == device_->windowHandle();
  return false;
}

bool BlockingTask::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!IsKey(type) && !IsPointer(type)) return false;
  if (!OnDevice(watched)) return false;
  if (IsKey(type)) heldKeys_.emplace_back(watched, event->clone());
  return true;
}

}  // namespace mx::platform
