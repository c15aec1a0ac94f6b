#pragma once

// What the user puts into a single-line field (an edit control, or the field of a combo box),
// and the field's length limit as the handheld's edit control keeps it: the limit binds what the
// user types, pastes or drops and what the keypad adds, never the text the program sets, which
// may be longer. A field over its limit takes no more input; deleting works as ever.
//
// Copy, cut and paste go through the shell's clipboard service, from the keyboard and from the
// field's own menu; a paste takes the clipboard's first line, as much of it as fits.

#include <QString>

class QLineEdit;
class QWidget;

namespace mx::platform {

inline constexpr int kDefaultInputLimit = 30000;

// Gives the field this input handling, with the default limit. A combo box hands its field the
// keys and menu requests it receives itself: name it as the field's owner, so they are seen too.
void HandleFieldInput(QLineEdit& field, QWidget* owner = nullptr);

// A number field: with the program's number entry (ShellServices.h) a number pasted in the
// user's form goes in as the plain text the field reads, and the user's decimal separator typed
// enters ".". Other fields take what is typed or pasted as it is.
void SetNumberField(QLineEdit& field, bool number);
bool IsNumberField(const QLineEdit& field);

// The most characters the user can enter from now on (EM_LIMITTEXT); 0 restores the default.
void SetInputLimit(QLineEdit& field, int characters);
int InputLimit(const QLineEdit& field);

// As much of text as the field takes in place of its selection; empty when it is full.
QString FittingInput(const QLineEdit& field, const QString& text);

// The user's paste: the clipboard's first line in place of the selection (a number field's rule
// applied), within the limit; a read-only field or a clipboard without text changes nothing.
void PasteIntoField(QLineEdit& field);
// Copies the selection; an empty selection leaves the clipboard as it is.
void CopyFieldSelection(const QLineEdit& field);

}  // namespace mx::platform
