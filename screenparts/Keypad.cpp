#include "screenparts/Keypad.h"

#include "platform/qt/Device.h"
#include "platform/qt/FieldInput.h"
#include "platform/qt/Page.h"
#include "platform/qt/ShellServices.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace mx {

using platform::Message;

namespace {

// What a screen reader says for the keys whose face is a symbol or a letter standing for a word.
struct SpokenKey {
  int id;
  std::u16string_view name;
};
constexpr SpokenKey kSpokenKeys[] = {
    {kKeyBackspace, u"Backspace"},
    {kKeyClear, u"Clear"},
    {kKeyPoint, u"Decimal point"},
    {kKeyMinus, u"Minus"},
};

}  // namespace

Keypad::Keypad(platform::Page& page) : page_(page) {}

void Keypad::SetTarget(QLineEdit* field) {
  target_ = field;
  if (field) platform::SetNumberField(*field, true);
}

bool Keypad::IsKeypadButton(int id) {
  return (id >= kKeyDigit0 && id <= kKeyDigit9) || (id >= kKeyHexA && id <= kKeyHexF) || id == kKeyPoint ||
         id == kKeyMinus || id == kKeyBackspace || id == kKeyClear;
}

void Keypad::AttachButtons(std::initializer_list<int> furtherButtons) {
  std::vector<platform::ButtonControl*> attach;
  for (QWidget* item : page_.Items()) {
    auto* button = dynamic_cast<platform::ButtonControl*>(item);
    if (!button) continue;
    const int id = button->ControlId();
    bool further = false;
    for (int other : furtherButtons) further = further || other == id;
    if (IsKeypadButton(id) || further) attach.push_back(button);
  }
  buttons_.resize(attach.size());
  for (std::size_t i = 0; i < attach.size(); ++i) {
    buttons_[i].Attach(*attach[i]);
    // The keys type into the field that has the focus: Tab passes them by, a tap keeps the focus.
    if (IsKeypadButton(attach[i]->ControlId())) attach[i]->setFocusPolicy(Qt::NoFocus);
    for (const SpokenKey& key : kSpokenKeys) {
      if (key.id == attach[i]->ControlId()) attach[i]->SetSpokenName(key.name);
    }
  }
}

bool Keypad::HideOnLandscape() {
  const platform::Device* device = platform::Device::Current();
  if (!device || !device->IsLandscape()) return false;
  for (QWidget* item : page_.Items()) {
    const auto* button = dynamic_cast<platform::ButtonControl*>(item);
    if (button && IsKeypadButton(button->ControlId())) {
      // A screen may have hidden or disabled a key itself (the letters of a decimal base).
      if (!hidden_) beforeHiding_.push_back({button->ControlId(), item->isEnabled(), item->isVisibleTo(&page_)});
      item->setEnabled(false);
      item->hide();
    }
  }
  hidden_ = true;
  return true;
}

void Keypad::FitOrientation() {
  if (HideOnLandscape() || !hidden_) return;
  hidden_ = false;
  for (const KeyState& key : beforeHiding_) {
    if (QWidget* item = page_.Item(key.id)) {
      item->setEnabled(key.enabled);
      item->setVisible(key.shown);
    }
  }
  beforeHiding_.clear();
}

bool Keypad::ProcessMessage(Message& m) {
  if (m.code == platform::WM_SIZE) {
    FitOrientation();
    return false;
  }
  if (m.code != platform::WM_COMMAND) return false;
  if (m.notification == platform::EN_SETFOCUS) {
    if (platform::EditControl* field = page_.Edit(m.id)) SetTarget(field);
    return false;
  }
  if (m.notification == platform::CBN_SETFOCUS) {
    if (platform::ComboControl* combo = page_.Combo(m.id); combo && combo->Field()) SetTarget(combo->Field());
    return false;
  }
  if (m.notification != platform::BN_CLICKED && m.notification != platform::ACCELERATOR) return false;
  const int id = m.id;
  if (id >= kKeyDigit0 && id <= kKeyDigit9) Type(static_cast<char16_t>(u'0' + (id - kKeyDigit0)), false);
  else if (id >= kKeyHexA && id <= kKeyHexF) Type(static_cast<char16_t>(u'A' + (id - kKeyHexA)), false);
  else if (id == kKeyPoint) Type(u'.', false);
  else if (id == kKeyMinus) Type(u'-', true);
  else if (id == kKeyBackspace) Backspace();
  else if (id == kKeyClear) Clear();
  else return false;
  return true;
}

void Keypad::Type(char16_t character, bool atStart) {
  QLineEdit* field = target_.data();
  if (!field || !field->isEnabled() || field->isReadOnly()) {
    platform::WarningBeep();
    return;
  }
  QString text = field->text();
  if (text.size() + 1 > platform::InputLimit(*field)) {
    platform::WarningBeep();
    return;
  }
  if (atStart) text.prepend(QChar(character));
  else text.append(QChar(character));
  field->setText(text);
  field->setCursorPosition(static_cast<int>(text.size()));
  field->setFocus(Qt::OtherFocusReason);
}

// Clearing works on a read-only field too: the result field can be emptied.
void Keypad::Clear() {
  QLineEdit* field = target_.data();
  if (!field) return;
  field->setText(QString());
  field->setFocus(Qt::OtherFocusReason);
}

void Keypad::Backspace() {
  QLineEdit* field = target_.data();
  if (!field) return;
  field->setFocus(Qt::OtherFocusReason);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backspace, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &press);
  QCoreApplication::sendEvent(field, &release);
}

}  // namespace mx
