// The file transfer time and vertical antenna calculators: their opening state, the list of
// times and the antenna's label at the display options, the recalculation when their drop-down
// list changes, their refusals, the list's layout and closing.

#include "CalcUiFixture.h"

#include "calc/ui/AntennaScreen.h"
#include "calc/ui/TransferTimeScreen.h"

#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"

#include <memory>

namespace mx::calc {
namespace {

using F = TransferTimeScreen;
using A = AntennaScreen;

class TransferTimeScreenTest : public test::CalcScreenTest<TransferTimeScreen> {
 protected:
  platform::ListViewControl& Times() { return *screen->List(F::kTimesList); }
  // "link | time" of a row.
  std::u16string Row(int row) { return Times().ItemText(row, 0) + u" | " + Times().ItemText(row, 1); }
};

TEST_F(TransferTimeScreenTest, OpensInBytesWithAnEmptyListOfTwoColumns) {
  Open();
  EXPECT_EQ(screen->WindowText(), u"File Transfer Time");
  EXPECT_EQ(driver().Text(F::kSizeUnitCombo), u"Bytes");
  platform::ComboControl* units = screen->Combo(F::kSizeUnitCombo);
  ASSERT_EQ(units->Count(), 4);
  EXPECT_EQ(units->ItemText(1), u"KB");
  EXPECT_EQ(units->ItemText(3), u"GB");
  EXPECT_EQ(screen->Edit(F::kSizeField)->Limit(), 16);
  EXPECT_EQ(Times().ColumnCount(), 2);
  EXPECT_EQ(Times().ItemCount(), 0);
  EXPECT_FALSE(Times().HeadingsShown());
}

TEST_F(TransferTimeScreenTest, ListsEveryLinkWithItsTimeAndRecalculatesOnAUnitChoice) {
  Open();
  Retype(F::kSizeField, "1");
  driver().ChooseComboRow(F::kSizeUnitCombo, u"MB");  // no Calculate key
  ASSERT_EQ(Times().ItemCount(), 16);
  EXPECT_EQ(Row(0), u"56 Kbps | 00:02:29.7966");
  EXPECT_EQ(Row(15), u"2488 Mbps OC-48 | 00:00:0.0034");
  EXPECT_EQ(Times().SelectedIndex(), 0);
  EXPECT_GT(driver().waitCursor.shown, 0);
  EXPECT_EQ(driver().waitCursor.depth, 0);

  Retype(F::kSizeField, "700");
  Calculate();
  ASSERT_EQ(Times().ItemCount(), 16) << "rebuilt, not added to";
  EXPECT_EQ(Row(7), u"1.544 Mbps T1/DS1 | 01:03:23.1254");

  Retype(F::kSizeField, "1");
  driver().ChooseComboRow(F::kSizeUnitCombo, u"GB");
  EXPECT_EQ(Row(15), u"2488 Mbps OC-48 | 00:00:3.4525");
  EXPECT_EQ(Row(9), u"10 Mbps Thin Ethernet | 00:14:18.9935");

  // Beyond 2^31 seconds, in whole hours, minutes and seconds.
  Retype(F::kSizeField, "20000");
  Calculate();
  EXPECT_EQ(Row(0), u"56 Kbps | 852176:03:2.8571");

  Retype(F::kSizeField, "nothing");
  Calculate();
  EXPECT_EQ(Row(0), u"56 Kbps | 00:00:0.0000");
}

TEST_F(TransferTimeScreenTest, UnlimitedPlacesKeepTheSecondsPoint) {
  ChooseDisplayOptions(u"(Unlimited)", false);
  Open();
  Retype(F::kSizeField, "56000");
  Calculate();
  EXPECT_EQ(Row(0), u"56 Kbps | 00:00:8.");
  EXPECT_EQ(Row(1), u"64 Kbps ISDN | 00:00:7.");
  EXPECT_EQ(Row(6), u"768 Kbps | 00:00:0.58333333333333");
}

TEST_F(TransferTimeScreenTest, RefusesANegativeOrEndlessSizeKeepingTheList) {
  Open();
  Retype(F::kSizeField, "1");
  driver().ChooseComboRow(F::kSizeUnitCombo, u"MB");
  ASSERT_EQ(Row(0), u"56 Kbps | 00:02:29.7966");
  for (const QString& size : {QString("-1"), QString("1e999"), QString("9e15")}) {
    SCOPED_TRACE(size.toStdString());
    Retype(F::kSizeField, size);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    EXPECT_TRUE(IsFocused(F::kSizeField));
    EXPECT_TRUE(IsWholeTextSelected(F::kSizeField));
    EXPECT_EQ(Row(0), u"56 Kbps | 00:02:29.7966");
    EXPECT_EQ(driver().waitCursor.depth, 0);
  }
}

TEST_F(TransferTimeScreenTest, TheListFillsTheScreenBelowItsTopWithHalfColumns) {
  Open();
  const int top = screen->ItemRect(F::kTimesList).top();
  for (const QSize size : {QSize(240, 320), QSize(320, 240), QSize(480, 640)}) {
    SCOPED_TRACE(size.width());
    driver().Resize(size);
    const QSize client = screen->ClientSize();
    EXPECT_EQ(screen->ItemRect(F::kTimesList), QRect(0, top, client.width(), client.height() - top));
    const int column = (client.width() - platform::VerticalScrollBarWidth()) / 2;
    EXPECT_EQ(Times().ColumnWidth(0), column);
    EXPECT_EQ(Times().ColumnWidth(1), column);
  }
}

TEST_F(TransferTimeScreenTest, OnlyOkEndsIt) {
  screen = std::make_unique<TransferTimeScreen>();
  ExpectOnlyOkEnds(*screen);
}

using AntennaScreenTest = test::CalcScreenTest<AntennaScreen>;

TEST_F(AntennaScreenTest, OpensOnAHalfWaveUnderItsTitleBand) {
  Open();
  EXPECT_EQ(screen->WindowText(), u"Amateur Vertical Antenna");
  EXPECT_EQ(screen->TitleBandHeight(), 24);
  EXPECT_EQ(driver().Text(A::kFractionCombo), u"1/2");
  platform::ComboControl* fractions = screen->Combo(A::kFractionCombo);
  ASSERT_EQ(fractions->Count(), 8);
  EXPECT_EQ(fractions->ItemText(0), u"1/8");
  EXPECT_EQ(fractions->ItemText(7), u"Full");
  EXPECT_EQ(screen->Edit(A::kFrequencyField)->Limit(), 31);
  EXPECT_EQ(driver().Text(A::kLengthLabel), u"");
}

TEST_F(AntennaScreenTest, GivesFeetInchesAndThirtySecondsThenMetres) {
  Open();
  Retype(A::kFrequencyField, "14.2");
  Calculate();
  EXPECT_EQ(driver().Text(A::kLengthLabel), u"32' 11 - 1/2\"\r\n10.0455 m");
  driver().ChooseComboRow(A::kFractionCombo, u"1/4");  // at once
  EXPECT_EQ(driver().Text(A::kLengthLabel), u"16' 5 - 3/4\"\r\n5.0228 m");

  Retype(A::kFrequencyField, "146");
  driver().ChooseComboRow(A::kFractionCombo, u"5/8");
  EXPECT_EQ(driver().Text(A::kLengthLabel), u"4' 0 - 3/32\"\r\n1.2213 m");
  Retype(A::kFrequencyField, "468");
  driver().ChooseComboRow(A::kFractionCombo, u"Full");
  EXPECT_EQ(driver().Text(A::kLengthLabel), u"2' 0\"\r\n0.6096 m") << "on a whole inch, rounded up to nothing more";
}

TEST_F(AntennaScreenTest, TheMetresFollowTheDisplayOptions) {
  ChooseDisplayOptions(u"(Unlimited)", true);
  Open();
  Retype(A::kFrequencyField, "14.2");
  Calculate();
  EXPECT_EQ(driver().Text(A::kLengthLabel), u"32' 11 - 1/2\"\r\n10.04552112676056 m");
  Retype(A::kFrequencyField, "0.1");
  Calculate();
  EXPECT_EQ(driver().Text(A::kLengthLabel), u"4680' 0\"\r\n1,426.46400000000017 m");
}

TEST_F(AntennaScreenTest, RefusesFrequenciesWithoutALengthKeepingTheLabel) {
  Open();
  Retype(A::kFrequencyField, "14.2");
  Calculate();
  const std::u16string shown = driver().Text(A::kLengthLabel);
  for (const QString& frequency : {QString("0"), QString("-7"), QString("radio"), QString("1e999"), QString("1e-7")}) {
    SCOPED_TRACE(frequency.toStdString());
    Retype(A::kFrequencyField, frequency);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    EXPECT_EQ(driver().Text(A::kLengthLabel), shown);
  }
  // A fraction chosen with no frequency is refused as well.
  Retype(A::kFrequencyField, "");
  driver().messageBoxes.Answer(platform::IDOK);
  driver().ChooseComboRow(A::kFractionCombo, u"3/4");
  ASSERT_FALSE(driver().messageBoxes.shown.empty());
  EXPECT_EQ(driver().messageBoxes.shown.back().text, u"Invalid value.");
  EXPECT_EQ(driver().Text(A::kLengthLabel), shown);
}

TEST_F(AntennaScreenTest, ATappedFrequencyHasItsWholeTextSelectedAndEscapeEndsIt) {
  Open();
  Retype(A::kFrequencyField, "14.2");
  driver().Focus(A::kFractionCombo);
  driver().Tap(A::kFrequencyField);
  EXPECT_TRUE(IsWholeTextSelected(A::kFrequencyField));

  screen->Close();
  EXPECT_EQ(driver().Run(*screen, [&](platform::Page&) { driver().PressKey(Qt::Key_Escape); }), platform::IDCANCEL);
}

}  // namespace
}  // namespace mx::calc
