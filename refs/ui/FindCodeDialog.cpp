#include "refs/ui/FindCodeDialog.h"

#include "refs/CodeSearch.h"

#include "screenparts/ScreenServices.h"

namespace mx::refs {

FindCodeDialog::FindCodeDialog(std::int32_t code) : StandardScreen(kDialog, TitleBand::Shown), code_(code) {}

std::span<const platform::MessageEntry<FindCodeDialog>> FindCodeDialog::Messages() {
  using namespace platform;
  static constexpr MessageEntry<FindCodeDialog> kMessages[] = {
      OnMessage(WM_INITDIALOG, &FindCodeDialog::OnInitDialog),
      OnCommand(IDOK, &FindCodeDialog::OnAccept),
      OnCommand(IDM_SHAREDDONE, &FindCodeDialog::OnAccept),
  };
  return kMessages;
}

void FindCodeDialog::OnInitDialog(platform::Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this, kDialogMenuBar);
  // With a keyboard, Enter in the field is OK, as the system's dialog boxes take it.
  SetDefaultCommand(platform::IDOK);
  if (platform::EditControl* field = Edit(kCodeField)) {
    field->SetLimit(static_cast<int>(kFindCodeLength));
    field->SetText(FindCodeFieldText(code_));
    field->selectAll();
    field->setFocus(Qt::OtherFocusReason);
  }
}

void FindCodeDialog::OnAccept() {
  code_ = FindCodeOfField(ItemText(kCodeField), code_);
  EndDialog(platform::IDOK);
}

std::int32_t RunFindCodeDialog(std::int32_t code) {
  FindCodeDialog dialog(code);
  dialog.RunModal();
  return dialog.Code();
}

}  // namespace mx::refs
