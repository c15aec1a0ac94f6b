#include "app/screens/HomeScreen.h"

#include "app/common/ScreenServices.h"
#include "app/logic/HomeIconSize.h"
#include "app/screens/HomeEntries.h"
#include "platform/qt/Density.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"

namespace mx {

using platform::Message;

HomeScreen::HomeScreen() : Page(res::kDialogList) {}

HomeScreen::~HomeScreen() = default;

std::span<const platform::MessageEntry<HomeScreen>> HomeScreen::Messages() {
  static constexpr platform::MessageEntry<HomeScreen> kMessages[] = {
      platform::OnMessage(platform::WM_INITDIALOG, &HomeScreen::OnInitDialog),
      platform::OnMessage(platform::WM_SIZE, &HomeScreen::OnSize),
      platform::OnNotify(res::kControlList, platform::NM_CLICK, &HomeScreen::OnListTap),
      platform::OnNotify(res::kControlList, platform::NM_RETURN, &HomeScreen::OnListTap),
      platform::OnCommand(platform::IDOK, &HomeScreen::OnOk),
      platform::OnCommand(platform::IDCANCEL, &HomeScreen::OnCancel),
  };
  return kMessages;
}

void HomeScreen::OnInitDialog(Message&) {
  ShowFullScreen(true);
  CreateMenuBar(*this);

  platform::ListViewControl* list = List(res::kControlList);
  if (!list) return;
  list->SetSorted(false);  // the entries keep the table's order
  rows_ = std::make_unique<GradientList>(*list);
  rows_->SetUp();

  iconSize_ = HomeIconSize(platform::ScreenDensity().x);
  const QSize size(iconSize_, iconSize_);
  platform::ImageList icons{size, {}};
  const std::span<const HomeEntry> entries = HomeEntries();
  for (std::size_t position = 0; position < entries.size(); ++position) {
    icons.images.push_back(platform::LoadIcon(entries[position].iconId).pixmap(size));
  }
  rows_->SetRowImages(icons);
  for (std::size_t position = 0; position < entries.size(); ++position) {
    const int at = static_cast<int>(position);
    list->InsertItem(at, res::LoadString(entries[position].stringId), at);
  }
  LayOut();
  rows_->SelectRow(0);
  list->setFocus();
}

void HomeScreen::OnSize(Message&) { LayOut(); }

// The list fills the page.
void HomeScreen::LayOut() {
  if (rows_) rows_->Place(QRect(QPoint(0, 0), ClientSize()));
}

void HomeScreen::OnListTap(Message&) { OpenSelectedEntry(); }

void HomeScreen::OpenSelectedEntry() {
  const platform::ListViewControl* list = rows_ ? rows_->List() : nullptr;
  const int position = list ? list->SelectedIndex() : -1;
  const std::span<const HomeEntry> entries = HomeEntries();
  if (position < 0 || position >= static_cast<int>(entries.size())) return;
  if (entries[position].open) entries[position].open();
}

void HomeScreen::OnOk() { EndDialog(platform::IDOK); }

void HomeScreen::OnCancel() { EndDialog(platform::IDCANCEL); }

}  // namespace mx
