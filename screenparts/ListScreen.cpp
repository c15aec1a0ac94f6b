#include "screenparts/ListScreen.h"

#include "screenparts/ScreenServices.h"

namespace mx {

using platform::Message;

ListScreen::ListScreen(const ListScreenFrame& frame) : StandardScreen(frame.dialogId, frame.band), frame_(frame) {}

ListScreen::~ListScreen() = default;

std::span<const platform::MessageEntry<ListScreen>> ListScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<ListScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &ListScreen::OnInitDialog),
      OnMessage(WM_SIZE, &ListScreen::OnSize),
      OnNotify(res::kControlList, NM_CLICK, &ListScreen::OnListTap),
      OnNotify(res::kControlList, NM_RETURN, &ListScreen::OnListReturn),
  };
  return kMessages;
}

void ListScreen::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this, frame_.menuBarId);
  platform::ListViewControl* list = List(res::kControlList);
  if (!list) return;
  rows_ = std::make_unique<GradientList>(*list);
  if (frame_.look == ListLook::Gradient) {
    rows_->SetUp();
  } else {
    list->SetExtendedStyle(platform::ListViewControl::kFullRowSelect);
  }
  const int row = FillRows(*rows_, *list);
  LayOut();
  if (row >= 0) rows_->SelectRow(row);
  list->setFocus();
}

void ListScreen::OnSize(Message&) {
  if (rows_) LayOut();
}

void ListScreen::LayOut() { rows_->FillBelowTop(ClientSize()); }

void ListScreen::OnListTap(Message& m) {
  const platform::ListNotify* tap = m.Data<platform::ListNotify>();
  switch (frame_.taps) {
    case ListTaps::RowChooses:
      if (tap && tap->item >= 0) Choose();
      return;
    case ListTaps::AnyChooses:
      Choose();
      return;
    case ListTaps::Select:
      return;
  }
}

void ListScreen::OnListReturn(Message&) {
  if (frame_.taps != ListTaps::Select) Choose();
}

void ListScreen::Choose() { PostCommand(platform::IDOK); }

int ListScreen::SelectedRow() const {
  const platform::ListViewControl* list = rows_ ? rows_->List() : nullptr;
  return list ? list->SelectedIndex() : -1;
}

}  // namespace mx
