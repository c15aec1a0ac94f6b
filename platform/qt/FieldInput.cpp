/*
 * Filters the events that bring user input into a line edit and trims what they would insert to
 * the room left under the field's limit. One filter object per field holds the limit and the
 * number flag; the free functions find it among the field's children and read or set them there.
 * Keys, menu actions and middle-button pastes end in the field's own insert, while input that fits
 * whole is mostly left to Qt's normal handling.
 */
#include "platform/qt/FieldInput.h"

#include "platform/qt/ShellServices.h"
#include "platform/qt/Text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>

#include <algorithm>

namespace mx::platform {
namespace {

// Never reached by text the program sets: the field's own maximum length stays Qt's largest.
class FieldInputFilter : public QObject {
 public:
  static constexpr const char* kName = "mx-field-input";

  // The field is the parent, so the filter lives as long as the field does. The object name is
  // what FilterOf searches for.
  FieldInputFilter(QLineEdit& field, QWidget* owner) : QObject(&field), field_(field), owner_(owner) {
    setObjectName(QLatin1String(kName));
    field.installEventFilter(this);
    if (owner) owner->installEventFilter(this);
  }

  int limit = kDefaultInputLimit;
  bool number = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Events of the owner are treated as the field's own; the handlers below act on the field in
    // both cases.
    if (watched != &field_ && (!owner_ || watched != owner_)) return false;
    switch (e->type()) {
      case QEvent::KeyPress: return OnKey(*static_cast<QKeyEvent*>(e));
      // Returning false lets the field process the event, with its commit text already shortened.
      case QEvent::InputMethod: OnInputMethod(*static_cast<QInputMethodEvent*>(e)); return false;
      case QEvent::Drop: return OnDrop(*static_cast<QDropEvent*>(e));
      case QEvent::MouseButtonRelease: return OnRelease(*static_cast<QMouseEvent*>(e));
      case QEvent::ContextMenu: ShowMenu(static_cast<QContextMenuEvent*>(e)->globalPos()); return true;
      default: return false;
    }
  }

 private:
  bool OnKey(QKeyEvent& key) {
    if (key.matches(QKeySequence::Paste)) {
      PasteIntoField(field_);
      return true;
    }
    if (key.matches(QKeySequence::Copy)) {
      CopyFieldSelection(field_);
      return true;
    }
    if (key.matches(QKeySequence::Cut)) {
      CopyFieldSelection(field_);
      if (!field_.isReadOnly()) field_.del();
      return true;
    }
    // A typed character, as the field itself tells one from a shortcut.
    const QString text = key.text();
    // Control alone marks a shortcut, but Control with Alt is how AltGr arrives on some layouts,
    // and that types characters.
    const bool typed = !text.isEmpty() && text.front().isPrint() &&
                       (!(key.modifiers() & Qt::ControlModifier) || (key.modifiers() & Qt::AltModifier));
    if (!typed || field_.isReadOnly()) return false;
    if (IsDecimalKey(text)) {
      // The key is consumed even when the field is full, so the user's separator itself does not
      // get in.
      field_.insert(FittingInput(field_, QStringLiteral(".")));
      return true;
    }
    const QString fitting = FittingInput(field_, text);
    // Text that fits whole goes on to the field, which inserts it itself; only a shortened text is
    // inserted here.
    if (fitting.size() == text.size()) return false;
    // Inserting an empty string would still delete the selection, so a field with no room is left
    // untouched.
    if (!fitting.isEmpty()) field_.insert(fitting);
    return true;
  }

  // The numeric keypad's separator key of a German layout gives ",": a number field reads ".".
  bool IsDecimalKey(const QString& text) const {
    NumberEntry* entry = Shell().numberEntry;
    if (!number || !entry) return false;
    const QString separator = ToQString(entry->DecimalSeparator());
    return !separator.isEmpty() && separator != QLatin1String(".") && text == separator;
  }

  void OnInputMethod(QInputMethodEvent& input) {
    const QString commit = input.commitString();
    const QString fitting = FittingInput(field_, commit);
    if (fitting.size() < commit.size()) {
      // The replacement range is passed again because setCommitString resets it to zero when it is
      // omitted.
      input.setCommitString(fitting, input.replacementStart(), input.replacementLength());
    }
  }

  // A dropped text that does not fit whole is refused.
  bool OnDrop(QDropEvent& drop) {
    const QString text = drop.mimeData() ? drop.mimeData()->text() : QString();
    if (FittingInput(field_, text).size() == text.size()) return false;
    drop.ignore();
    return true;
  }

  // The desktop's selection paste with the middle button.
  bool OnRelease(QMouseEvent& release) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (release.button() != Qt::MiddleButton || !clipboard || !clipboard->supportsSelection()) return false;
    if (!field_.isReadOnly()) {
      // Deselecting first makes the paste add to the text instead of replacing the selection, and
      // makes FittingInput count the whole text as kept.
      field_.deselect();
      field_.insert(FittingInput(field_, clipboard->text(QClipboard::Selection)));
    }
    // Consumed for a read-only field too; otherwise the field would go on to do its own
    // middle-button paste, past the limit.
    return true;
  }

  // The enabled states are worked out once, as the menu opens. exec blocks until the menu closes,
  // so the menu can live on the stack. The labels use QLineEdit's translation context and so share
  // Qt's own translations.
  void ShowMenu(QPoint at) {
    QMenu menu(&field_);
    const bool writable = !field_.isReadOnly();
    menu.addAction(QLineEdit::tr("Cut"), &field_, [this] {
          CopyFieldSelection(field_);
          field_.del();
        })->setEnabled(field_.hasSelectedText() && writable);
    menu.addAction(QLineEdit::tr("Copy"), &field_, [this] { CopyFieldSelection(field_); })
        ->setEnabled(field_.hasSelectedText());
    Clipboard* clipboard = Shell().clipboard;
    menu.addAction(QLineEdit::tr("Paste"), &field_, [this] { PasteIntoField(field_); })
        ->setEnabled(writable && clipboard && clipboard->HasUnicodeText());
    menu.addSeparator();
    menu.addAction(QLineEdit::tr("Select All"), &field_, [this] { field_.selectAll(); })
        ->setEnabled(!field_.text().isEmpty());
    menu.exec(at);
  }

  QLineEdit& field_;
  QWidget* owner_;
};

// Null for a field that was never given the handling; the read-only queries below then fall back
// to defaults.
FieldInputFilter* FilterOf(const QLineEdit& field) {
  return field.findChild<FieldInputFilter*>(QLatin1String(FieldInputFilter::kName), Qt::FindDirectChildrenOnly);
}

}  // namespace

void HandleFieldInput(QLineEdit& field, QWidget* owner) {
  // A repeated call changes nothing, not even the owner. SetInputLimit and SetNumberField install
  // a filter without an owner, so a combo box's field must be given its owner before either is
  // called.
  if (!FilterOf(field)) new FieldInputFilter(field, owner);
}

void SetInputLimit(QLineEdit& field, int characters) {
  HandleFieldInput(field);
  // Negative values restore the default as zero does, so the stored limit is always positive.
  FilterOf(field)->limit = characters > 0 ? characters : kDefaultInputLimit;
}

void SetNumberField(QLineEdit& field, bool number) {
  HandleFieldInput(field);
  FilterOf(field)->number = number;
}

bool IsNumberField(const QLineEdit& field) {
  const FieldInputFilter* filter = FilterOf(field);
  return filter && filter->number;
}

int InputLimit(const QLineEdit& field) {
  const FieldInputFilter* filter = FilterOf(field);
  return filter ? filter->limit : kDefaultInputLimit;
}

QString FittingInput(const QLineEdit& field, const QString& text) {
  // The selection is about to be replaced, so it does not count: with a limit of 5 and "1234" with
  // "23" selected, 2 characters are kept and 3 more fit.
  const qsizetype kept = field.text().size() - field.selectedText().size();
  // A program-set text may exceed the limit and make the difference negative; QString::left would
  // then return the whole text, hence the clamp to zero.
  return text.left(std::max<qsizetype>(0, InputLimit(field) - kept));
}

void PasteIntoField(QLineEdit& field) {
  Clipboard* clipboard = Shell().clipboard;
  if (field.isReadOnly() || !clipboard || !clipboard->HasUnicodeText()) return;
  QString text = ToQString(clipboard->GetText());
  // A single-line field takes the clipboard's first line.
  const qsizetype lineEnd = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
  // "12\r\n34" becomes "12". The cut comes before the number conversion, which thus sees one line,
  // and the limit is applied last, to the converted text that really goes in.
  if (lineEnd >= 0) text.truncate(lineEnd);
  if (NumberEntry* entry = Shell().numberEntry; entry && IsNumberField(field)) {
    text = ToQString(entry->Pasted(ToU16(text)));
  }
  field.insert(FittingInput(field, text));
}

void CopyFieldSelection(const QLineEdit& field) {
  if (Clipboard* clipboard = Shell().clipboard; clipboard && field.hasSelectedText()) {
    clipboard->SetText(ToU16(field.selectedText()));
  }
}

}  // namespace mx::platform
