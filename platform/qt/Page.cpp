#include "platform/qt/Page.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/Device.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cassert>
#include <utility>

namespace mx::platform {
namespace {

// Both values stand for no id: 0xFFFF is what -1 becomes in 16 bits. MakeControl turns either into
// -1, and CreateControls leaves such rows out of byId_.
bool HasId(int id) { return id != -1 && id != 0xFFFF; }

// The spoken title the next page opened takes (Page::NameNextPage).
QString& NextPageTitle() {
  static QString title;
  return title;
}

QWidget* MakeControl(Window* page, const res::ControlTemplate& row) {
  const int id = HasId(row.id) ? row.id : -1;
  switch (row.kind) {
    case res::ControlKind::Label: return new LabelControl(page, id, row.text, row.style);
    case res::ControlKind::Icon: return new IconControl(page, id, row.iconId);
    case res::ControlKind::Edit: return new EditControl(page, id, row.text, row.style);
    case res::ControlKind::PushButton: return new ButtonControl(page, id, row.text, false);
    case res::ControlKind::OwnerDrawButton: return new ButtonControl(page, id, row.text, true);
    case res::ControlKind::CheckBox: return new CheckBoxControl(page, id, row.text);
    case res::ControlKind::RadioButton: return new RadioButtonControl(page, id, row.text);
    case res::ControlKind::GroupBox: return new GroupBoxControl(page, id, row.text);
    case res::ControlKind::ComboDropDownList: return new ComboControl(page, id, false);
    case res::ControlKind::ComboDropDown: return new ComboControl(page, id, true);
    case res::ControlKind::ListView: return new ListViewControl(page, id, row.style);
    case res::ControlKind::DatePicker: return new DatePickerControl(page, id, row.style);
    case res::ControlKind::UpDown: return new UpDownControl(page, id);
    case res::ControlKind::SipPreference: return new SipPreferenceControl(page);
  }
  // Reached for a kind without a case above. CreateControls skips the row, so items_ never holds a
  // null.
  return nullptr;
}

// The kinds of control a screen reader names by the label just before them in the template.
bool TakesLabelBefore(res::ControlKind kind) {
  switch (kind) {
    case res::ControlKind::Edit:
    case res::ControlKind::ComboDropDownList:
    case res::ControlKind::ComboDropDown:
    case res::ControlKind::DatePicker:
    case res::ControlKind::ListView:
      return true;
    default:
      return false;
  }
}

}  // namespace

Page::Page(int dialogId) : dialogId_(dialogId), template_(res::FindDialog(dialogId)) {
  // Without its template a screen is a blank page that does nothing.
  assert(template_ && "no dialog template with this id");
  SetOpaque();
}

Page::Page(const res::DialogTemplate& dialog) : dialogId_(dialog.id), template_(&dialog) { SetOpaque(); }

// The page's paint fills every pixel it covers first, so what lies under it (the device screen)
// is not painted before it: a control's repaint paints the page beneath it and nothing further.
void Page::SetOpaque() { setAttribute(Qt::WA_OpaquePaintEvent); }

// A derived page's part is already destroyed here, so its overrides no longer run. A page whose
// own handler must hear WM_DESTROY has to be closed before its destruction.
Page::~Page() {
  Close();
  menuBar_.reset();
}

void Page::CreateControls() {
  if (created_) return;
  created_ = true;
  if (!template_) return;
  setWindowTitle(ToQString(template_->caption));
  setFont(PixelFont(ToQString(template_->fontFace), template_->fontPoints));
  for (const res::ControlTemplate& row : template_->controls) {
    QWidget* control = MakeControl(this, row);
    if (!control) continue;
    QRect rect = DialogRectToPixels(row.x, row.y, row.cx, row.cy);
    // A combo box's template height includes its drop-down list.
    if (row.kind == res::ControlKind::ComboDropDownList || row.kind == res::ControlKind::ComboDropDown) {
      rect.setHeight(std::min(rect.height(), DialogUnitsToY(13)));
    }
    control->setGeometry(rect);
    control->setEnabled(!(row.style & res::kDisabled));
    control->setVisible(!(row.style & res::kHidden) && row.kind != res::ControlKind::SipPreference);
    // An up-down takes the entry field before it as its buddy.
    if (auto* upDown = dynamic_cast<UpDownControl*>(control); upDown && !items_.empty()) {
      upDown->SetBuddy(dynamic_cast<EditControl*>(items_.back()));
    }
    if (auto* label = items_.empty() ? nullptr : dynamic_cast<LabelControl*>(items_.back());
        label && TakesLabelBefore(row.kind)) {
      label->setBuddy(control);
    }
    // The first control of a template lies on top of those after it.
    control->lower();
    items_.push_back(control);
    if (HasId(row.id)) byId_.emplace(row.id, control);
  }
  NameUnlabelledControls();
}

// The controls no shown label before them names: a field or combo box just after a field that a label
// names shares that label (the unit of a value, the minutes after the degrees), and a list, or a
// combo box that opens the page, is named by the page's title.
void Page::NameUnlabelledControls() {
  QString shared;  // the label of the field just before, if a label names it
  for (std::size_t i = 0; i < items_.size(); ++i) {
    QWidget* control = items_[i];
    const bool list = dynamic_cast<ListViewControl*>(control) != nullptr;
    const bool field = dynamic_cast<EditControl*>(control) || dynamic_cast<ComboControl*>(control);
    const auto* label = i > 0 ? dynamic_cast<LabelControl*>(items_[i - 1]) : nullptr;
    if (label && label->buddy() == control) {
      // A screen reader passes over a hidden label.
      if (list || label->isHidden()) SetSpokenName(*control, label->accessibleName());
      shared = field ? label->accessibleName() : QString();
      continue;
    }
    if (field && !shared.isEmpty()) SetSpokenName(*control, shared);
    else if (list || (i == 0 && field)) SetSpokenName(*control, SpokenTitle());
    if (!field) shared.clear();
  }
}

// The menu bar and the id map go before the controls, so a lookup made while the controls are
// being deleted finds nothing instead of a dead pointer. Clearing created_ lets CreateControls
// build again.
void Page::DestroyControls() {
  menuBar_.reset();
  byId_.clear();
  for (QWidget* control : items_) delete control;
  items_.clear();
  created_ = false;
}

// A control may be on the call stack below this: the list row whose choice opened the page above,
// the button whose press did. Hidden at once, it goes once the event loop is back there.
void Page::RetireControls() {
  menuBar_.reset();
  byId_.clear();
  for (QWidget* control : items_) {
    control->hide();
    control->deleteLater();
  }
  items_.clear();
  created_ = false;
}

int Page::RunModal(Window* owner) {
  Device* device = Device::Current();
  if (!device || device->IsClosing()) {
    result_ = IDCANCEL;
    return result_;
  }
  Open(owner);
  // A WM_INITDIALOG or WM_SIZE handler may already have called EndDialog inside Open. There was no
  // loop to stop then, so entering one now would wait for an end that has passed.
  if (!ended_) {
    QEventLoop loop;
    loop_ = &loop;
    if (ModalObserver* observer = device->Observer()) {
      QTimer::singleShot(0, this, [this, observer] {
        // The zero timer fires from an event loop, so the observer hears of the page once it is
        // really waiting. If the run ended first, loop_ is null and nothing is reported.
        if (loop_) observer->ModalStarted(*this);
      });
    }
    loop.exec();
    loop_ = nullptr;
  }
  Close();
  // The device is asked for again, because the pointer taken at the start may no longer hold after
  // a whole nested loop.
  if (Device* still = Device::Current(); still && still->Observer()) still->Observer()->ModalEnded(*this);
  return result_;
}

// ended_ is set before Ending runs, so an EndDialog made from within Ending does not call it a
// second time. A later call still replaces the result: EndDialog(1) followed by EndDialog(2)
// before the loop returns makes RunModal return 2, though Ending was given 1.
void Page::EndDialog(int result) {
  result_ = result;
  const bool first = !ended_;
  ended_ = true;
  if (first && open_) Ending(result);
  if (loop_) loop_->exit(result);
}

void Page::Open(Window* owner) {
  if (open_) return;
  Device* device = Device::Current();
  if (!device) {
    qWarning("A page was opened without a device screen");
    ended_ = true;
    result_ = IDCANCEL;
    return;
  }
  // Like a dialog box made anew for each run, a page opened again starts from its template.
  // Until it is shown over the page below, it takes no message (showing it resizes it): a
  // handler would meet controls going or half made, or helpers still bound to the old ones.
  HoldMessages(true);
  if (openedBefore_) DestroyControls();
  openedBefore_ = true;
  // The name its row gives it, which a page with a caption of its own keeps to itself.
  const QString caption = template_ ? ToQString(template_->caption) : QString();
  if (QString named = std::exchange(NextPageTitle(), QString());
      spokenTitle_.isEmpty() && !named.isEmpty() && (caption.isEmpty() || caption == device->windowTitle())) {
    spokenTitle_ = std::move(named);
    setAccessibleName(spokenTitle_);
  }
  CreateControls();
  SetOwner(owner ? owner : device->ActiveWindow());
  ended_ = false;
  open_ = true;
  device->Push(*this);
  HoldMessages(false);
  const auto focusable = std::find_if(items_.begin(), items_.end(), [this](QWidget* control) {
    const auto* field = dynamic_cast<EditControl*>(control);
    return control->isEnabled() && control->isVisibleTo(this) && (control->focusPolicy() & Qt::TabFocus) &&
           !(field && field->IsReadOnly());
  });
  // The first control in the Tab order, as the system focuses the first tab stop (a read-only
  // field is none, even where a screen reader keeps it in the Tab order). A page with nothing to focus takes the focus itself, so that its keys never reach the
  // page below it.
  if (focusable != items_.end()) (*focusable)->setFocus(Qt::OtherFocusReason);
  else setFocus(Qt::OtherFocusReason);
  Message init{.code = WM_INITDIALOG};
  SendMessage(init);
  // The size comes once the screen has set itself up, as the shell's full-screen call sends it
  // on the handheld.
  SendMessage(WM_SIZE, 0, MakeLParam(width(), height()));
  device->RefreshBars();
}

// Does nothing on a page that is not open, so the destructor may call it after RunModal already
// has. open_ stays true during WM_DESTROY and is cleared only afterwards; the controls are left in
// place to be read.
void Page::Close() {
  if (!open_) return;
  // However the page ended (its own command, or the device closing every page), it hears it
  // while its controls still hold what the user left in them.
  SendMessage(WM_DESTROY);
  open_ = false;
  if (Device* device = Device::Current()) device->Remove(*this);
}

struct Page::ControlValues {
  struct Value {
    int id;
    std::u16string text;
    int index = -1;         // a combo box's or a list's row
    int scroll = 0;         // a list's first row shown
    bool checked = false;
    DateTime date{};
  };
  std::vector<Value> values;
  int focusId = 0;
};

std::shared_ptr<Page::ControlValues> Page::TakeValues() const {
  auto kept = std::make_shared<ControlValues>();
  for (const auto& [id, control] : byId_) {
    ControlValues::Value value;
    value.id = id;
    if (const auto* field = dynamic_cast<const EditControl*>(control)) value.text = field->Text();
    else if (const auto* combo = dynamic_cast<const ComboControl*>(control)) {
      value.index = combo->SelectedIndex();
      value.text = combo->Text();
    } else if (const auto* list = dynamic_cast<const ListViewControl*>(control)) {
      value.index = list->SelectedIndex();
      value.scroll = list->verticalScrollBar()->value();
    } else if (const auto* check = dynamic_cast<const CheckBoxControl*>(control)) value.checked = check->IsChecked();
    else if (const auto* radio = dynamic_cast<const RadioButtonControl*>(control)) value.checked = radio->IsChecked();
    else if (const auto* picker = dynamic_cast<const DatePickerControl*>(control)) value.date = picker->Date();
    if (control->hasFocus() || control->isAncestorOf(QApplication::focusWidget())) kept->focusId = id;
    kept->values.push_back(value);
  }
  return kept;
}

// In the order a user would set them: a combo box's row first, told to the page as a choice
// (it may fill a list or set the fields' states), then the choices and texts, then the lists.
void Page::PutBack(const ControlValues& kept) {
  for (const ControlValues::Value& value : kept.values) {
    ComboControl* combo = Combo(value.id);
    if (!combo) continue;
    if (combo->Field()) {
      combo->SetText(value.text);
    } else if (value.index != combo->SelectedIndex() && value.index < combo->Count()) {
      combo->SetSelectedIndex(value.index);
      combo->NotifyCommand(CBN_SELCHANGE);
    }
  }
  for (const ControlValues::Value& value : kept.values) {
    if (EditControl* field = Edit(value.id)) field->SetText(value.text);
    else if (CheckBoxControl* check = CheckBox(value.id)) check->SetChecked(value.checked);
    else if (RadioButtonControl* radio = Radio(value.id)) radio->SetChecked(value.checked);
    else if (DatePickerControl* picker = DatePicker(value.id)) picker->SetDate(value.date);
  }
  for (const ControlValues::Value& value : kept.values) {
    ListViewControl* list = List(value.id);
    if (!list || value.index >= list->ItemCount()) continue;
    list->verticalScrollBar()->setValue(value.scroll);
    if (value.index >= 0) list->SetSelection(value.index);
  }
  if (QWidget* focus = Item(kept.focusId); focus && focus->isEnabled() && focus->isVisible()) {
    focus->setFocus(Qt::OtherFocusReason);
  }
}

QWidget* Page::Item(int id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : found->second;
}

std::u16string Page::ItemText(int id) const {
  // A null from Item passes through the cast as null, so an unknown id and a widget that is not a
  // Control both give an empty text.
  const auto* control = dynamic_cast<const Control*>(Item(id));
  return control ? control->Text() : std::u16string();
}

void Page::SetItemText(int id, std::u16string_view text) {
  if (auto* control = dynamic_cast<Control*>(Item(id))) control->SetText(text);
}

void Page::EnableItem(int id, bool enabled) {
  if (QWidget* control = Item(id)) control->setEnabled(enabled);
}

void Page::ShowItem(int id, bool shown) {
  if (QWidget* control = Item(id)) control->setVisible(shown);
}

void Page::FocusItem(int id) {
  if (QWidget* control = Item(id)) control->setFocus(Qt::OtherFocusReason);
}

QRect Page::ItemRect(int id) const {
  const QWidget* control = Item(id);
  return control ? control->geometry() : QRect();
}

void Page::MoveItem(int id, const QRect& rect) {
  if (QWidget* control = Item(id)) control->setGeometry(rect);
}

void Page::ShowFullScreen(bool okButton) {
  okButton_ = okButton;
  if (Device* device = Device::Current()) {
    setGeometry(QRect(QPoint(0, 0), device->PageArea().size()));
    if (device->TopPage() == this) device->RefreshBars();
  }
}

MenuBar& Page::MakeMenuBar(int menuBarId) {
  const res::MenuBar* bar = res::FindMenuBar(menuBarId);
  if (!bar) return MakeEmptyMenuBar();
  return MakeMenuBar(*bar, bar->menuId ? res::FindMenu(bar->menuId) : nullptr);
}

MenuBar& Page::MakeMenuBar(const res::MenuBar& bar, const res::Menu* menu) {
  // The new bar is built before the old one is destroyed. References returned by earlier calls are
  // invalid from here on.
  menuBar_ = std::make_unique<MenuBar>(*this, &bar, menu);
  if (Device* device = Device::Current(); device && device->TopPage() == this) device->RefreshBars();
  return *menuBar_;
}

MenuBar& Page::MakeEmptyMenuBar() {
  menuBar_ = std::make_unique<MenuBar>(*this, nullptr, nullptr);
  if (Device* device = Device::Current(); device && device->TopPage() == this) device->RefreshBars();
  return *menuBar_;
}

bool Page::ProcessMessage(Message& m) { return Window::ProcessMessage(m); }

std::vector<std::u16string> Page::ShownTexts() const {
  std::vector<std::u16string> texts;
  texts.reserve(items_.size());
  for (QWidget* control : items_) {
    const bool shows = dynamic_cast<EditControl*>(control) || dynamic_cast<LabelControl*>(control);
    texts.push_back(shows ? dynamic_cast<Control*>(control)->Text() : std::u16string());
  }
  return texts;
}

bool Page::AnswersUser(const Message& m) const {
  return m.code == WM_COMMAND && (m.notification == BN_CLICKED || m.notification == ACCELERATOR);
}

void Page::Handle(Message& m) {
  // Without a screen reader there is no one to tell: the texts are not compared.
  if (watching_ || !AnswersUser(m) || !ScreenReaderListens()) {
    Window::Handle(m);
    return;
  }
  watching_ = true;
  const std::vector<std::u16string> before = ShownTexts();
  const QPointer<Page> self(this);
  Window::Handle(m);
  if (!self) return;
  watching_ = false;
  const std::vector<std::u16string> after = ShownTexts();
  // A page made anew meanwhile (another density) has other controls: there is nothing to compare.
  if (!open_ || after.size() != before.size()) return;
  std::vector<QWidget*> changed;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    QWidget* control = items_[i];
    if (after[i] != before[i] && !after[i].empty() && control->isVisibleTo(this) && !control->hasFocus()) {
      changed.push_back(control);
    }
  }
  if (!changed.empty()) Announce(ToQString(ResultAnnouncement(changed)));
}

std::u16string Page::ResultAnnouncement(std::span<QWidget* const> changed) const {
  std::u16string said;
  for (QWidget* control : changed) {
    QString name;
    if (dynamic_cast<LabelControl*>(control)) {
      const auto at = std::find(items_.begin(), items_.end(), control);
      auto* before = at == items_.begin() ? nullptr : dynamic_cast<LabelControl*>(*(at - 1));
      if (before && std::find(changed.begin(), changed.end(), before) == changed.end()) name = before->accessibleName();
    } else {
      name = ReadName(*control);
    }
    if (!said.empty()) said += u", ";
    if (!name.isEmpty()) said += ToU16(name.trimmed()) + u' ';
    said += dynamic_cast<Control*>(control)->Text();
  }
  return said;
}

void Page::SetSpokenTitle(std::u16string_view title) {
  spokenTitle_ = ToQString(title);
  setAccessibleName(spokenTitle_);
  WindowTextChanged();
}

QString Page::SpokenTitle() const { return spokenTitle_.isEmpty() ? windowTitle() : spokenTitle_; }

void Page::NameNextPage(std::u16string_view title) { NextPageTitle() = ToQString(title); }

void Page::WindowTextChanged() {
  update();
  NameUnlabelledControls();
  if (Device* device = Device::Current(); device && device->TopPage() == this) device->RefreshBars();
}

void Page::paintEvent(QPaintEvent* e) {
  QPainter painter(this);
  painter.fillRect(rect(), SysColor(SystemColor::Window));
  painter.setFont(font());
  paintRegion_ = e->region();
  Message m{.code = WM_PAINT, .data = &painter};
  SendMessage(m);
  paintRegion_ = QRegion();
}

void Page::resizeEvent(QResizeEvent*) {
  // A page of 240 by 320 packs to 320 * 65536 + 240 = 20971760; LowWord gives back 240 and
  // HighWord 320.
  Message m{.code = WM_SIZE, .lParam = MakeLParam(width(), height())};
  SendMessage(m);
}

void Page::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(p.x(), p.y()));
}

void Page::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  // A drag can be released outside the page, giving negative coordinates. An x of -3 is packed as
  // 0xFFFD, and LowWord's signed 16 bits read it as -3 again.
  SendMessage(WM_LBUTTONUP, 0, MakeLParam(p.x(), p.y()));
}

ButtonControl* Page::DefaultButton() const {
  if (!template_) return nullptr;
  for (const res::ControlTemplate& row : template_->controls) {
    if (!(row.style & res::kDefaultButton)) continue;
    ButtonControl* button = Button(row.id);
    // The first row with the style decides: when its button is disabled or hidden, no later row is
    // tried and Enter presses nothing.
    return button && button->isEnabled() && button->isVisible() ? button : nullptr;
  }
  return nullptr;
}

void Page::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      if (backCommand_ != 0) SendCommand(backCommand_);
      return;
    case Qt::Key_F1:
      SendMessage(WM_HELP);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (defaultCommand_ != 0) {
        SendCommand(defaultCommand_);
        return;
      }
      if (ButtonControl* button = DefaultButton()) {
        button->click();
        return;
      }
      break;
    case MenuBar::kLeftSoftKey:
    case MenuBar::kRightSoftKey:
      if (menuBar_) {
        const int button = menuBar_->SoftKeyButton(static_cast<Qt::Key>(e->key()));
        if (button >= 0) menuBar_->PressButton(button);
        return;
      }
      break;
    default:
      break;
  }
  Window::keyPressEvent(e);
}

}  // namespace mx::platform
