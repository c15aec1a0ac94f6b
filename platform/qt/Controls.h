#pragma once

// The controls of a page, made from the rows of its dialog template. Each carries the row's
// resource id and reports to its page as the system's controls do: commands as
// (id, notification code) in WM_COMMAND, list notifications in WM_NOTIFY.

#include "platform/core/Calendar.h"
#include "platform/core/ListControl.h"
#include "platform/core/TypedDate.h"
#include "platform/qt/ListViewModel.h"
#include "platform/qt/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QTextOption>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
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

// The colours and font a label or a push button is drawn with; the page may change them when it
// receives WM_CTLCOLORSTATIC for the label (WM_CTLCOLORBTN for the button) before every paint.
struct ControlColors {
  QFont font;
  QColor text;
  QColor background;
  bool transparent = true;  // the page's background shows through
};

// Static text: top-left aligned and wrapped at word breaks unless the template says otherwise.
// CR LF (or a CR or LF alone) breaks the line; a tab goes on to the next tab stop, every eight
// average character widths of the font from the label's left edge. With the notify style a tap
// sends STN_CLICKED. A screen reader reads it as static text; the field, combo box, date picker or
// list just after it in its template is named by it (Page.h).
class LabelControl : public QLabel, public Control {
  Q_OBJECT
 public:
  LabelControl(Window* page, int id, std::u16string_view text, std::uint32_t style);
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;
  std::uint32_t Style() const { return style_; }
  // The colours and font its page gives it for the next paint (WM_CTLCOLORSTATIC).
  ControlColors Colors();
  // Taps reach the label (the notify style), which sends STN_CLICKED.
  void SetNotify();
  // Tab stops at these distances from the left edge, in pixels, in place of the regular ones; a
  // tab past the last goes on by regular steps. Empty gives the regular stops back.
  void SetTabStops(std::vector<qreal> stops);
  // How the text is laid out in the font given: alignment, wrapping and tab stops.
  QTextOption TextLayout(const QFont& font) const;
  // The box the text takes when drawn in the label: past the label's size where it is cut.
  QRectF TextBounds();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void UpdateSpokenText();

  std::u16string text_;
  std::uint32_t style_;
  std::vector<qreal> tabStops_;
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
  void SetReadOnly(bool readOnly);

  // Whether the text, set into the field, would show whole in it, without scrolling.
  bool ShowsWhole(std::u16string_view text) const;
  // A marked field draws its text in italics and blue.
  void SetMarked(bool marked);
  bool IsMarked() const { return font().italic(); }
  // The words an empty field shows in the place of a text, greyed (EM_SETCUEBANNER); they are
  // no text of the field's.
  void SetCue(std::u16string_view cue);
  std::u16string Cue() const;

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
  QRegion painted{};  // the part being painted, in the same coordinates; empty: the whole button

  // Whether a drawing within r can show: a hook may skip what lies wholly outside the part being
  // painted, which the painter would clip away anyway.
  bool Paints(const QRect& r) const { return painted.isEmpty() || painted.intersects(r); }
};

using DrawHook = std::function<void(QPainter&, const DrawItem&)>;

// A push button, or an owner-drawn one that the program paints through its draw hook (with no
// hook it paints nothing). A tap sends BN_CLICKED. A push button asks its page for its colours
// before every paint (WM_CTLCOLORBTN): answered, it is drawn flat in them (the background, a
// frame a shade darker, the text centred in the text colour, the two swapped while pressed, a
// dotted focus rectangle); unanswered, the desktop's style draws it. A screen reader reads its
// text, or the spoken name it is given in its place.
class ButtonControl : public QPushButton, public Control {
  Q_OBJECT
 public:
  ButtonControl(Window* page, int id, std::u16string_view text, bool ownerDraw);
  std::u16string Text() const override { return text_; }
  void SetText(std::u16string_view text) override;
  // What a screen reader says for a button whose face is a symbol, or shows more than its text;
  // empty: its text.
  void SetSpokenName(std::u16string_view name);

  bool IsOwnerDraw() const { return ownerDraw_; }
  void SetDrawHook(DrawHook hook);
  DrawItem CurrentDrawItem() const;
  // The colours its page gives a push button for the next paint; nothing when the page leaves
  // it to the desktop's style.
  std::optional<ControlColors> Colors();

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void PaintInColors(const ControlColors& colors);
  void UpdateSpokenName();

  std::u16string text_;
  std::u16string spokenName_;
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

// A drop-down list, or a drop-down with an entry field. The user's choice of a row (the same
// row again too, by tap, keys or wheel) sends CBN_SELCHANGE; typing in the field
// CBN_EDITCHANGE; the focus CBN_SETFOCUS and CBN_KILLFOCUS. Selecting from the program sends
// nothing. A combo box whose template row has the sorted style (kSortAscending) keeps its rows
// in ascending order of their texts, ignoring case (Collation.h, as sorted list views).
class ComboControl : public QComboBox, public Control {
  Q_OBJECT
 public:
  ComboControl(Window* page, int id, bool editable);

  bool IsSorted() const { return sorted_; }
  // Adds a row at the end, or in a sorted combo box after every row that is not greater;
  // returns the row's index.
  int AddString(std::u16string_view text);
  // Adds the rows as AddString does one by one; in one insertion when the combo box is not
  // sorted or they come in its order after its last row, as a file's sorted groups do.
  void AddStrings(std::span<const std::u16string> texts);
  // CB_FINDSTRINGEXACT: the first row after start (-1: from the top), wrapping round to start
  // itself, whose text equals text ignoring case; -1 when none does.
  int FindStringExact(std::u16string_view text, int start = -1) const;
  void ResetContent();
  int Count() const { return count(); }
  std::u16string ItemText(int index) const;
  int SelectedIndex() const { return currentIndex(); }  // -1 when none
  void SetSelectedIndex(int index);                     // -1 selects none
  void SetItemData(int index, LParam data);
  LParam ItemData(int index) const;
  void SetLimit(int characters);  // of the entry field, as EditControl::SetLimit
  QLineEdit* Field() const { return lineEdit(); }  // null for a drop-down list

  // A drop-down list's row too long for its closed box shows this shorter form there (its open
  // list, as wide as its longest row up to the screen, shows every row whole).
  void SetItemShortText(int index, std::u16string_view text);
  // The text the closed box shows for the row: its own when it fits, else its short form, if
  // it has one.
  std::u16string ShownText(int index) const;
  // Whether the closed box shows the text whole.
  bool ShowsWhole(std::u16string_view text) const;
  // Opens the list within the device screen: as wide as its longest row, at most as tall as the
  // screen, never past its edges (a turn of the screen closes it).
  void showPopup() override;

  // The entry field's text, or the selected row's text for a drop-down list.
  std::u16string Text() const override;
  void SetText(std::u16string_view text) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  int SortedBound(const QString& text, bool afterEqual) const;
  QRect LabelRect() const;

  bool sorted_;
};

// The record of NM_CLICK, NM_DBLCLK and LVN_ITEMCHANGED.
struct ListNotify {
  int item = -1;  // the row, -1 when the tap landed on no row
  int subItem = 0;
  QPoint point{};  // in the list's viewport
};

// A row about to be painted by a row painter: a row of pictures and text draws itself in the
// rectangle (the list's image list gives it its height), finds its entry by ItemData, and
// marks the focus with DrawFocusRect.
struct ListRowPaint {
  int row = -1;
  QRect rect{};  // the whole row across every column, in the viewport
  bool selected = false;
  bool focused = false;  // the list's focus row, while the list has the focus
};

// The system's focus rectangle: a dotted frame just inside the rectangle.
void DrawFocusRect(QPainter& painter, const QRect& rect);

// Paints one row; returns false to leave the row to the list's own painting.
using RowPainter = std::function<bool(QPainter&, const ListRowPaint&)>;

// Images of one size for the rows of a list; a blank list (no images) sets only the row height.
struct ImageList {
  QSize size;
  std::vector<QPixmap> images;
};

// LVFINDINFO: what FindItem looks for.
struct ListFind {
  enum class Match { Exact, Partial, Data };  // LVFI_STRING, LVFI_PARTIAL, LVFI_PARAM
  Match match = Match::Exact;
  std::u16string_view text{};  // Exact and Partial: a row's text, ignoring case (Collation.h)
  LParam data = 0;             // Data: a row's item data
  bool wrap = false;           // LVFI_WRAP: on from the top up to the start row itself
};

// The record of LVN_GETDISPINFO for a callback row: the page sets text to the cell's text,
// which the list copies at once.
struct ListDisplayInfo {
  int item = -1;
  int subItem = 0;
  std::u16string_view text{};
};

// The record of LVN_KEYDOWN for a typed text (a letter, a digit, a sign): the page sets taken
// when it takes the text, and the list then does not look for a row starting with it.
struct ListKeyDown {
  std::u16string_view text{};
  bool taken = false;
};

// A report-style list view: rows of texts in columns, each row with an image index and a
// number of its own (item data). With the sorted style rows are inserted in ascending order of
// their text, ignoring case (Collation.h). A tap on no row clears the selection; a right-click
// on a row selects it and sends nothing. Notifications:
// NM_CLICK on the tap's release, NM_DBLCLK, NM_RETURN for the Enter key, LVN_KEYDOWN for a typed
// text, LVN_ITEMCHANGED when the selection moves, NM_SETFOCUS and NM_KILLFOCUS, LVN_GETDISPINFO for
// the texts of callback rows.
// Copy (Ctrl+C) puts the selected row on the clipboard as shown, its columns' texts tab-separated.
//
// The rows live in a flat model with rows of one height, so that a list of any length fills and
// paints in the time of the rows it shows. Columns are the list's own: a new list has none (its
// rows still hold their texts), and every column can be deleted again. Headings are shown unless
// the template says kNoHeader; they are never clickable.
class ListViewControl : public QTreeView, public Control, public ListControl {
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

  // Columns: the heading, the width in pixels and the alignment of the heading and the cells.
  // A column inserted at index (clamped to the columns) moves those from there one to the
  // right, with their texts; a deleted one takes its texts with it. After the last is deleted
  // the list has no columns and ColumnCount, the heading control's count, is 0.
  int InsertColumn(int index, std::u16string_view title, int width,
                   ColumnAlignment alignment = ColumnAlignment::Left);
  bool DeleteColumn(int column);
  int ColumnCount() const;
  int ColumnWidth(int column) const;  // 0 outside the columns
  // The width a column past the first needs to show the text whole in its cells (the text's
  // width, LVM_GETSTRINGWIDTH, and the cell's margins).
  int CellWidthFor(std::u16string_view text) const;
  void SetColumnWidth(int column, int width);
  std::u16string ColumnTitle(int column) const;
  ColumnAlignment ColumnAlign(int column) const;
  void SetHeadingsShown(bool shown) { setHeaderHidden(!shown); }
  bool HeadingsShown() const { return !isHeaderHidden(); }

  // WM_SETREDRAW: with redraw off the list does not paint; turned on again it repaints whole.
  void SetRedraw(bool redraw);
  bool IsRedrawOn() const { return redraw_; }
  // LVM_SETITEMCOUNT: room for that many rows before they are added.
  void SetItemCountHint(int count);

  // Every even row (0, 2, 4...) not shown selected is painted on this colour across the whole
  // width of the list, beyond the last column too; an invalid colour (the default) shades none.
  void SetEvenRowShade(const QColor& shade);
  const QColor& EvenRowShade() const { return evenRowShade_; }

  // ListControl: rows by position.
  void DeleteAllItems() override;
  int InsertItem(int position, std::u16string_view text) override { return InsertItem(position, text, -1); }
  void SelectItem(int position) override;
  int ItemCount() const override;

  int InsertItem(int position, std::u16string_view text, int image);
  // A row whose texts the page gives through LVN_GETDISPINFO whenever they are shown
  // (LPSTR_TEXTCALLBACK); it is never sorted.
  int InsertCallbackItem(int position);
  void DeleteItem(int row);
  std::u16string ItemText(int row, int column = 0) const;
  // Column 0 is the item's own text; a subitem's column must exist, or the text is dropped.
  void SetItemText(int row, int column, std::u16string_view text);
  LParam ItemData(int row) const;
  void SetItemData(int row, LParam data);
  int ItemImage(int row) const;
  // LVM_FINDITEM: the first row after start (-1: from the top) that matches; -1 when none does.
  int FindItem(int start, const ListFind& find) const;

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
  // The list's own row painting, for a painter that only adds to it: the background (the even
  // row shade) across the whole width, the selection across the columns, the image and the
  // texts in their columns' alignment.
  void PaintRowDefault(QPainter& painter, const ListRowPaint& row) const;

  std::u16string Text() const override { return {}; }
  void SetText(std::u16string_view) override {}

 protected:
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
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
  void CopySelectedRow() const;
  // Tells the view about rows added since it last asked.
  void AnnounceRows() const {
    if (rows_) rows_->Announce();
  }

  ListViewModel* rows_ = nullptr;  // owned as a child; its making sends the list an event
  std::uint32_t style_;
  std::uint32_t extendedStyle_ = 0;
  bool sorted_;
  bool redraw_ = true;
  QColor evenRowShade_;
  ImageList images_;
  RowPainter rowPainter_;
  int rowHeight_ = 0;
  bool pressedOnRow_ = false;
};

// A date picker with a drop-down calendar, showing the locale's short date with the year in
// four digits (a two-digit year would read alike for 1900 and 2000). It starts at the clock's
// current date. A change by the user sends DTN_DATETIMECHANGE; the program's own changes send
// nothing.
class DatePickerControl : public QDateEdit, public Control {
  Q_OBJECT
 public:
  DatePickerControl(Window* page, int id, std::uint32_t style);

  // DTM_GETSYSTEMTIME: the date shown, at midnight, with its weekday.
  DateTime Date() const;
  // DTM_SETSYSTEMTIME: false, and nothing changes, for a date that is not real or lies outside
  // the range.
  bool SetDate(const DateTime& date);
  // DTM_SETRANGE: the first and the last date the user can choose (by default 14 September
  // 1752 to 31 December 9999).
  void SetRange(const DateTime& first, const DateTime& last);
  DateTime First() const;
  DateTime Last() const;

  // What the user typed, read as a date when the field is left, on Enter, or here (a calculation
  // calls it before it reads the date): a text in the form the picker shows is its date; one it
  // cannot read, or outside the range, is refused with the warning beep, the field marked (until
  // the next change) and the date from before the typing shown again.
  void TakeTypedDate();
  bool IsMarkedRefused() const { return refused_; }

  std::u16string Text() const override;
  void SetText(std::u16string_view) override {}

 protected:
  // Typed text stays as typed, whole, never fitted section by section into the shown form.
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
  QDateTime dateTimeFromText(const QString& text) const override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool focusNextPrevChild(bool next) override;

 private:
  std::optional<QDate> TypedDate(const QString& text) const;
  void MarkRefused(bool refused);

  TypedDateForm form_;
  std::optional<QDate> dateBeforeTyping_;
  bool refused_ = false;
};

// A horizontal up-down control: a left arrow that steps its position down and a right arrow
// that steps it up, within its range, wrapping round at each end. The page attaches it to the
// entry field just before it in the template, its buddy: a step starts from the number the
// field holds as the program reads it (an empty field is 0, a number beyond the range its nearer
// end), and writes the new position into the field, which takes the focus; the Up and Down keys in the field step
// it too. Disabled, it steps nothing.
class UpDownControl : public QWidget, public Control {
  Q_OBJECT
 public:
  UpDownControl(Window* page, int id);

  void SetBuddy(EditControl* buddy);
  EditControl* Buddy() const { return buddy_; }

  // UDM_SETRANGE32; the position is kept within it.
  void SetRange(int low, int high);
  int Low() const { return low_; }
  int High() const { return high_; }
  // UDM_GETPOS32: the buddy's number (none reads 0) within the range, or without a buddy the last
  // position.
  int Position() const;
  // UDM_SETPOS32: within the range; the buddy shows it.
  void SetPosition(int position);
  // One press of an arrow: +1 for the right one, -1 for the left.
  void Step(int delta);

  std::u16string Text() const override { return {}; }
  void SetText(std::u16string_view) override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPointer<EditControl> buddy_;
  QAbstractButton* down_;
  QAbstractButton* up_;
  int low_ = 0;
  int high_ = 100;
  int position_ = 0;
};

// The input panel's preference control ("SIPPREF"): on the handheld it raises the input panel
// while an entry field of its dialog has the focus. A desktop has a keyboard and no panel to
// raise, so here it is a hidden control that does nothing.
class SipPreferenceControl : public QWidget {
  Q_OBJECT
 public:
  explicit SipPreferenceControl(Window* page);
};

// The icons of the program's resources, by id and size; the program installs its loader at
// start. Without one, icons are blank.
using IconLoader = std::function<QIcon(int iconId)>;
void SetIconLoader(IconLoader loader);
QIcon LoadIcon(int iconId);

}  // namespace mx::platform
