#include "platform/qt/Controls.h"

#include "platform/qt/FieldInput.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "res/ResourceTypes.h"

#include <QRegularExpressionValidator>

namespace mx::platform {

EditControl::EditControl(Window* page, int id, std::u16string_view text, std::uint32_t style)
    : QLineEdit(page), Control(page, id) {
  HandleFieldInput(*this);
  setText(ToQString(text));
  SetReadOnly(style & res::kReadOnly);
  if (style & res::kAlignRight) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  else if (style & res::kAlignCenter) setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  if (style & res::kNumber) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
  }
  connect(this, &QLineEdit::textChanged, this, [this] { NotifyCommand(EN_CHANGE); });
}

std::u16string EditControl::Text() const { return ToU16(text()); }

// The handheld's edit control shows a text the program sets from its start: a long result shows
// its leading digits, so its size can be seen.
void EditControl::SetText(std::u16string_view text) {
  setText(ToQString(text));
  setCursorPosition(0);
}

// As the system shows a read-only field: on the face colour, out of the Tab order (a tap still
// gives it the focus, to select and copy its text), and without a caret.
void EditControl::SetReadOnly(bool readOnly) {
  setReadOnly(readOnly);
  setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
  QPalette colors;  // nothing of its own: the page's colours
  if (readOnly) colors.setColor(QPalette::Base, palette().color(QPalette::Disabled, QPalette::Base));
  setPalette(colors);
}

void EditControl::SetLimit(int characters) { SetInputLimit(*this, characters); }

int EditControl::Limit() const { return InputLimit(*this); }

void EditControl::Paste() { PasteIntoField(*this); }

void EditControl::CopySelection() const { CopyFieldSelection(*this); }

void EditControl::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  NotifyCommand(EN_SETFOCUS);
}

void EditControl::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  NotifyCommand(EN_KILLFOCUS);
}

}  // namespace mx::platform
