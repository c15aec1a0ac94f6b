#pragma once

#include <cstdint>
#include <string>

#include "calc/logic/Outcome.h"

// The windchill and humidex indices of the national weather service of Canada, shown rounded to
// a whole number in the unit of the input.
namespace mx::calc {

// The temperature unit combo's rows.
enum class TemperatureUnit { Celsius, Fahrenheit };
// The wind unit combo's rows.
enum class WindUnit { KilometresPerHour, MilesPerHour, Knots };

enum class WindchillField { Temperature, WindSpeed };

struct WindchillInput {
  std::int32_t temperature = 0;  // whole numbers, as ReadWholeNumber reads the fields
  TemperatureUnit temperatureUnit = TemperatureUnit::Celsius;
  std::int32_t windSpeed = 0;
  WindUnit windUnit = WindUnit::KilometresPerHour;
};

// The windchill text ("%.0f"; "0" for a result between -0.5 and 0, never "-0"). The index is
// defined from -50 to 5 °C and from 5 to 100 km/h: a Fahrenheit temperature is checked as its
// Celsius value truncated toward zero (so -59 to 42 °F pass) but enters the formula exactly; a
// speed in mph or knots is checked in km/h. Outside, the Temperature or WindSpeed field is
// refused; a zero or negative speed is always refused. Whole numbers are always finite.
Outcome<std::u16string, WindchillField> CalculateWindchill(const WindchillInput& input);

enum class HumidexField { Temperature, Humidity };

struct HumidexInput {
  std::int32_t temperature = 0;
  TemperatureUnit temperatureUnit = TemperatureUnit::Celsius;
  std::int32_t humidity = 0;  // relative humidity in percent
};

// The humidex text, rounded to the nearest whole number once, after any conversion back to
// Fahrenheit; never below the air temperature. Defined from 0 to 60 °C (a Fahrenheit input
// exactly converted, so 32 to 140 °F) and 1 to 100 % humidity: outside, the Temperature or
// Humidity field is refused (0 °C passes, a zero or negative humidity is refused).
Outcome<std::u16string, HumidexField> CalculateHumidex(const HumidexInput& input);

}  // namespace mx::calc
