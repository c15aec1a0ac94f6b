#include "platform/qt/Controls.h"

#include "platform/qt/FieldInput.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"

#include <QEvent>
#include <QLineEdit>

namespace mx::platform {

ComboControl::ComboControl(Window* page, int id, bool editable) : QComboBox(page), Control(page, id) {
  setEditable(editable);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [this] { NotifyCommand(CBN_SELCHANGE); });
  if (QLineEdit* field = lineEdit()) {
    HandleFieldInput(*field, this);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this] { NotifyCommand(CBN_EDITCHANGE); });
  }
}

int ComboControl::AddString(std::u16string_view text) {
  addItem(ToQString(text));
  if (count() == 1) setCurrentIndex(-1);  // a new list has no selection
  return count() - 1;
}

void ComboControl::ResetContent() { clear(); }

std::u16string ComboControl::ItemText(int index) const { return ToU16(itemText(index)); }

void ComboControl::SetSelectedIndex(int index) { setCurrentIndex(index >= 0 && index < count() ? index : -1); }

void ComboControl::SetItemData(int index, LParam data) { setItemData(index, QVariant::fromValue<qlonglong>(data)); }

LParam ComboControl::ItemData(int index) const { return static_cast<LParam>(itemData(index).toLongLong()); }

void ComboControl::SetLimit(int characters) {
  if (QLineEdit* field = lineEdit()) SetInputLimit(*field, characters);
}

std::u16string ComboControl::Text() const { return ToU16(currentText()); }

void ComboControl::SetText(std::u16string_view text) {
  if (QLineEdit* field = lineEdit()) field->setText(ToQString(text));
}

bool ComboControl::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lineEdit()) {
    if (e->type() == QEvent::FocusIn) NotifyCommand(CBN_SETFOCUS);
    else if (e->type() == QEvent::FocusOut) NotifyCommand(CBN_KILLFOCUS);
  }
  return QComboBox::eventFilter(watched, e);
}

void ComboControl::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  if (!lineEdit()) NotifyCommand(CBN_SETFOCUS);
}

void ComboControl::focusOutEvent(QFocusEvent* e) {
  QComboBox::focusOutEvent(e);
  if (!lineEdit()) NotifyCommand(CBN_KILLFOCUS);
}

}  // namespace mx::platform
