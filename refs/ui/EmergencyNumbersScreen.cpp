#include "refs/ui/EmergencyNumbersScreen.h"

#include "refs/DataFolder.h"
#include "refs/EmergencyNotice.h"
#include "refs/ListColumns.h"
#include "refs/ui/GroupList.h"
#include "refs/ui/ListLoaders.h"
#include "refs/ui/ReferenceIds.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "platform/core/ResourceTypes.h"

#include <QFontMetrics>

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
  LayOutNoticeColumns();
  platform::ComboControl* countries = Combo(kCountries);
  {
    platform::ScopedWaitCursor wait;
    store_ = ReadEmergencyStore(DataFilePath(kEmergencyFileName));
    if (countries) countries->AddStrings(store_.Groups());
  }
  // Read by what it lists, not by the notice above it.
  if (countries) platform::SetSpokenName(*countries, QStringLiteral("Country/Region"));
  if (countries) countries->SetSelectedIndex(0);
  FillNumbers();
  return -1;
}

// The notice's columns start where its measured cells end, a gap of four average characters on.
void EmergencyNumbersScreen::LayOutNoticeColumns() {
  platform::LabelControl* notice = Label(kNotice);
  if (!notice) return;
  const QFont font = notice->Colors().font;
  const QFontMetrics metrics(font);
  const NoticeColumns columns = LayOutNotice(
      notice->Text(), [&metrics](std::u16string_view cell) { return metrics.horizontalAdvance(platform::ToQString(cell)); },
      4 * platform::AverageCharWidth(font));
  notice->SetText(columns.text);
  notice->SetTabStops({columns.stops.begin(), columns.stops.end()});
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
