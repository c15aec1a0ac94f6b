#include "refs/ui/TaxInfoPage.h"

#include "screenparts/ScreenFont.h"
#include "screenparts/ScreenServices.h"
#include "platform/qt/SystemMetrics.h"

namespace mx::refs {

// Only OK closes the page: Escape and Enter send it.
TaxInfoPage::TaxInfoPage() : StandardScreen(kDialog, TitleBand::None) {
  SetBackCommand(platform::IDOK);
  SetDefaultCommand(platform::IDOK);
  SetHelpAnchor(u"#tax");
  SetSpokenTitle(u"Sales tax information");
}

std::span<const platform::MessageEntry<TaxInfoPage>> TaxInfoPage::Messages() {
  using namespace platform;
  static constexpr MessageEntry<TaxInfoPage> kMessages[] = {
      OnMessage(WM_INITDIALOG, &TaxInfoPage::OnInitDialog),
      OnMessage(WM_CTLCOLORSTATIC, &TaxInfoPage::OnLabelColors),
      OnCommand(IDCANCEL, &TaxInfoPage::OnCancel),
  };
  return kMessages;
}

void TaxInfoPage::OnInitDialog(platform::Message& m) {
  StandardScreen::OnInitDialog(m);
  CreateMenuBar(*this);
  bold_ = CreateScreenFont(platform::kDialogFontFace, 80, true, false);
}

void TaxInfoPage::OnLabelColors(platform::Message& m) {
  if (m.id == kCanadaHeading || m.id == kUsHeading || m.id == kEuropeHeading) {
    m.Data<platform::ControlColors>()->font = bold_;
  }
}

void TaxInfoPage::OnCancel() {}

void RunTaxInfoPage() {
  TaxInfoPage page;
  page.RunModal();
}

}  // namespace mx::refs
