#include "refs/ui/ReferenceScreen.h"

#include "refs/ui/CountryCardScreen.h"
#include "refs/ui/ReferenceIds.h"
#include "refs/ui/ReferenceMessages.h"

#include "screenparts/ScreenServices.h"
#include "platform/qt/Density.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"

#include <string>

namespace mx::refs {

using platform::Message;

static_assert(kCommandDone == platform::IDM_SHAREDDONE && kCommandCancel == platform::IDM_SHAREDCANCEL);

namespace {

struct ShadeRow {
  RowShade shade;
  QColor color;
};

const ShadeRow kShades[] = {
    {RowShade::None, QColor()},
    {RowShade::PaleBlue, QColor(207, 217, 246)},
    {RowShade::PaleGreen, QColor(196, 255, 198)},
};

// Column 0 of the list as the letter jump reads it.
class ListJumpRows : public LetterJumpList {
 public:
  explicit ListJumpRows(const platform::ListViewControl& list) : list_(list) {}
  int ItemCount() const override { return list_.ItemCount(); }
  // The view lasts until the next call, which is as long as the jump looks at it.
  std::u16string_view ItemText(int item) const override {
    text_ = list_.ItemText(item, 0);
    return text_;
  }
  std::optional<int> SelectedItem() const override {
    const int selected = list_.SelectedIndex();
    return selected >= 0 ? std::optional<int>(selected) : std::nullopt;
  }

 private:
  const platform::ListViewControl& list_;
  mutable std::u16string text_;
};

}  // namespace

QColor ShadeColor(RowShade shade) {
  for (const ShadeRow& row : kShades) {
    if (row.shade == shade) return row.color;
  }
  return {};
}

ReferenceScreen::ReferenceScreen(const ReferenceFrame& frame)
    : ListScreen({.dialogId = frame.dialogId,
                  .band = TitleBand::None,
                  .menuBarId = frame.menuBarId,
                  .taps = frame.taps,
                  .look = ListLook::OwnColumns}),
      frame_(frame) {
  // Escape goes back as the screen's own end does: by Done where the screen takes no Cancel.
  if (frame.closing == ReferenceClosing::Done) SetBackCommand(platform::IDOK);
  SetHelpAnchor(frame.helpAnchor);
}

ReferenceScreen::~ReferenceScreen() = default;

std::span<const platform::MessageEntry<ReferenceScreen>> ReferenceScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<ReferenceScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &ReferenceScreen::OnInitDialog),
      OnMessage(WM_LETTERCELL, &ReferenceScreen::OnLetterCell),
      OnCommand(IDCANCEL, &ReferenceScreen::OnCancel),
      OnCommand(IDM_SHAREDDONE, &ReferenceScreen::OnMenuDone),
      OnCommand(IDM_SHAREDCANCEL, &ReferenceScreen::OnMenuCancel),
  };
  return kMessages;
}

platform::ListViewControl* ReferenceScreen::ListView() const { return List(res::kControlList); }

// The bar first, so that the list's first layout places it too; then the page, its menu bar and
// the list as every list screen sets them up, the screen's FillRows among it.
void ReferenceScreen::OnInitDialog(Message& m) {
  letterBar_.reset();
  if (frame_.letterBar) letterBar_ = std::make_unique<LetterIndexBar>(*this);
  if (platform::ListViewControl* list = ListView()) list->SetEvenRowShade(ShadeColor(frame_.shade));
  ListScreen::OnInitDialog(m);
  if (startPlace_) ShowPlace(*startPlace_);
}

// The section through the combo box's own selection change, so each screen fills its list as
// for the user's choice; a section the combo box lacks leaves it as it is.
void ReferenceScreen::ShowPlace(const RowPlace& place) {
  if (platform::ComboControl* sections = Combo(kControlCombo); sections && !place.section.empty()) {
    const int section = sections->FindStringExact(place.section);
    if (section >= 0 && section != sections->SelectedIndex()) {
      sections->SetSelectedIndex(section);
      SendCommand(kControlCombo, platform::CBN_SELCHANGE);
    }
  }
  platform::ListViewControl* list = PlaceList();
  if (const int row = RowAt(place); list && row >= 0) SelectAndShow(*list, row);
}

int ReferenceScreen::RowAt(const RowPlace& place) const {
  const platform::ListViewControl* list = PlaceList();
  if (!list) return -1;
  if (place.name.empty()) return place.row < list->ItemCount() ? place.row : -1;
  for (int row = 0; row < list->ItemCount(); ++row)
    if (list->ItemText(row, 0) == place.name) return row;
  return -1;
}

void ReferenceScreen::SelectAndShow(int row) {
  if (platform::ListViewControl* list = ListView()) SelectAndShow(*list, row);
}

void ReferenceScreen::SelectAndShow(platform::ListViewControl& list, int row) {
  list.SelectItem(row);
  list.setFocus(Qt::OtherFocusReason);
}

void ReferenceScreen::OnLetterCell(Message& m) {
  platform::ListViewControl* list = ListView();
  if (!list) return;
  const std::optional<int> row = LetterJump(ListJumpRows(*list), static_cast<int>(m.wParam));
  if (row) list->SelectItem(*row);
  list->setFocus(Qt::OtherFocusReason);
}

void ReferenceScreen::OnCancel() {
  if (frame_.closing != ReferenceClosing::Done) EndDialog(platform::IDCANCEL);
}

void ReferenceScreen::OnMenuDone() {
  if (frame_.closing == ReferenceClosing::DoneCancelOrMenuBar) EndDialog(platform::IDOK);
}

void ReferenceScreen::OpenSelectedCountryCard() {
  const std::u16string country = SelectedCountry();
  if (country.empty() || !OpenCountryCard(country)) platform::WarningBeep();
}

std::u16string ReferenceScreen::SelectedRowName() const {
  const platform::ListViewControl* list = ListView();
  const int row = list ? list->SelectedIndex() : -1;
  return row >= 0 ? list->ItemText(row, 0) : u"";
}

void ReferenceScreen::OnMenuCancel() {
  if (frame_.closing == ReferenceClosing::DoneCancelOrMenuBar) EndDialog(platform::IDCANCEL);
}

void ReferenceScreen::LayOut() {
  platform::ListViewControl* list = ListView();
  if (!list) return;
  const QRect combo = ItemRect(kControlCombo);
  int otherColumns = 0;
  for (int column = 1; column < list->ColumnCount(); ++column) otherColumns += list->ColumnWidth(column);
  const ListScreenRects rects = LayOutListScreen(frame_.layout, {ClientSize().width(), ClientSize().height()},
                                                 {.smallIconHeight = platform::SmallIconSize(),
                                                  .scrollBarWidth = platform::VerticalScrollBarWidth(),
                                                  .margin = platform::ScaledX(4),
                                                  .comboTop = combo.top(),
                                                  .comboHeight = combo.height(),
                                                  .otherColumnsWidth = otherColumns});
  const auto toQRect = [](const ScreenRect& r) { return QRect(r.x, r.y, r.width, r.height); };
  if (rects.combo) MoveItem(kControlCombo, toQRect(*rects.combo));
  list->setGeometry(toQRect(rects.list));
  if (rects.letterBar && letterBar_) letterBar_->setGeometry(toQRect(*rects.letterBar));
  if (rects.columnWidth) list->SetColumnWidth(0, *rects.columnWidth);
  if (const int selected = list->SelectedIndex(); selected >= 0) list->EnsureVisible(selected);
}

}  // namespace mx::refs
