// The windchill and humidex calculators: their opening state, the indices in both units with
// the mended rounding, their refusals with the field selected, their links to the weather
// service, help and closing.

#include "CalcUiFixture.h"
#include "ScreenReaderLog.h"

#include "calc/ui/HumidexScreen.h"
#include "calc/ui/WindchillScreen.h"

#include "TestEnvironment.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/Text.h"

#include <filesystem>
#include <fstream>

namespace mx::calc {
namespace {

using W = WindchillScreen;
using H = HumidexScreen;

class WindchillScreenTest : public test::OpenCalculatorTest<WindchillScreen> {
 protected:
  void Enter(const QString& temperature, std::u16string_view unit, const QString& speed, std::u16string_view windUnit) {
    Retype(W::kTemperatureField, temperature);
    driver().ChooseComboRow(W::kTemperatureUnitCombo, unit);
    Retype(W::kWindSpeedField, speed);
    driver().ChooseComboRow(W::kWindUnitCombo, windUnit);
  }
};

TEST_F(WindchillScreenTest, OpensInCelsiusAndKilometresPerHourWithAnEmptyResult) {
  EXPECT_EQ(screen->WindowText(), u"Windchill");
  EXPECT_TRUE(driver().device().IsOkShown());
  EXPECT_EQ(driver().Text(W::kTemperatureUnitCombo), u"°C");
  EXPECT_EQ(screen->Combo(W::kTemperatureUnitCombo)->ItemText(1), u"°F");
  EXPECT_EQ(driver().Text(W::kWindUnitCombo), u"km/h");
  EXPECT_EQ(screen->Combo(W::kWindUnitCombo)->ItemText(1), u"mph");
  EXPECT_EQ(screen->Combo(W::kWindUnitCombo)->ItemText(2), u"knot");
  EXPECT_EQ(FieldStates({W::kTemperatureField, W::kWindSpeedField, W::kResultField}), "eer");
  EXPECT_EQ(driver().Text(W::kResultField), u"");
  EXPECT_EQ(driver().Text(W::kLinkLabel), u"Windchill:");
  ASSERT_NE(screen->Bar(), nullptr);
  EXPECT_EQ(screen->Bar()->ButtonText(0), u"Calculate");
}

TEST_F(WindchillScreenTest, CalculatesInEitherUnitRoundedToAWholeNumber) {
  struct Case {
    QString temperature;
    std::u16string_view unit;
    QString speed;
    std::u16string_view windUnit;
    std::u16string_view windchill;
  };
  const Case cases[] = {
      {"-20", u"°C", "30", u"km/h", u"-33"},
      {"0", u"°F", "20", u"mph", u"-22"},   // the exact Celsius in the formula, as the chart has it
      {"25", u"°F", "50", u"mph", u"4"},    // the chart's 4
      {"42", u"°F", "10", u"mph", u"36"},   // 5.55 °C, checked as 5
      {"-59", u"°F", "4", u"mph", u"-77"},  // the lowest of both
      {"2", u"°C", "7", u"km/h", u"0"},     // -0.08, never "-0"
      {"5", u"°C", "5", u"km/h", u"4"},
      {"-5.9", u"°C", "53", u"knot", u"-18"},  // the whole numbers -5 and 53
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.temperature + " at " + c.speed).toStdString());
    Enter(c.temperature, c.unit, c.speed, c.windUnit);
    Calculate();
    EXPECT_EQ(driver().Text(W::kResultField), c.windchill);
  }
}

TEST_F(WindchillScreenTest, RefusesTemperaturesAndSpeedsOutsideTheIndexSelectingTheField) {
  struct Case {
    QString temperature;
    std::u16string_view unit;
    QString speed;
    std::u16string_view windUnit;
    int refusedField;
  };
  const Case cases[] = {
      {"6", u"°C", "10", u"km/h", W::kTemperatureField},  {"-51", u"°C", "10", u"km/h", W::kTemperatureField},
      {"43", u"°F", "10", u"mph", W::kTemperatureField},  {"-60", u"°F", "10", u"mph", W::kTemperatureField},
      {"0", u"°C", "4", u"km/h", W::kWindSpeedField},     {"0", u"°C", "101", u"km/h", W::kWindSpeedField},
      {"0", u"°C", "63", u"mph", W::kWindSpeedField},     {"0", u"°C", "2", u"knot", W::kWindSpeedField},
      {"0", u"°C", "wind", u"km/h", W::kWindSpeedField},
  };
  Enter("-20", u"°C", "30", u"km/h");
  Calculate();
  ASSERT_EQ(driver().Text(W::kResultField), u"-33");
  for (const Case& c : cases) {
    SCOPED_TRACE((c.temperature + " at " + c.speed).toStdString());
    Enter(c.temperature, c.unit, c.speed, c.windUnit);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    EXPECT_TRUE(IsFocused(c.refusedField));
    EXPECT_TRUE(IsWholeTextSelected(c.refusedField));
    EXPECT_EQ(driver().Text(W::kResultField), u"-33");
  }
}

TEST_F(WindchillScreenTest, TheLabelOpensTheFactSheetOfTheServiceInTheSettings) {
  driver().Tap(W::kLinkLabel);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_EQ(driver().shellOpener.opened[0],
            u"https://www.msc.ec.gc.ca/education/windchill/windchill_fact_sheet_aug_10_e.cfm");

  screen->Close();
  driver().registry.PutText(platform::Hive::CurrentUser, u"Software\\Mensurix", u"WeatherService",
                            u"http://127.0.0.1:8080/");
  driver().Open(*screen);
  driver().Tap(W::kLinkLabel);
  ASSERT_EQ(driver().shellOpener.opened.size(), 2u);
  EXPECT_EQ(driver().shellOpener.opened[1], u"http://127.0.0.1:8080/education/windchill/windchill_fact_sheet_aug_10_e.cfm");
}

TEST_F(WindchillScreenTest, HelpOpensItsAnchorAndOkOrCancelEndIt) {
  driver().folders.programFolder = test::TemporaryHome() / "program";
  std::filesystem::create_directories(driver().folders.programFolder);
  std::ofstream(driver().folders.programFolder / "Mensurix.htm") << "<html></html>";
  driver().PressKey(Qt::Key_F1);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_TRUE(platform::ToQString(driver().shellOpener.opened[0]).endsWith("/Mensurix.htm#windchill"));

  screen->Close();
  EXPECT_EQ(driver().Run(*screen, [&](platform::Page&) { driver().PressKey(Qt::Key_Escape); }), platform::IDCANCEL);
  EXPECT_EQ(driver().Run(*screen,
                         [&](platform::Page&) {
                           EXPECT_EQ(driver().Text(W::kTemperatureField), u"") << "opened again as new";
                           driver().PressOk();
                         }),
            platform::IDOK);
}

class HumidexScreenTest : public test::OpenCalculatorTest<HumidexScreen> {
 protected:
  void Enter(const QString& temperature, std::u16string_view unit, const QString& humidity) {
    Retype(H::kTemperatureField, temperature);
    driver().ChooseComboRow(H::kTemperatureUnitCombo, unit);
    Retype(H::kHumidityField, humidity);
  }
};

TEST_F(HumidexScreenTest, OpensInCelsiusWithoutAHumidex) {
  EXPECT_EQ(screen->WindowText(), u"Humidex");
  EXPECT_EQ(driver().Text(H::kTemperatureUnitCombo), u"°C");
  EXPECT_EQ(screen->Combo(H::kTemperatureUnitCombo)->Count(), 2);
  EXPECT_EQ(driver().Text(H::kHumidexLabel), u"");
  EXPECT_EQ(driver().Text(H::kLinkLabel), u"Humidex:");
}

TEST_F(HumidexScreenTest, RoundsToTheNearestAndNeverShowsLessThanTheAirTemperature) {
  struct Case {
    QString temperature;
    std::u16string_view unit;
    QString humidity;
    std::u16string_view humidex;
  };
  const Case cases[] = {
      {"30", u"°C", "70", u"41"},  {"30", u"°C", "1", u"30"},    // the formula's 24 held at 30
      {"30", u"°C", "40", u"34"},  {"86", u"°F", "70", u"106"},  // 33.9 rounded up
      {"86", u"°F", "1", u"86"},   {"0", u"°C", "100", u"0"},   {"140", u"°F", "5", u"140"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.temperature + " at " + c.humidity).toStdString());
    Enter(c.temperature, c.unit, c.humidity);
    Calculate();
    EXPECT_EQ(driver().Text(H::kHumidexLabel), c.humidex);
  }
}

// The humidex is heard after the link that names it.
TEST_F(HumidexScreenTest, AScreenReaderHearsTheHumidex) {
  test::ScreenReaderLog reader;
  Enter("30", u"°C", "70");
  Calculate();
  EXPECT_EQ(reader.Take(), std::vector<std::string>{"Humidex: 41"});
}

TEST_F(HumidexScreenTest, RefusesOutsideItsRangesSelectingTheField) {
  struct Case {
    QString temperature;
    std::u16string_view unit;
    QString humidity;
    int refusedField;
  };
  const Case cases[] = {
      {"61", u"°C", "50", H::kTemperatureField}, {"-1", u"°C", "50", H::kTemperatureField},
      {"31", u"°F", "50", H::kTemperatureField}, {"141", u"°F", "50", H::kTemperatureField},
      {"30", u"°C", "0", H::kHumidityField},     {"30", u"°C", "101", H::kHumidityField},
  };
  Enter("30", u"°C", "70");
  Calculate();
  ASSERT_EQ(driver().Text(H::kHumidexLabel), u"41");
  for (const Case& c : cases) {
    SCOPED_TRACE((c.temperature + " at " + c.humidity).toStdString());
    Enter(c.temperature, c.unit, c.humidity);
    EXPECT_EQ(CalculateRefused(), u"Invalid value.");
    EXPECT_TRUE(IsFocused(c.refusedField));
    EXPECT_TRUE(IsWholeTextSelected(c.refusedField));
    EXPECT_EQ(driver().Text(H::kHumidexLabel), u"41");
  }
}

TEST_F(HumidexScreenTest, AFieldTappedIntoHasItsWholeTextSelected) {
  Retype(H::kTemperatureField, "30");
  Retype(H::kHumidityField, "70");
  driver().Tap(H::kTemperatureField);
  EXPECT_TRUE(IsWholeTextSelected(H::kTemperatureField));
  driver().Tap(H::kHumidityField);
  EXPECT_TRUE(IsWholeTextSelected(H::kHumidityField));
}

TEST_F(HumidexScreenTest, TheLabelOpensTheHumidityBrochureAndOnlyOkEndsIt) {
  driver().Tap(H::kLinkLabel);
  ASSERT_EQ(driver().shellOpener.opened.size(), 1u);
  EXPECT_EQ(driver().shellOpener.opened[0], u"https://www.msc.ec.gc.ca/cd/brochures/humidity_e.cfm#2");

  screen->Close();
  ExpectOnlyOkEnds(*screen);
}

}  // namespace
}  // namespace mx::calc
