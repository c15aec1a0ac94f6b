#include "platform/qt/Controls.h"

#include "platform/qt/ShellServices.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "res/ResourceTypes.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpressionValidator>

namespace mx::platform {

EditControl::EditControl(Window* page, int id, std::u16string_view text, std::uint32_t style)
    : QLineEdit(page), Control(page, id) {
  setMaxLength(kDefaultLimit);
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

void EditControl::SetText(std::u16string_view text) { setText(ToQString(text)); }

void EditControl::SetLimit(int characters) { setMaxLength(characters > 0 ? characters : kDefaultLimit); }

int EditControl::Limit() const { return maxLength(); }

void EditControl::Paste() {
  Clipboard* clipboard = Shell().clipboard;
  if (isReadOnly() || !clipboard || !clipboard->HasUnicodeText()) return;
  QString text = ToQString(clipboard->GetText());
  // A single-line field takes the clipboard's first line.
  const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  if (lineEnd >= 0) text.truncate(lineEnd);
  insert(text);  // replaces the selection and keeps within the length limit
}

void EditControl::CopySelection() const {
  if (Clipboard* clipboard = Shell().clipboard; clipboard && hasSelectedText()) {
    clipboard->SetText(ToU16(selectedText()));
  }
}

void EditControl::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  NotifyCommand(EN_SETFOCUS);
}

void EditControl::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  NotifyCommand(EN_KILLFOCUS);
}

void EditControl::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste)) {
    Paste();
  } else if (e->matches(QKeySequence::Copy)) {
    CopySelection();
  } else if (e->matches(QKeySequence::Cut)) {
    CopySelection();
    if (!isReadOnly()) del();
  } else {
    QLineEdit::keyPressEvent(e);
  }
}

void EditControl::contextMenuEvent(QContextMenuEvent* e) {
  QMenu menu(this);
  QAction* cut = menu.addAction(tr("Cut"), this, [this] {
    CopySelection();
    del();
  });
  cut->setEnabled(hasSelectedText() && !isReadOnly());
  menu.addAction(tr("Copy"), this, [this] { CopySelection(); })->setEnabled(hasSelectedText());
  Clipboard* clipboard = Shell().clipboard;
  menu.addAction(tr("Paste"), this, [this] { Paste(); })
      ->setEnabled(!isReadOnly() && clipboard && clipboard->HasUnicodeText());
  menu.addSeparator();
  menu.addAction(tr("Select All"), this, [this] { selectAll(); })->setEnabled(!text().isEmpty());
  menu.exec(e->globalPos());
}

}  // namespace mx::platform
