// What every calculator screen shares and the screens of this folder do not all show: whole
// numbers read from a field, Enter for Calculate, a refusal that selects its field, "The number
// is too large.", Clear All, the closing commands of the screens that take Cancel or have a
// title band, field limits other than 31 and a help request without an anchor.

#include "CalcUiFixture.h"

#include "calc/ui/CalculatorScreen.h"

#include "screenparts/StandardScreen.h"
#include "platform/core/ResourceTypes.h"

namespace mx::calc {
namespace {

constexpr int kWhole = 1077;
constexpr int kDecimal = 1078;
constexpr int kResult = CalculatorIds::kResultField;

constexpr res::ControlTemplate kControls[] = {
    {kWhole, res::ControlKind::Edit, 40, 2, 60, 13, u"", res::kEditFieldStyle},
    {kDecimal, res::ControlKind::Edit, 40, 17, 60, 13, u"", res::kEditFieldStyle},
    {kResult, res::ControlKind::Edit, 40, 32, 60, 13, u"", res::kEditFieldStyle | res::kReadOnly},
    {-1, res::ControlKind::SipPreference, 151, 14, 6, 6, u"", res::kHidden},
};
constexpr res::DialogTemplate kDialog{905, u"Sum", res::kTahoma, 8, 160, 113, kControls};

enum class SumField { Whole, Decimal };
constexpr int kFieldsByEnum[] = {kWhole, kDecimal};
constexpr FieldLimit kLimits[] = {{kWhole, 16}, {kDecimal}};

// The whole number (up to 100) plus the decimal (below 60).
Outcome<double, SumField> Sum(std::int32_t whole, double decimal) {
  if (whole > 100) return Refuse(SumField::Whole);
  if (decimal >= 60) return Refuse(SumField::Decimal, RefusalText::NumberTooLarge);
  return whole + decimal;
}

class SumScreen : public CalculatorScreen, public CalculatorIds {
 public:
  explicit SumScreen(CalculatorClosing closing, StandardScreen::TitleBand band = StandardScreen::TitleBand::None)
      : CalculatorScreen(kDialog, {.dialogId = kDialog.id, .menuBarId = kMenuBarCalculate, .limits = kLimits,
                                   .closing = closing, .band = band}) {}
  MX_MESSAGE_MAP(SumScreen, CalculatorScreen)
  void OnCalculate() {
    const auto outcome = Sum(ReadWholeNumber(kWhole), ReadNumber(kDecimal));
    const auto icon = !outcome && outcome.refusal().text == RefusalText::NumberTooLarge ? platform::MessageBoxIcon::Error
                                                                                        : platform::MessageBoxIcon::Warning;
    if (const auto sum = Accepted(outcome, kFieldsByEnum, icon)) WriteResult(kResult, *sum);
  }
  void OnClearAll() {
    static constexpr int kFields[] = {kWhole, kDecimal, kResult};
    ClearFields(kFields, kWhole);
  }
};

std::span<const platform::MessageEntry<SumScreen>> SumScreen::Messages() {
  static constexpr platform::MessageEntry<SumScreen> kMessages[] = {
      platform::OnCommand(kCommandCalculate, &SumScreen::OnCalculate),
      platform::OnCommand(kCommandClearAll, &SumScreen::OnClearAll),
  };
  return kMessages;
}

// Records the help requests that reach it.
class OwnerPage : public platform::Page {
 public:
  OwnerPage() : Page(kDialog) {}
  int helpRequests = 0;
  MX_MESSAGE_MAP(OwnerPage, platform::Page)
  void OnHelp(platform::Message&) { ++helpRequests; }
};

std::span<const platform::MessageEntry<OwnerPage>> OwnerPage::Messages() {
  static constexpr platform::MessageEntry<OwnerPage> kMessages[] = {
      platform::OnMessage(platform::WM_HELP, &OwnerPage::OnHelp),
  };
  return kMessages;
}

class CalculatorScreenTest : public test::CalcUiTest {};

TEST_F(CalculatorScreenTest, ReadsWholeNumbersAndRefusesWithTheFieldSelected) {
  SumScreen screen(CalculatorClosing::Ok);
  driver().Open(screen);
  EXPECT_EQ(screen.Edit(kWhole)->Limit(), 16);
  EXPECT_EQ(screen.Edit(kDecimal)->Limit(), 31);

  Retype(kWhole, "12.9 apples");  // the digits before the point
  Retype(kDecimal, "0.25");
  Calculate();
  EXPECT_EQ(driver().Text(kResult), u"12.2500");

  Retype(kWhole, "99999999999");  // saturates, then is out of range
  EXPECT_EQ(CalculateRefused(), u"Invalid value.");
  EXPECT_TRUE(IsFocused(kWhole));
  EXPECT_TRUE(IsWholeTextSelected(kWhole));
  EXPECT_EQ(driver().Text(kResult), u"12.2500");

  Retype(kWhole, "-4");
  Retype(kDecimal, "60");
  driver().Focus(kWhole);
  EXPECT_EQ(CalculateRefused(platform::MessageBoxIcon::Error), u"The number is too large.");
  EXPECT_TRUE(IsFocused(kDecimal));
  EXPECT_TRUE(IsWholeTextSelected(kDecimal));
  EXPECT_EQ(driver().Text(kResult), u"12.2500");

  Retype(kWhole, "7");
  Retype(kDecimal, "0.5");
  driver().PressKey(Qt::Key_Return);
  EXPECT_EQ(driver().Text(kResult), u"7.5000") << "Enter in a field calculates";

  screen.SendCommand(CalculatorIds::kCommandClearAll);
  for (const int field : {kWhole, kDecimal, kResult}) EXPECT_EQ(driver().Text(field), u"");
  EXPECT_TRUE(IsFocused(kWhole));
  screen.Close();
}

TEST_F(CalculatorScreenTest, EachClosingTakesItsCommands) {
  using platform::IDCANCEL;
  using platform::IDM_SHAREDCANCEL;
  using platform::IDM_SHAREDDONE;
  using platform::IDOK;
  struct Case {
    const char* name;
    CalculatorClosing closing;
    int command;
    int endsWith;  // 0: it stays open
  };
  const Case cases[] = {
      {"ok only: ok", CalculatorClosing::Ok, IDOK, IDOK},
      {"ok only: cancel", CalculatorClosing::Ok, IDCANCEL, 0},
      {"ok only: done", CalculatorClosing::Ok, IDM_SHAREDDONE, 0},
      {"ok or cancel: cancel", CalculatorClosing::OkOrCancel, IDCANCEL, IDCANCEL},
      {"ok or cancel: menu cancel", CalculatorClosing::OkOrCancel, IDM_SHAREDCANCEL, 0},
      {"standard: done", CalculatorClosing::Standard, IDM_SHAREDDONE, IDOK},
      {"standard: menu cancel", CalculatorClosing::Standard, IDM_SHAREDCANCEL, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SumScreen screen(c.closing);
    driver().Open(screen);
    screen.SendCommand(c.command);
    EXPECT_EQ(screen.HasEnded(), c.endsWith != 0);
    if (c.endsWith != 0) {
      EXPECT_EQ(screen.Result(), c.endsWith);
    }
    screen.Close();
  }
}

TEST_F(CalculatorScreenTest, ATitleBandScreenMovesItsControlsBelowTheBand) {
  SumScreen plain(CalculatorClosing::Ok);
  driver().Open(plain);
  const int top = plain.ItemRect(kWhole).top();
  plain.Close();
  SumScreen banded(CalculatorClosing::Standard, StandardScreen::TitleBand::Shown);
  driver().Open(banded);
  EXPECT_EQ(banded.ItemRect(kWhole).top(), top + 24);
  EXPECT_TRUE(driver().device().IsOkShown());
  banded.Close();
}

TEST_F(CalculatorScreenTest, HelpWithoutAnAnchorGoesToTheOwner) {
  OwnerPage owner;
  driver().Open(owner);
  SumScreen screen(CalculatorClosing::Ok);
  screen.Open(&owner);
  driver().Pump();
  driver().PressKey(Qt::Key_F1);
  EXPECT_EQ(owner.helpRequests, 1);
  EXPECT_TRUE(driver().shellOpener.opened.empty());
  screen.Close();
  owner.Close();
}

}  // namespace
}  // namespace mx::calc
