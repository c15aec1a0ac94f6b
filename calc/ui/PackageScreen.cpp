#include "calc/ui/PackageScreen.h"

#include "calc/logic/PackagePrice.h"

#include "screenparts/ScreenFont.h"
#include "platform/qt/SystemMetrics.h"
#include "shared/numbers/NumberText.h"
#include "screenparts/ScreenServices.h"

namespace mx::calc {
namespace {

using Ids = PackageScreenIds;

constexpr FieldLimit kLimits[] = {{Ids::kPrice1Field, Ids::kPackageFieldLimit},
                                  {Ids::kQuantity1Field, Ids::kPackageFieldLimit},
                                  {Ids::kPrice2Field, Ids::kPackageFieldLimit},
                                  {Ids::kQuantity2Field, Ids::kPackageFieldLimit}};

constexpr CalculatorFrame kFrame{
    .dialogId = Ids::kDialog, .menuBarId = Ids::kMenuBar, .helpAnchor = u"#pricecmp", .limits = kLimits};

// By PackageField.
constexpr int kFieldsByEnum[] = {Ids::kPrice1Field, Ids::kQuantity1Field, Ids::kPrice2Field, Ids::kQuantity2Field};

constexpr int kAllFields[] = {Ids::kPrice1Field, Ids::kQuantity1Field, Ids::kUnitPrice1Field,
                              Ids::kPrice2Field, Ids::kQuantity2Field, Ids::kUnitPrice2Field};

}  // namespace

PackageScreen::PackageScreen() : CalculatorScreen(kFrame), keypad_(*this) {}

std::span<const platform::MessageEntry<PackageScreen>> PackageScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<PackageScreen> kMessages[] = {
      Chain(&PackageScreen::ForKeypad),
      OnMessage(WM_CTLCOLORSTATIC, &PackageScreen::OnLabelColors),
      OnCommand(kCommandUnitPrices, &PackageScreen::OnUnitPrices),
      OnCommand(kCommandClearAll, &PackageScreen::OnClearAll),
  };
  return kMessages;
}

bool PackageScreen::ForKeypad(platform::Message& m) { return keypad_.ProcessMessage(m); }

void PackageScreen::FillControls() {
  headingFont_ = CreateScreenFont(platform::kDialogFontFace, 80, true, false);
  keypad_.HideOnLandscape();
  keypad_.AttachButtons();
}

void PackageScreen::OnLabelColors(platform::Message& m) {
  if (m.id != kHeading1 && m.id != kHeading2) {
    m.handled = false;
    return;
  }
  if (auto* colors = m.Data<platform::ControlColors>()) colors->font = headingFont_;
}

void PackageScreen::OnUnitPrices() {
  const PackageInput input{
      .first = {ReadNumber(kPrice1Field, kPackageFieldLimit), ReadNumber(kQuantity1Field, kPackageFieldLimit)},
      .second = {ReadNumber(kPrice2Field, kPackageFieldLimit), ReadNumber(kQuantity2Field, kPackageFieldLimit)},
  };
  const auto prices = Accepted(CalculatePackagePrices(input, CurrentDisplayOptions().groupDigits, UserNumberValues()), kFieldsByEnum);
  if (!prices) return;
  SetItemText(kUnitPrice1Field, prices->first);
  SetItemText(kUnitPrice2Field, prices->second);
}

void PackageScreen::OnClearAll() { ClearFields(kAllFields, kPrice1Field); }

}  // namespace mx::calc
