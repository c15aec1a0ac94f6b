#include "app/frame/AcceleratorFilter.h"

#include "platform/qt/Window.h"

#include <QKeyEvent>

namespace mx {
namespace {

std::uint32_t ModifiersOf(const QKeyEvent& key) {
  std::uint32_t modifiers = 0;
  if (key.modifiers() & Qt::ControlModifier) modifiers |= res::kCtrl;
  if (key.modifiers() & Qt::ShiftModifier) modifiers |= res::kShift;
  if (key.modifiers() & Qt::AltModifier) modifiers |= res::kAlt;
  return modifiers;
}

}  // namespace

int MatchAccelerator(const res::AcceleratorTable& table, const QKeyEvent& key) {
  const int code = key.key();
  for (const res::Accelerator& entry : table.entries) {
    const bool letter = entry.key >= u'A' && entry.key <= u'Z';
    const bool sameKey = letter ? code == Qt::Key_A + (entry.key - u'A') : code == entry.key;
    if (sameKey && ModifiersOf(key) == entry.modifiers) return entry.command;
  }
  return 0;
}

AcceleratorFilter::AcceleratorFilter(const res::AcceleratorTable& table, platform::Window& target)
    : table_(table), window_(target) {}

bool AcceleratorFilter::PreTranslateMessage(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int command = MatchAccelerator(table_, *static_cast<QKeyEvent*>(event));
  if (command == 0) return false;
  window_.SendCommand(command, platform::ACCELERATOR);
  return true;
}

}  // namespace mx
