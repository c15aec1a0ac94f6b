#include "platform/qt/Controls.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/FieldInput.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "platform/core/ResourceTypes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

namespace mx::platform {

EditControl::EditControl(Window* page, int id, std::u16string_view text, std::uint32_t style)
    : QLineEdit(page), Control(page, id) {
  HandleFieldInput(*this);
  if (!text.empty()) setText(ToQString(text));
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
// its leading digits, so its size can be seen. Setting the text shown, as shown, changes nothing:
// a screen reader would hear the caret move in a field that takes the focus as its screen opens,
// and take that field for one it has read already.
void EditControl::SetText(std::u16string_view text) {
  const QString shown = ToQString(text);
  if (shown == this->text() && cursorPosition() == 0 && !hasSelectedText()) return;
  setText(shown);
  setCursorPosition(0);
}

// As the system shows a read-only field: on the face colour, out of the Tab order (a tap still
// gives it the focus, to select and copy its text), and without a caret. While a screen reader
// listens it stays in the Tab order, read as read-only: a result is reached as a field is.
void EditControl::SetReadOnly(bool readOnly) {
  setReadOnly(readOnly);
  setFocusPolicy(readOnly && !ScreenReaderListens() ? Qt::ClickFocus : Qt::StrongFocus);
  // The active and inactive faces only: a disabled field has the face colour already.
  const QPalette page = QApplication::palette(this);
  QPalette colours = palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Base, page.color(readOnly ? QPalette::Disabled : group, QPalette::Base));
  }
  setPalette(colours);
}

bool EditControl::ShowsWhole(std::u16string_view text) const {
  // The line edit's own margin on each side of its text, and its cursor's pixel after it.
  constexpr int kLineMargin = 2;
  constexpr int kCursorWidth = 1;
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents =
      style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
  return fontMetrics().horizontalAdvance(ToQString(text)) + kCursorWidth <= contents.width() - 2 * kLineMargin;
}

void EditControl::SetMarked(bool marked) {
  if (marked == IsMarked()) return;
  QFont shown = font();
  shown.setItalic(marked);
  setFont(shown);
  QPalette colours = palette();
  colours.setColor(QPalette::Text, marked ? QColor(0, 0, 192) : QApplication::palette(this).color(QPalette::Text));
  setPalette(colours);
}

void EditControl::SetLimit(int characters) { SetInputLimit(*this, characters); }

void EditControl::SetCue(std::u16string_view cue) { setPlaceholderText(ToQString(cue)); }

std::u16string EditControl::Cue() const { return ToU16(placeholderText()); }

int EditControl::Limit() const { return InputLimit(*this); }

void EditControl::Paste() { PasteIntoField(*this); }

void EditControl::CopySelection() const { CopyFieldSelection(*this); }

// A read-only field (a result) shows the start of its text whatever the focus does: taking it,
// its whole text selected from the start; losing it, the start again. A long result seen from
// its tail would read as another number. A field the user types in keeps its caret.
void EditControl::focusInEvent(QFocusEvent* e) {
  // The focus coming by Tab selects the whole text. An empty field has none: selecting it
  // anyway would tell a screen reader of a selection just before the focus, and it would take
  // the field for one it had read already and say nothing.
  const Qt::FocusReason reason = e->reason();
  if (text().isEmpty() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
    QFocusEvent plain(e->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
  } else {
    QLineEdit::focusInEvent(e);
  }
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
