#include "refs/ui/EmergencyNumbersScreen.h"

#include "refs/DataFolder.h"
#include "refs/EmergencyNotice.h"
#include "refs/ListColumns.h"
#include "refs/ui/GroupList.h"
#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/Density.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/core/ResourceTypes.h"

namespace mx::refs {

namespace {
const QColor kNoticeRed(255, 0, 0);
}  // namespace

EmergencyNumbersScreen::EmergencyNumbersScreen()
    : ReferenceScreen({.dialogId = kDialog,
                       .menuBarId = AboutMenuIds::kMenuBar,
                       .layout = ListScreenLayout::EmergencyNumbers,
                       .shade = RowShade::PaleGreen,
                       .letterBar = true,
                       .helpAnchor = u"#emergency"}) {}

std::span<const platform::MessageEntry<EmergencyNumbersScreen>> EmergencyNumbersScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<EmergencyNumbersScreen> kMessages[] = {
      OnCommandCode(kCountries, CBN_SELCHANGE, &EmergencyNumbersScreen::OnCountryChange),
      OnMessage(WM_CTLCOLORSTATIC, &EmergencyNumbersScreen::OnNoticeColors),
      OnCommand(AboutMenuIds::kCommandAbout, &EmergencyNumbersScreen::OnAbout),
      OnCommand(CountryCardMenuIds::kCommandCountryCard, &EmergencyNumbersScreen::OnCountryCard),
  };
  return kMessages;
}

int EmergencyNumbersScreen::FillRows(GradientList&, platform::ListViewControl& list) {
  InsertColumns(list, list_columns::kEmergencyNumbers, ShareWidth());
  SetItemText(kNotice, EmergencyNoticeFor(ItemText(kNotice), platform::ScreenDensity().x));
  platform::ComboControl* countries = Combo(kCountries);
  {
    platform::ScopedWaitCursor wait;
    store_ = ReadEmergencyStore(DataFilePath(kEmergencyFileName));
    if (countries) AddGroups(*countries, store_.Groups());
  }
  if (countries) countries->SetSelectedIndex(0);
  FillNumbers();
  return -1;
}

void EmergencyNumbersScreen::OnCountryChange(platform::Message&) { FillNumbers(); }

void EmergencyNumbersScreen::FillNumbers() {
  platform::ListViewControl* list = ListView();
  const platform::ComboControl* countries = Combo(kCountries);
  if (!list || !countries) return;
  ShowGroupEntries<EmergencyEntry>(*list, *countries, store_, &EmergencyFields::place,
                                   [list](int item, const EmergencyFields& entry) {
                                     list->SetItemText(item, 1, entry.service);
                                     list->SetItemText(item, 2, entry.number);
                                   });
}

// The notice in red on the window colour; the other labels as they are.
void EmergencyNumbersScreen::OnNoticeColors(platform::Message& m) {
  if (m.id != kNotice) {
    m.handled = false;
    return;
  }
  platform::ControlColors& colors = *m.Data<platform::ControlColors>();
  colors.text = kNoticeRed;
  colors.background = platform::SysColor(platform::SystemColor::Window);
  colors.transparent = false;
}

void EmergencyNumbersScreen::OnAbout() {
  platform::ShowMessage(res::LoadString(kStringAbout), platform::MessageBoxIcon::Information);
}

// The country the combo box shows: its numbers are the list's.
std::u16string EmergencyNumbersScreen::SelectedCountry() const {
  const platform::ComboControl* countries = Combo(kCountries);
  return countries && countries->SelectedIndex() >= 0 ? countries->ItemText(countries->SelectedIndex()) : u"";
}

}  // namespace mx::refs
