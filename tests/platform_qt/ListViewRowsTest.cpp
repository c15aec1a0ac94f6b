#include "ScreenDriver.h"
#include "platform/qt/Collation.h"
#include "platform/qt/SystemMetrics.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace mx::platform {
namespace {

constexpr res::ControlTemplate kLists[] = {
    {1018, res::ControlKind::ListView, 0, 0, 160, 150, u"",
     res::kNoHeader | res::kSingleSelection | res::kShowSelectionAlways},
};
constexpr res::DialogTemplate kDialog{903, u"Mensurix", u"Tahoma", 8, 160, 150, kLists};

// Answers the list's requests for the texts of callback rows from a table, and counts them.
class CallbackPage : public Page {
 public:
  CallbackPage() : Page(kDialog) {}
  std::vector<std::vector<std::u16string_view>> cells;
  int requests = 0;
  MX_MESSAGE_MAP(CallbackPage, Page)
  void OnDisplayInfo(Message& m) {
    auto* info = m.Data<ListDisplayInfo>();
    ++requests;
    info->text = cells.at(static_cast<std::size_t>(info->item)).at(static_cast<std::size_t>(info->subItem));
  }
};

std::span<const MessageEntry<CallbackPage>> CallbackPage::Messages() {
  static constexpr MessageEntry<CallbackPage> kMessages[] = {
      OnNotify(1018, LVN_GETDISPINFO, &CallbackPage::OnDisplayInfo),
  };
  return kMessages;
}

class ListRows : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.Open(page);
    list = page.List(1018);
    list->InsertColumn(0, u"", 150);
    list->InsertColumn(1, u"", 60);
  }
  void Fill(std::initializer_list<std::pair<const char16_t*, LParam>> rows) {
    for (const auto& [text, data] : rows) list->SetItemData(list->InsertItem(list->ItemCount(), text), data);
  }
  test::ScreenDriver driver;
  CallbackPage page;
  ListViewControl* list = nullptr;
};

// As on a desktop list: a list that takes the focus with no row starts at its first row on Down
// (at its last on End), and the keys then move from the focused row.
TEST_F(ListRows, TheKeysMoveFromTheFocusedRowAndAListWithoutOneStartsAtItsEnd) {
  for (int row = 0; row < 30; ++row) list->InsertItem(row, u"row");
  struct Case {
    std::vector<Qt::Key> keys;
    int selected;
  };
  const Case cases[] = {
      {{Qt::Key_Down}, 0},                          // a fresh list, focused by Tab
      {{Qt::Key_End}, 29},
      {{Qt::Key_Home}, 0},
      {{Qt::Key_Up}, 0},
      {{Qt::Key_Down, Qt::Key_Down}, 1},
      {{Qt::Key_End, Qt::Key_Up}, 28},
      {{Qt::Key_Down, Qt::Key_End, Qt::Key_Home}, 0},
  };
  for (const Case& c : cases) {
    list->SelectItem(-1);
    list->selectionModel()->clearCurrentIndex();
    list->clearFocus();
    list->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : c.keys) driver.PressKey(key);
    EXPECT_EQ(list->SelectedIndex(), c.selected) << "after " << c.keys.size() << " keys, the first " << c.keys[0];
    EXPECT_EQ(list->FocusedIndex(), c.selected);
  }
}

TEST_F(ListRows, LeftAndRightScrollASheetWiderThanTheList) {
  list->InsertColumn(2, u"", 400);
  for (int row = 0; row < 3; ++row) list->InsertItem(row, u"row");
  list->SelectItem(1);
  list->setFocus(Qt::TabFocusReason);
  QScrollBar* sideways = list->horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  driver.PressKey(Qt::Key_Right);
  const int step = sideways->value();
  EXPECT_GT(step, 0);
  driver.PressKey(Qt::Key_Right);
  EXPECT_EQ(sideways->value(), std::min(2 * step, sideways->maximum()));
  driver.PressKey(Qt::Key_Left);
  driver.PressKey(Qt::Key_Left);
  EXPECT_EQ(sideways->value(), 0);
  EXPECT_EQ(list->SelectedIndex(), 1) << "scrolling keeps the row";
}

TEST_F(ListRows, StringSearchesIgnoreCaseButNotAccentsAndStartAfterTheirRow) {
  Fill({{u"Cabo Verde", 238}, {u"Cuba", 53}, {u"Denmark", 45}, {u"ecuador", 593}, {u"Égypte", 20}, {u"Dominica", 1}});
  using Match = ListFind::Match;
  struct Case {
    int start;
    ListFind find;
    int found;
  };
  const Case cases[] = {
      {-1, {.match = Match::Partial, .text = u"d"}, 2},
      {2, {.match = Match::Partial, .text = u"D"}, 5},        // the start row itself is passed over
      {5, {.match = Match::Partial, .text = u"d"}, -1},       // no wrap: nothing after the last D
      {5, {.match = Match::Partial, .text = u"d", .wrap = true}, 2},
      {-1, {.match = Match::Partial, .text = u"E"}, 3},       // "ecuador", not "Égypte"
      {-1, {.match = Match::Partial, .text = u"é"}, 4},
      {-1, {.match = Match::Partial, .text = u"cub"}, 1},
      {-1, {.match = Match::Exact, .text = u"CUBA"}, 1},
      {-1, {.match = Match::Exact, .text = u"Cub"}, -1},
      {-1, {.match = Match::Partial, .text = u"Cuba Libre"}, -1},
      {99, {.match = Match::Exact, .text = u"cabo verde"}, 0},  // a start outside the rows is the top
  };
  for (const Case& c : cases) {
    EXPECT_EQ(list->FindItem(c.start, c.find), c.found)
        << "from " << c.start << ": " << std::string(c.find.text.begin(), c.find.text.end());
  }
}

TEST_F(ListRows, AWrappingDataSearchProbesEachRowOnceEndingOnItsOwnStart) {
  using Match = ListFind::Match;
  EXPECT_EQ(list->FindItem(-1, {.match = Match::Data, .data = 93, .wrap = true}), -1);  // an empty list
  Fill({{u"Afghanistan", 93}, {u"Albania", 355}, {u"American Samoa", 1}, {u"Anguilla", 1}, {u"Zambia", 260}});
  // Only the selected row has the code: the search wraps round to it.
  EXPECT_EQ(list->FindItem(0, {.match = Match::Data, .data = 93, .wrap = true}), 0);
  // Find Again steps through the rows with the code, round the list.
  std::vector<int> steps;
  int at = 4;
  for (int i = 0; i < 3; ++i) steps.push_back(at = list->FindItem(at, {.match = Match::Data, .data = 1, .wrap = true}));
  EXPECT_EQ(steps, (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(list->FindItem(1, {.match = Match::Data, .data = 999, .wrap = true}), -1);

  // Callback rows ask for their text at every probe: a search that finds nothing asks once a row.
  page.cells = {{u"Malta", u""}, {u"Mali", u""}, {u"Mexico", u""}};
  list->DeleteAllItems();
  for (int row = 0; row < 3; ++row) list->InsertCallbackItem(row);
  page.requests = 0;
  EXPECT_EQ(list->FindItem(1, {.match = Match::Exact, .text = u"Monaco", .wrap = true}), -1);
  EXPECT_EQ(page.requests, 3);
  EXPECT_EQ(list->FindItem(1, {.match = Match::Partial, .text = u"MAL", .wrap = true}), 0);
}

TEST_F(ListRows, CallbackRowsShowWhatThePageAnswersWithoutKeepingIt) {
  page.cells = {{u"XS", u"32"}, {u"S", u"34"}};
  list->InsertCallbackItem(0);
  list->InsertCallbackItem(1);
  EXPECT_EQ(list->ItemText(1, 1), u"34");
  std::vector<std::u16string> painted;
  list->SetRowPainter([&](QPainter& painter, const ListRowPaint& row) {
    list->PaintRowDefault(painter, row);
    painted.push_back(list->ItemText(row.row, 0) + u"|" + list->ItemText(row.row, 1));
    return true;
  });
  page.requests = 0;
  list->viewport()->grab();
  EXPECT_GE(page.requests, 4);  // two cells of two rows
  page.cells[0][1] = u"31";  // the list keeps nothing: the next paint shows the new answer
  painted.clear();
  list->viewport()->grab();
  EXPECT_EQ(painted, (std::vector<std::u16string>{u"XS|31", u"S|34"}));
}

TEST_F(ListRows, SortedRowsGoAfterEveryRowNotGreaterBeforeAndAfterTheViewHasSeenThem) {
  // The model tells its views every change as the views' contract asks.
  QStringList complaints;
  static QStringList* sink = nullptr;
  sink = &complaints;
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->push_back(text); });
  {
    QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    list->SetSorted(true);
    Fill({{u"banana", 1}, {u"Banana", 2}, {u"apple", 3}});
    list->SelectItem(2);   // "Banana"
    list->viewport()->grab();  // the view has seen these rows; the next go in between them
    Fill({{u"BANANA", 4}, {u"Avocado", 5}, {u"cherry", 6}, {u"Äpple", 7}, {u"banana", 8}});
    std::vector<LParam> data;
    for (int row = 0; row < list->ItemCount(); ++row) data.push_back(list->ItemData(row));
    EXPECT_EQ(data, (std::vector<LParam>{3, 7, 5, 1, 2, 4, 8, 6}));
    // The selection stays with its row as rows come in before it.
    EXPECT_EQ(list->SelectedIndex(), 4);
    EXPECT_EQ(list->ItemData(list->SelectedIndex()), 2);
    // What the view paints follows the rows' order, the rows inserted in between too.
    std::vector<std::u16string> painted;
    list->SetRowPainter([&](QPainter&, const ListRowPaint& row) {
      painted.push_back(list->ItemText(row.row));
      return true;
    });
    list->viewport()->grab();
    EXPECT_EQ(painted, (std::vector<std::u16string>{u"apple", u"Äpple", u"Avocado", u"banana", u"Banana",
                                                    u"BANANA", u"banana", u"cherry"}));
    list->DeleteItem(0);
    EXPECT_EQ(list->SelectedIndex(), 3);
    list->DeleteAllItems();
    EXPECT_EQ(list->SelectedIndex(), -1);
  }
  qInstallMessageHandler(previous);
  EXPECT_TRUE(complaints.isEmpty()) << complaints.join(u'\n').toStdString();
}

TEST_F(ListRows, TextsAddedInTheirOrderNoCaseEachGoLastAndGiveTheSortedListsOwnOrder) {
  const std::vector<std::u16string> words{u"banana", u"Banana", u"apple", u"BANANA", u"Avocado",
                                          u"cherry", u"\u00C4pple", u"banana", u"A b", u"Ab"};
  std::vector<QStringView> views;
  for (const std::u16string& word : words) views.emplace_back(word.data(), static_cast<qsizetype>(word.size()));
  const std::vector<std::size_t> order = OrderNoCase(views);
  EXPECT_EQ(order, (std::vector<std::size_t>{8, 9, 2, 6, 4, 0, 1, 3, 7, 5}));

  list->SetSorted(true);
  for (const std::u16string& word : words) list->InsertItem(list->ItemCount(), word);
  std::vector<std::u16string> inserted;
  for (int row = 0; row < list->ItemCount(); ++row) inserted.push_back(list->ItemText(row));
  std::vector<std::u16string> ordered;
  for (std::size_t at : order) ordered.push_back(words[at]);
  EXPECT_EQ(inserted, ordered);
}

// Texts of printable ASCII alone are put in order from their characters' ranks, not the
// collator's keys: that order must be the collator's own, punctuation, digits, case and prefixes
// included, with equal texts as they came; one accented text among them takes the keys' way.
TEST_F(ListRows, PlainTextsAndTextsWithAccentsTakeTheCollatorsOwnOrder) {
  const std::u16string alphabet = u" !\"#$%&'()*+,-./0123456789:;<=>?@AaBbCcXxYyZz[\\]^_`{|}~";
  std::vector<std::u16string> texts;
  std::uint32_t seed = 12345;
  // Many share their first eight characters, letter case aside, and differ after them or not at all.
  const std::u16string_view leads[] = {u"", u"Place 00", u"PLACE 00", u"place 0"};
  for (int i = 0; i < 3000; ++i) {
    std::u16string text(leads[i % 4]);
    seed = seed * 1103515245u + 12345u;
    for (std::uint32_t length = (seed >> 16) % 5; length > 0; --length) {
      seed = seed * 1103515245u + 12345u;
      text.push_back(alphabet[(seed >> 16) % alphabet.size()]);
    }
    texts.push_back(text);
  }
  for (const bool withAccent : {false, true}) {
    if (withAccent) texts.push_back(u"\u00C9a");
    std::vector<QStringView> views;
    for (const std::u16string& text : texts) views.emplace_back(text.data(), static_cast<qsizetype>(text.size()));
    std::vector<std::size_t> expected(texts.size());
    std::iota(expected.begin(), expected.end(), std::size_t{0});
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::size_t a, std::size_t b) { return CompareTextNoCase(views[a], views[b]) < 0; });
    EXPECT_EQ(OrderNoCase(views), expected) << (withAccent ? "with an accent" : "plain");
  }
}

// A sorted list searches its rows by their sort keys, not the collator: the keys must order every
// pair of texts as the collator does, and the rows, inserted shuffled, must come out in its order,
// equal texts as they came.
TEST_F(ListRows, SortKeysOrderTextsAsTheCollatorDoesAndTheSortedListTakesItsOrder) {
  const std::vector<std::u16string> texts{
      u"", u" ", u"a", u"A", u"\u00E0", u"\u00C0", u"ab", u"a b", u"a-b", u"a_b", u"a.b", u"Ab", u"AB",
      u"resume", u"r\u00E9sum\u00E9", u"R\u00C9SUM\u00C9", u"resum\u00E9", u"e\u0301", u"\u00E9",
      u"cote", u"cot\u00E9", u"c\u00F4te", u"c\u00F4t\u00E9", u"Stra\u00DFe", u"Strasse", u"\u00C6sop", u"Aesop",
      u"9", u"10", u"2", u"+1 212", u"(0)", u"#", u"~", u"!", u"@home", u"1st", u"First",
      u"\u00D8resund", u"Oresund", u"\u0141\u00F3d\u017A", u"Lodz", u"\u0130stanbul", u"istanbul",
      u"\u041C\u043E\u0441\u043A\u0432\u0430", u"\u043C\u043E\u0441\u043A\u0432\u0430", u"\u0391\u03B8\u03AE\u03BD\u03B1",
      u"\u6771\u4EAC", u"\u5317\u4EAC", u"\u05D9\u05E8\u05D5\u05E9\u05DC\u05D9\u05DD", u"\u0627\u0644\u0642\u0627\u0647\u0631\u0629",
      u"\U0001F600", u"\u0915\u093F", u"\uFB01le", u"file", u"\u00BD", u"1/2", u"\u2163", u"IV"};
  const auto view = [](const std::u16string& text) { return QStringView(text.data(), static_cast<qsizetype>(text.size())); };
  const auto sign = [](int order) { return (order > 0) - (order < 0); };
  // The plain keys of the texts of printable ASCII, and the collator's of all.
  for (const SortKeyKind kind : {SortKeyKind::Plain, SortKeyKind::Collator}) {
    std::vector<std::size_t> keyed;
    std::vector<std::vector<std::uint8_t>> keys;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      std::vector<std::uint8_t> key{0xff};  // a key appends after what is there
      const std::optional<std::size_t> length = AppendSortKeyNoCase(view(texts[i]), kind, key);
      const bool plain = std::all_of(texts[i].begin(), texts[i].end(), [](char16_t c) { return c >= u' ' && c <= u'~'; });
      ASSERT_EQ(length.has_value(), kind == SortKeyKind::Collator || plain) << i;
      if (!length) continue;
      EXPECT_EQ(*length, key.size() - 1);
      keyed.push_back(i);
      keys.emplace_back(key.begin() + 1, key.end());
    }
    for (std::size_t a = 0; a < keyed.size(); ++a) {
      for (std::size_t b = 0; b < keyed.size(); ++b) {
        EXPECT_EQ(sign(CompareSortKeys(keys[a], keys[b])),
                  sign(CompareTextNoCase(view(texts[keyed[a]]), view(texts[keyed[b]]))))
            << keyed[a] << " against " << keyed[b] << (kind == SortKeyKind::Plain ? ", plain" : "");
      }
    }
  }

  // Each text twice, shuffled, so that equal texts meet; the data says which one came first. The
  // plain texts alone first, then all, so that the list changes its kind of key as it fills.
  std::vector<std::size_t> inserted;
  for (std::size_t i = 0; i < 2 * texts.size(); ++i) inserted.push_back(i % texts.size());
  std::shuffle(inserted.begin(), inserted.end(), std::mt19937(7));
  std::stable_partition(inserted.begin(), inserted.end(), [&](std::size_t i) {
    return std::all_of(texts[i].begin(), texts[i].end(), [](char16_t c) { return c >= u' ' && c <= u'~'; });
  });
  list->SetSorted(true);
  for (std::size_t i = 0; i < inserted.size(); ++i) {
    list->SetItemData(list->InsertItem(0, texts[inserted[i]]), static_cast<LParam>(i));
  }
  std::vector<std::size_t> expected(inserted.size());
  std::iota(expected.begin(), expected.end(), std::size_t{0});
  std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
    return CompareTextNoCase(view(texts[inserted[a]]), view(texts[inserted[b]])) < 0;
  });
  std::vector<std::size_t> got;
  for (int row = 0; row < list->ItemCount(); ++row) got.push_back(static_cast<std::size_t>(list->ItemData(row)));
  EXPECT_EQ(got, expected);
}

// The keys follow the item texts: a row's text replaced, rows removed, the list cleared, the
// first column deleted or put before it.
TEST_F(ListRows, ASortedListSearchesByTheTextsItsRowsHoldNow) {
  list->SetSorted(true);
  Fill({{u"b", 1}, {u"d", 2}, {u"f", 3}});
  list->SetItemText(1, 0, u"a longer text than it was");  // now first in order, though still row 1
  list->SetItemText(2, 0, u"c");                          // a shorter one, in the old one's place
  list->DeleteItem(0);                                    // "a longer text than it was", "c"
  Fill({{u"b", 4}, {u"bb", 5}, {u"a", 6}});
  const auto texts = [&] {
    std::vector<std::u16string> shown;
    for (int row = 0; row < list->ItemCount(); ++row) shown.push_back(list->ItemText(row));
    return shown;
  };
  EXPECT_EQ(texts(), (std::vector<std::u16string>{u"a", u"a longer text than it was", u"b", u"bb", u"c"}));
  // A column put before the first takes the item texts' place: the rows' texts are empty.
  list->InsertColumn(0, u"", 40);
  Fill({{u"0", 7}});
  EXPECT_EQ(list->ItemData(list->ItemCount() - 1), 7);
  list->DeleteColumn(0);  // the item texts are back, and the last row's is empty
  list->DeleteItem(list->ItemCount() - 1);
  Fill({{u"b2", 8}});
  EXPECT_EQ(texts(), (std::vector<std::u16string>{u"a", u"a longer text than it was", u"b", u"b2", u"bb", u"c"}));
  // Cleared, the list keys plain texts plainly again; a row that is not plain, met in a search,
  // is compared by its text, and the next search keys every row by the collator.
  list->DeleteAllItems();
  Fill({{u"b", 9}, {u"\u00E9", 10}, {u"a", 11}, {u"c", 12}, {u"E", 13}});
  EXPECT_EQ(texts(), (std::vector<std::u16string>{u"a", u"b", u"c", u"E", u"\u00E9"}));
}

TEST_F(ListRows, ALongListFilledWithRedrawOffShowsAndSelectsItsLastRows) {
  constexpr int kRows = 5000;
  list->SetRedraw(false);
  list->SetItemCountHint(kRows);
  for (int row = 0; row < kRows; ++row) {
    const std::string number = std::to_string(row);
    const int at = list->InsertItem(row, u"Row " + std::u16string(number.begin(), number.end()));
    list->SetItemText(at, 1, std::u16string(number.begin(), number.end()));
  }
  list->SetRedraw(true);
  list->SelectItem(kRows - 1);
  driver.Pump();
  EXPECT_TRUE(list->IsRowVisible(kRows - 1));
  driver.TapRow(1018, kRows - 2);
  EXPECT_EQ(list->SelectedIndex(), kRows - 2);
  EXPECT_EQ(list->ItemText(kRows - 2, 1), u"4998");
  EXPECT_EQ(list->ItemText(kRows), u"");
}

TEST_F(ListRows, TextsStayRightWhileReplacedTextsAndRemovedRowsAreCompactedAway) {
  constexpr int kRows = 3000;
  for (int row = 0; row < kRows; ++row) list->InsertItem(row, std::u16string(20, static_cast<char16_t>(u'a' + row % 26)));
  // Each round's texts are longer than the last, so none fits in the place of the one before.
  for (int round = 1; round <= 4; ++round) {
    for (int row = 0; row < kRows; ++row) list->SetItemText(row, 1, std::u16string(10 * round, u'0' + static_cast<char16_t>(round)));
  }
  for (int row = kRows - 1; row >= 0; row -= 3) list->DeleteItem(row);
  for (int row = list->ItemCount() - 1; row > 0; row -= 2) list->DeleteItem(row);
  ASSERT_EQ(list->ItemCount(), 1000);
  for (int row = 0; row < list->ItemCount(); ++row) {
    // Left of the removals: rows 0, 1 of every three, then every other of those.
    const int original = 3 * row;
    ASSERT_EQ(list->ItemText(row), std::u16string(20, static_cast<char16_t>(u'a' + original % 26))) << row;
    ASSERT_EQ(list->ItemText(row, 1), std::u16string(40, u'4')) << row;
  }
  list->SetItemText(999, 1, u"short");
  EXPECT_EQ(list->ItemText(999, 1), u"short");
}

TEST_F(ListRows, PictureRowsAreOneIconHighAndPaintedWholeByTheirScreen) {
  // As the care label list: one column, an image list of the system icon size, empty texts,
  // the entry in the item data, every row drawn by the screen.
  list->DeleteColumn(1);
  list->SetImageList(ImageList{.size = QSize(IconSize(), IconSize()), .images = {}});
  for (int row = 0; row < 3; ++row) list->SetItemData(list->InsertItem(row, u""), 65536 * row + 2);
  std::vector<std::pair<LParam, bool>> painted;  // item data, focused
  list->SetRowPainter([&](QPainter& painter, const ListRowPaint& row) {
    painter.fillRect(row.rect, row.selected ? SysColor(SystemColor::Highlight) : QColor(Qt::white));
    painter.fillRect(QRect(row.rect.topLeft(), QSize(IconSize(), IconSize())), Qt::green);  // the picture
    if (row.focused) DrawFocusRect(painter, row.rect);
    painted.emplace_back(list->ItemData(row.row), row.focused);
    return true;
  });
  EXPECT_EQ(list->RowHeight(), 32);
  list->SetSelection(1);
  driver.Focus(1018);
  painted.clear();
  QImage picture = list->viewport()->grab().toImage();
  EXPECT_EQ(painted, (std::vector<std::pair<LParam, bool>>{{2, false}, {65538, true}, {131074, false}}));
  const QRect second = list->ItemRect(1);
  EXPECT_EQ(second.top(), 32);
  EXPECT_EQ(picture.pixelColor(second.left() + 5, second.top() + 5), QColor(Qt::green));
  EXPECT_EQ(picture.pixelColor(second.right() - 5, second.center().y()), SysColor(SystemColor::Highlight));
  // The dotted frame along the focus row's top edge.
  const auto frameDots = [&](const QImage& image) {
    int dots = 0;
    for (int x = second.left() + IconSize(); x < second.right(); ++x) {
      dots += image.pixelColor(x, second.top()) == SysColor(SystemColor::WindowText);
    }
    return dots;
  };
  EXPECT_GT(frameDots(picture), 20);

  // Without the focus in the list no row is the focus row.
  page.setFocus();
  driver.Pump();
  painted.clear();
  picture = list->viewport()->grab().toImage();
  EXPECT_EQ(painted[1], std::make_pair(LParam{65538}, false));
  EXPECT_EQ(frameDots(picture), 0);
}

}  // namespace
}  // namespace mx::platform
