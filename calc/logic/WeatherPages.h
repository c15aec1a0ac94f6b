#pragma once

#include <string>
#include <string_view>

// The pages of the national weather service that the windchill and humidex screens link to.
namespace mx::calc {

// The service's address (a scheme and a host, as "https://weather.example"; a trailing "/" is
// dropped) is the current user's text value "Software\Mensurix" "WeatherService" when set, so a
// mirror can stand in for it; the pages' paths are fixed.
inline constexpr std::u16string_view kWeatherServiceKey = u"Software\\Mensurix";
inline constexpr std::u16string_view kWeatherServiceValue = u"WeatherService";
inline constexpr std::u16string_view kWeatherServiceDefault = u"https://www.msc.ec.gc.ca";

enum class WeatherPage { WindchillFactSheet, HumidityBrochure };

// The page's full address.
std::u16string WeatherPageAddress(WeatherPage page);

}  // namespace mx::calc
