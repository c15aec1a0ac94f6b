#include "calc/logic/WeatherIndex.h"

#include <cmath>

#include "calc/logic/ResultText.h"

namespace mx::calc {

namespace {

double CelsiusOfFahrenheit(double f) { return ((f - 32) * 5) / 9; }
double FahrenheitOfCelsius(double c) { return ((c * 9) / 5) + 32; }

// The wind factors to km/h by wind unit row.
constexpr double kWindFactors[] = {1, 1.609344, 1.852};

// "%.0f", with the minus of a value that rounds to zero dropped.
std::u16string WholeNumberText(double value) {
  std::u16string text = FixedText(value, 0);
  if (text == u"-0") text.erase(0, 1);
  return text;
}

}  // namespace

Outcome<std::u16string, WindchillField> CalculateWindchill(const WindchillInput& input) {
  const bool fahrenheit = input.temperatureUnit == TemperatureUnit::Fahrenheit;
  const double t = fahrenheit ? CelsiusOfFahrenheit(input.temperature) : input.temperature;
  const double checked = std::trunc(t);
  if (checked > 5 || checked < -50) return Refuse(WindchillField::Temperature);

  double v = input.windSpeed;
  if (input.windUnit != WindUnit::KilometresPerHour) v = v * kWindFactors[static_cast<int>(input.windUnit)];
  if (v > 100 || v < 5) return Refuse(WindchillField::WindSpeed);

  const double p = std::pow(v, 0.16);
  double w = ((13.12 + (0.6215 * t)) - (11.37 * p)) + ((0.3965 * t) * p);
  if (fahrenheit) w = FahrenheitOfCelsius(w);
  return WholeNumberText(w);
}

Outcome<std::u16string, HumidexField> CalculateHumidex(const HumidexInput& input) {
  const bool fahrenheit = input.temperatureUnit == TemperatureUnit::Fahrenheit;
  const double t = fahrenheit ? CelsiusOfFahrenheit(input.temperature) : input.temperature;
  if (t > 60 || t < 0) return Refuse(HumidexField::Temperature);
  const double rh = input.humidity;
  if (rh > 100 || rh < 1) return Refuse(HumidexField::Humidity);

  const double gamma = ((17.271 * t) / (237.7 + t)) + std::log(rh / 100);
  const double dewPoint = (237.7 * gamma) / (17.271 - gamma);
  const double e = 6.11 * std::exp(5417.753 * ((1 / 273.16) - (1 / (dewPoint + 273.15))));
  double h = t + (0.5555 * (e - 10));
  if (h < t) h = t;
  if (fahrenheit) h = FahrenheitOfCelsius(h);
  return WholeNumberText(h);
}

}  // namespace mx::calc
