#include "app/screens/FindScreen.h"

#include "app/screens/FindEntries.h"
#include "app/screens/HomeEntries.h"

#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <utility>

namespace mx {

using platform::Message;

namespace {

constexpr std::array kKinds{FindKind::Unit,       FindKind::Currency,  FindKind::Country,
                            FindKind::Calculator, FindKind::Reference, FindKind::ReferenceRow};

// The kinds' icons first, then each home row's.
int ImageIndexOf(const FindEntry& entry) {
  if (entry.kind == FindKind::Home) return static_cast<int>(kKinds.size()) + entry.index;
  return static_cast<int>(std::find(kKinds.begin(), kKinds.end(), entry.kind) - kKinds.begin());
}

}  // namespace

FindScreen::FindScreen(const FindTable& table, FindPreferences preferences, std::u16string_view typed)
    : ListScreen({.dialogId = kDialog, .band = TitleBand::Shown}),
      table_(table),
      preferences_(std::move(preferences)),
      typed_(typed) {
  SetHelpAnchor(u"#home");
}

std::span<const platform::MessageEntry<FindScreen>> FindScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<FindScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &FindScreen::OnInitDialog),
      OnCommandCode(kField, EN_CHANGE, &FindScreen::OnTextChanged),
      OnCommand(IDOK, &FindScreen::OnOk),
  };
  return kMessages;
}

// The typing goes on in the field; Enter there chooses.
void FindScreen::OnInitDialog(Message& m) {
  ListScreen::OnInitDialog(m);
  SetDefaultCommand(platform::IDOK);
  FocusItem(kField);
}

int FindScreen::FillRows(GradientList& rows, platform::ListViewControl& list) {
  list.SetSorted(false);  // best matches first
  const int side = platform::SmallIconSize();
  std::vector<QPixmap> icons;
  for (FindKind kind : kKinds) icons.push_back(platform::LoadIcon(FindIconOf(kind)).pixmap(side, side));
  for (const EntryRow& row : HomeEntries()) icons.push_back(platform::LoadIcon(row.iconId).pixmap(side, side));
  rows.SetRowIcons(std::move(icons));
  if (platform::EditControl* field = Edit(kField)) {
    field->SetText(typed_);
    field->SetCaretToEnd();
  }
  ShowMatches();
  return shown_.empty() ? -1 : 0;
}

// The field keeps its top and spans the page; the list takes the rest below it.
void FindScreen::LayOut() {
  const int margin = platform::ScaledX(2);
  QRect field = ItemRect(kField);
  field.setLeft(margin);
  field.setRight(ClientSize().width() - margin - 1);
  MoveItem(kField, field);
  Rows()->FillBelowTop(ClientSize());
}

void FindScreen::OnTextChanged(Message&) {
  typed_ = ItemText(kField);
  ShowMatches();
}

void FindScreen::ShowMatches() {
  shown_ = table_.Matches(typed_, preferences_);
  platform::ListViewControl* list = List(res::kControlList);
  if (!list) return;
  list->SetRedraw(false);
  list->DeleteAllItems();
  list->SetItemCountHint(static_cast<int>(shown_.size()));
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const int at = static_cast<int>(i);
    list->InsertItem(at, shown_[i]->label, ImageIndexOf(*shown_[i]));
  }
  list->SetRedraw(true);
  if (!shown_.empty() && Rows()) Rows()->SelectRow(0);
}

void FindScreen::Choose() {
  const int row = SelectedRow();
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  chosen_ = shown_[static_cast<std::size_t>(row)];
  EndDialog(platform::IDOK);
}

// The title bar's OK, and Enter in the field, choose the selected row; without one they close.
void FindScreen::OnOk() {
  Choose();
  if (!chosen_) EndDialog(platform::IDCANCEL);
}

// Up and Down in the field move the list's selection, as they would in the list.
void FindScreen::keyPressEvent(QKeyEvent* e) {
  platform::ListViewControl* list = List(res::kControlList);
  const int step = e->key() == Qt::Key_Down ? 1 : e->key() == Qt::Key_Up ? -1 : 0;
  if (step != 0 && list && list->ItemCount() > 0) {
    const int row = std::clamp(SelectedRow() + step, 0, list->ItemCount() - 1);
    Rows()->SelectRow(row);
    FocusItem(kField);
    return;
  }
  ListScreen::keyPressEvent(e);
}

}  // namespace mx
