#include "platform/qt/Controls.h"

#include "platform/qt/FieldInput.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "res/ResourceTypes.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

namespace mx::platform {

EditControl::EditControl(Window* page, int id, std::u16string_view text, std::uint32_t style)
    : QLineEdit(page), Control(page, id) {
  HandleFieldInput(*this);
  setText(ToQString(text));
  setReadOnly(style & res::kReadOnly);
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

void EditControl::SetLimit(int characters) { SetInputLimit(*this, characters); }

int EditControl::Limit() const { return InputLimit(*this); }

void EditControl::Paste() { PasteIntoField(*this); }

void EditControl::CopySelection() const { CopyFieldSelection(*this); }

// A read-only field (a result) shows the start of its text whatever the focus does: taking it,
// its whole text selected from the start; losing it, the start again. A long result seen from
// its tail would read as another number. A field the user types in keeps its caret.
void EditControl::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (isReadOnly() && hasSelectedText() && selectedText().size() == text().size()) {
    setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));
  }
  NotifyCommand(EN_SETFOCUS);
}

void EditControl::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (isReadOnly()) setCursorPosition(0);
  NotifyCommand(EN_KILLFOCUS);
}

}  // namespace mx::platform
