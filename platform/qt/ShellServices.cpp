/*
 * Keeps one process-wide set of service pointers and wraps the common calls in null checks.
 */
#include "platform/qt/ShellServices.h"

#include "platform/qt/Messages.h"

namespace mx::platform {

ShellServices& Shell() {
  static ShellServices services;
  return services;
}

void WarningBeep() {
  if (Beeper* beeper = Shell().beeper) beeper->WarningBeep();
}

int ShowMessage(std::u16string_view text, MessageBoxIcon icon, MessageBoxButtons buttons) {
  MessageBoxes* boxes = Shell().messageBoxes;
  return boxes ? boxes->Show(text, kMessageCaption, icon, buttons) : IDCANCEL;
}

void CloseMessageBoxes() {
  if (MessageBoxes* boxes = Shell().messageBoxes) boxes->CloseOpen();
}

ScopedWaitCursor::ScopedWaitCursor() {
  if (WaitCursor* cursor = Shell().waitCursor) cursor->Show();
}

ScopedWaitCursor::~ScopedWaitCursor() {
  // The service is looked up again, so it must stay installed from constructor to destructor for
  // Show and Hide to pair up.
  if (WaitCursor* cursor = Shell().waitCursor) cursor->Hide();
}

}  // namespace mx::platform
