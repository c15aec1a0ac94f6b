#pragma once

// The services of the handheld's shell that screens reach, each behind its interface: the
// desktop's implementations are installed at start (DesktopServices.h), tests install doubles.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool HasUnicodeText() = 0;
  virtual std::u16string GetText() = 0;  // empty when it holds no text
  virtual void SetText(std::u16string_view text) = 0;
};

class Beeper {
 public:
  virtual ~Beeper() = default;
  // The platform's warning beep, for a key press that cannot change its field.
  virtual void WarningBeep() = 0;
};

class WaitCursor {
 public:
  virtual ~WaitCursor() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

enum class MessageBoxIcon { None, Information, Warning, Error, Question };
enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // A modal box over the device screen; returns the command of the button chosen (IDOK, IDYES...).
  virtual int Show(std::u16string_view text, std::u16string_view caption, MessageBoxIcon icon,
                   MessageBoxButtons buttons) = 0;
  // Closes the boxes still waiting for an answer as closing one does: each Show returns its
  // cancel, or its only button.
  virtual void CloseOpen() {}
};

class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  // Opens a file (a path, or a file: address with an anchor) or a web address with the
  // desktop's handler, without waiting; false when that could not be started.
  virtual bool Open(std::u16string_view target) = 0;
  // Opens as Open does and calls failed, at once or later from the event loop, when no handler
  // could show the target: none could be started, or the desktop's handler said it has none.
  virtual void OpenReportingFailure(std::u16string_view target, std::function<void()> failed) {
    if (!Open(target)) failed();
  }
};

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts a program with its arguments without waiting; false when it could not be started.
  virtual bool Start(std::u16string_view program, const std::vector<std::u16string>& arguments) = 0;
  // The full path of a program found on the PATH; empty when there is none.
  virtual std::u16string FindProgram(std::u16string_view name) = 0;
};

// The program's rule for the numbers its number fields take (FieldInput.h).
class NumberEntry {
 public:
  virtual ~NumberEntry() = default;
  // A text pasted into a number field, as the field takes it.
  virtual std::u16string Pasted(std::u16string_view text) = 0;
  // The user's decimal separator: typed into a number field, it enters ".".
  virtual std::u16string DecimalSeparator() = 0;
};

struct ShellServices {
  Clipboard* clipboard = nullptr;
  Beeper* beeper = nullptr;
  WaitCursor* waitCursor = nullptr;
  MessageBoxes* messageBoxes = nullptr;
  ShellOpener* shellOpener = nullptr;
  ProcessLauncher* processes = nullptr;
  NumberEntry* numberEntry = nullptr;  // the program's; without it fields take text as it is
};

// The process-wide set; a service nobody installed is null and its helpers below do nothing.
ShellServices& Shell();

// The caption of the program's message boxes.
inline constexpr std::u16string_view kMessageCaption = u"Mensurix";

void WarningBeep();
// A message box with the caption "Mensurix"; IDCANCEL when no message-box service is installed.
int ShowMessage(std::u16string_view text, MessageBoxIcon icon,
                MessageBoxButtons buttons = MessageBoxButtons::Ok);
// Closes the open message boxes (MessageBoxes::CloseOpen).
void CloseMessageBoxes();

// Shows the wait cursor for its lifetime.
class ScopedWaitCursor {
 public:
  ScopedWaitCursor();
  ~ScopedWaitCursor();
  ScopedWaitCursor(const ScopedWaitCursor&) = delete;
  ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;
};

}  // namespace mx::platform
