#pragma once

// The controls of a page, made from the rows of its dialog template. Each carries the row's
// resource id and reports to its page as the system's controls do: commands as
// (id, notification code) in WM_COMMAND, list notifications in WM_NOTIFY.

#include "platform/core/ListControl.h"
#include "platform/qt/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::platform {

class Window;

// What every control has: its id, its page, its text.
class Control {
 public:
  Control(Window* page, int id) : page_(page), id_(id) {}
  virtual ~Control() = default;

  int ControlId() const { return id_; }
  Window* OwnerPage() const { return page_; }

  virtual std::u16string Text() const = 0;
  virtual void SetText(std::u16string_view text) = 0;

  // Sends WM_COMMAND (id, code) to the page.
  void NotifyCommand(int code) const;
  // Sends WM_NOTIFY (id, code) with its record to the page.
  void NotifyControl(int code, void* data = nullptr) const;

 private:
  Window* page_;
  int id_;
};

// The colours and font a label is drawn with; the page may change them when it receives
// WM_CTLCOLORSTATIC for the label before every paint.
struct ControlColors {
  QFont font;
  QColor text;
  QColor background;
  bool transparent = true;  // the page's background shows through
};

// Static text: top-left aligned and wrapped at word breaks unless the template says otherwise.
// With the notify style a tap sends STN_CLICKED.
class LabelControl : public QWidget, public Control {
  Q_OBJECT
 public:
  LabelControl(Window* page, int id, std::u16string_view text, std::uint32_t style);
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::u16string text_;
  std::uint32_t style_;
};

// A static icon, drawn at the control's size.
class IconControl : public QWidget, public Control {
  Q_OBJECT
 public:
  IconControl(Window* page, int id, int iconId);
  int IconId() const { return iconId_; }
  void SetIcon(const QIcon& icon);
  const QIcon& Icon() const { return icon_; }
  std::u16string Text() const override { return {}; }
  void SetText(std::u16string_view) override {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int iconId_;
  QIcon icon_;
};

// A single-line entry field. The clipboard is reached through the platform's clipboard
// service, by the keyboard too. Focus changes send EN_SETFOCUS and EN_KILLFOCUS, every change
// of the text EN_CHANGE.
class EditControl : public QLineEdit, public Control {
  Q_OBJECT
 public:
  EditControl(Window* page, int id, std::u16string_view text, std::uint32_t style);

  std::u16string Text() const override;
  void SetText(std::u16string_view text) override;

  // The most characters the user can type, paste or add with the keypad (EM_LIMITTEXT); the
  // text the program sets may be longer. 0 restores the system's default.
  void SetLimit(int characters);
  int Limit() const;

  bool IsReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

  int Caret() const { return cursorPosition(); }
  void SetCaret(int position) { setCursorPosition(position); }
  void SetCaretToEnd() { end(false); }

  // Replaces the selection with the clipboard's first line at the caret, within the length
  // limit; a read-only field or a clipboard without text changes nothing.
  void Paste();
  // Copies the selection; an empty selection leaves the clipboard as it is.
  void CopySelection() const;

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// The state an owner-drawn button is painted in.
struct DrawItem {
  QRect rect{};  // the whole button, in its own coordinates
  bool pressed = false;
  bool focused = false;
  bool disabled = false;
  std::u16string text{};
};

using DrawHook = std::function<void(QPainter&, const DrawItem&)>;

// A push button, or an owner-drawn one that the program paints through its draw hook (with no
// hook it paints nothing). A tap sends BN_CLICKED.
class ButtonControl : public QPushButton, public Control {
  Q_OBJECT
 public:
  ButtonControl(Window* page, int id, std::u16string_view text, bool ownerDraw);
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;

  bool IsOwnerDraw() const { return ownerDraw_; }
  void SetDrawHook(DrawHook hook);
  DrawItem CurrentDrawItem() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::u16string text_;
  bool ownerDraw_;
  DrawHook hook_;
};

// A check box or a radio button: it toggles itself on a tap, then sends BN_CLICKED. The radio
// buttons of a page exclude each other.
template <class QtButton>
class TwoStateButtonControl : public QtButton, public Control {
 public:
  TwoStateButtonControl(Window* page, int id, std::u16string_view text);
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;
  bool IsChecked() const { return this->isChecked(); }
  void SetChecked(bool checked) { this->setChecked(checked); }

 private:
  std::u16string text_;
};

extern template class TwoStateButtonControl<QCheckBox>;
extern template class TwoStateButtonControl<QRadioButton>;
using CheckBoxControl = TwoStateButtonControl<QCheckBox>;
using RadioButtonControl = TwoStateButtonControl<QRadioButton>;

class GroupBoxControl : public QGroupBox, public Control {
  Q_OBJECT
 public:
  GroupBoxControl(Window* page, int id, std::u16string_view text);
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;

 private:
  std::u16string text_;
};

// A drop-down list, or a drop-down with an entry field. The user's choice of a row sends
// CBN_SELCHANGE; typing in the field CBN_EDITCHANGE; the focus CBN_SETFOCUS and CBN_KILLFOCUS.
// Selecting from the program sends nothing.
class ComboControl : public QComboBox, public Control {
  Q_OBJECT
 public:
  ComboControl(Window* page, int id, bool editable);

  int AddString(std::u16string_view text);  // returns the row's index
  void ResetContent();
  int Count() const { return count(); }
  std::u16string ItemText(int index) const;
  int SelectedIndex() const { return currentIndex(); }  // -1 when none
  void SetSelectedIndex(int index);                     // -1 selects none
  void SetItemData(int index, LParam data);
  LParam ItemData(int index) const;
  void SetLimit(int characters);  // of the entry field, as EditControl::SetLimit
  QLineEdit* Field() const { return lineEdit(); }  // null for a drop-down list

  // The entry field's text, or the selected row's text for a drop-down list.
  std::u16string Text() const override;
  void SetText(std::u16string_view text) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

// The record of NM_CLICK, NM_DBLCLK and LVN_ITEMCHANGED.
struct ListNotify {
  int item = -1;  // the row, -1 when the tap landed on no row
  int subItem = 0;
  QPoint point{};  // in the list's viewport
};

// A row about to be painted by a row painter.
struct ListRowPaint {
  int row = -1;
  QRect rect{};  // the whole row across every column, in the viewport
  bool selected = false;
  bool focused = false;
};

// Paints one row; returns false to leave the row to the list's own painting.
using RowPainter = std::function<bool(QPainter&, const ListRowPaint&)>;

// Images of one size for the rows of a list; a blank list (no images) sets only the row height.
struct ImageList {
  QSize size;
  std::vector<QPixmap> images;
};

// A report-style list view: rows of texts in columns, each row with an image index and a
// number of its own (item data). With the sorted style rows are inserted in ascending order of
// their text. A tap on no row clears the selection. Notifications: NM_CLICK on the tap's
// release, NM_DBLCLK, NM_RETURN for the Enter key, LVN_ITEMCHANGED when the selection moves,
// NM_SETFOCUS and NM_KILLFOCUS.
class ListViewControl : public QTreeWidget, public Control, public ListControl {
  Q_OBJECT
 public:
  ListViewControl(Window* page, int id, std::uint32_t style);

  // Extended styles.
  static constexpr std::uint32_t kFullRowSelect = 0x00000020;  // LVS_EX_FULLROWSELECT
  static constexpr std::uint32_t kThemed = 0x02000000;         // LVS_EX_THEME
  void SetExtendedStyle(std::uint32_t style) { extendedStyle_ = style; viewport()->update(); }
  std::uint32_t ExtendedStyle() const { return extendedStyle_; }

  bool IsSorted() const { return sorted_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }

  int InsertColumn(int index, std::u16string_view title, int width);
  int ColumnCount() const { return columnCount(); }
  int ColumnWidth(int column) const { return columnWidth(column); }
  void SetColumnWidth(int column, int width);

  // ListControl: rows by position.
  void DeleteAllItems() override;
  int InsertItem(int position, std::u16string_view text) override { return InsertItem(position, text, -1); }
  void SelectItem(int position) override;
  int ItemCount() const override { return topLevelItemCount(); }

  int InsertItem(int position, std::u16string_view text, int image);
  void DeleteItem(int row);
  std::u16string ItemText(int row, int column = 0) const;
  void SetItemText(int row, int column, std::u16string_view text);
  LParam ItemData(int row) const;
  void SetItemData(int row, LParam data);
  int ItemImage(int row) const;

  int SelectedIndex() const;  // -1 when no row is selected
  int FocusedIndex() const;   // -1 when no row has the focus
  // Selects and focuses the row without scrolling; -1 clears the selection.
  void SetSelection(int row);
  void EnsureVisible(int row);
  bool IsRowVisible(int row) const;

  // The small image list: its images are drawn at the rows' left, its height sets the rows'.
  void SetImageList(const ImageList& images);
  const ImageList& Images() const { return images_; }
  int RowHeight() const;

  QRect ItemRect(int row) const;  // in the viewport, across every column
  int HitTest(const QPoint& viewportPoint) const;

  void SetRowPainter(RowPainter painter);
  // The list's own row painting, for a painter that only adds to it.
  void PaintRowDefault(QPainter& painter, const ListRowPaint& row) const;

  std::u16string Text() const override { return {}; }
  void SetText(std::u16string_view) override {}

 protected:
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void UpdateRowHeight();

  std::uint32_t style_;
  std::uint32_t extendedStyle_ = 0;
  bool sorted_;
  ImageList images_;
  RowPainter rowPainter_;
  int rowHeight_ = 0;
  bool pressedOnRow_ = false;
};

// A date picker; a change by the user sends DTN_DATETIMECHANGE.
class DatePickerControl : public QDateEdit, public Control {
  Q_OBJECT
 public:
  DatePickerControl(Window* page, int id, std::uint32_t style);
  std::u16string Text() const override;
  void SetText(std::u16string_view) override {}
};

// The icons of the program's resources, by id and size; the program installs its loader at
// start. Without one, icons are blank.
using IconLoader = std::function<QIcon(int iconId)>;
void SetIconLoader(IconLoader loader);
QIcon LoadIcon(int iconId);

}  // namespace mx::platform
