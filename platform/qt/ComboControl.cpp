#include "platform/qt/Controls.h"

#include "platform/qt/Collation.h"
#include "platform/qt/Device.h"
#include "platform/qt/FieldInput.h"
#include "platform/qt/Page.h"
#include "platform/qt/RingSearch.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace mx::platform {
namespace {

// The style of the control's row in its page's template; the page makes its combo boxes by
// kind and id only.
std::uint32_t TemplateStyle(const Window* page, int id) {
  const auto* dialogPage = dynamic_cast<const Page*>(page);
  const res::DialogTemplate* dialog = dialogPage ? dialogPage->Template() : nullptr;
  if (!dialog || id == -1) return res::kStyleNone;
  for (const res::ControlTemplate& row : dialog->controls) {
    if (row.id == id) return row.style;
  }
  return res::kStyleNone;
}

constexpr int kShortTextRole = Qt::UserRole + 1;

}  // namespace

ComboControl::ComboControl(Window* page, int id, bool editable)
    : QComboBox(page), Control(page, id), sorted_(TemplateStyle(page, id) & res::kSortAscending) {
  setEditable(editable);
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, &QComboBox::activated, this, [this] { NotifyCommand(CBN_SELCHANGE); });
  if (QLineEdit* field = lineEdit()) {
    HandleFieldInput(*field, this);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this] { NotifyCommand(CBN_EDITCHANGE); });
  }
}

// The first row of a sorted combo box that is greater than text (after equal ones), or not less
// than it (the first equal one), by halving.
int ComboControl::SortedBound(const QString& text, bool afterEqual) const {
  int first = 0;
  int last = count();
  while (first < last) {
    const int middle = first + (last - first) / 2;
    const int order = CompareTextNoCase(itemText(middle), text);
    if (order < 0 || (afterEqual && order == 0)) {
      first = middle + 1;
    } else {
      last = middle;
    }
  }
  return first;
}

int ComboControl::AddString(std::u16string_view text) {
  const QString label = ToQString(text);
  const int position = sorted_ ? SortedBound(label, true) : count();
  const bool wasEmpty = count() == 0;
  insertItem(position, label);
  if (wasEmpty) setCurrentIndex(-1);  // a new list has no selection
  return position;
}

void ComboControl::AddStrings(std::span<const std::u16string> texts) {
  QStringList labels;
  labels.reserve(static_cast<qsizetype>(texts.size()));
  QString last = count() > 0 ? itemText(count() - 1) : QString();
  for (const std::u16string& text : texts) {
    QString label = ToQString(text);
    if (sorted_ && (count() > 0 || !labels.isEmpty()) && CompareTextNoCase(last, label) > 0) {
      for (const std::u16string& each : texts) AddString(each);
      return;
    }
    last = label;
    labels.append(std::move(label));
  }
  const bool wasEmpty = count() == 0;
  insertItems(count(), labels);
  if (wasEmpty) setCurrentIndex(-1);  // a new list has no selection
}

int ComboControl::FindStringExact(std::u16string_view text, int start) const {
  const QString label = ToQString(text);
  if (sorted_ && (start < 0 || start >= count())) {
    // Equal rows lie together in a sorted combo box: the first of them, if any.
    const int row = SortedBound(label, false);
    return row < count() && EqualsTextNoCase(itemText(row), label) ? row : -1;
  }
  return FindInRing(count(), start, true, [&](int row) { return EqualsTextNoCase(itemText(row), label); });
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
  if (QLineEdit* field = lineEdit()) {
    field->setText(ToQString(text));
    field->setCursorPosition(0);  // shown from its start, as an edit control's text
  }
}

void ComboControl::SetItemShortText(int index, std::u16string_view text) {
  setItemData(index, ToQString(text), kShortTextRole);
}

QRect ComboControl::LabelRect() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

bool ComboControl::ShowsWhole(std::u16string_view text) const {
  return fontMetrics().horizontalAdvance(ToQString(text)) <= LabelRect().width();
}

std::u16string ComboControl::ShownText(int index) const {
  const std::u16string text = ItemText(index);
  const QString shortText = itemData(index, kShortTextRole).toString();
  return ShowsWhole(text) || shortText.isEmpty() ? text : ToU16(shortText);
}

// QComboBox's own painting, with the selected row's short form where its text does not fit.
void ComboControl::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  if (!isEditable() && currentIndex() >= 0) option.currentText = ToQString(ShownText(currentIndex()));
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// The open list is as wide as its longest row, within the device screen, as the system's list
// may be wider than its box; it is at most as tall as the screen and never past its edges (a turn
// of the screen closes it).
void ComboControl::showPopup() {
  const int screenWidth = window()->width();
  const int rows = view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  view()->setMinimumWidth(std::clamp(rows, width(), std::max(width(), screenWidth)));
  QComboBox::showPopup();
  const Device* device = Device::Current();
  QWidget* popup = view()->window();
  if (!device || !popup || popup == window()) return;
  const QRect screen(device->mapToGlobal(QPoint(0, 0)), device->size());
  QRect shown = popup->geometry();
  shown.setHeight(std::min(shown.height(), screen.height()));
  if (shown.bottom() > screen.bottom()) shown.moveBottom(screen.bottom());
  if (shown.top() < screen.top()) shown.moveTop(screen.top());
  popup->setGeometry(shown);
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
