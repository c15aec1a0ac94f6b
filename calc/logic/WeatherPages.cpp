#include "calc/logic/WeatherPages.h"

#include "shared/settings/StoredText.h"

namespace mx::calc {

namespace {

// By WeatherPage.
constexpr std::u16string_view kPaths[] = {
    u"/education/windchill/windchill_fact_sheet_aug_10_e.cfm",
    u"/cd/brochures/humidity_e.cfm#2",
};

}  // namespace

std::u16string WeatherPageAddress(WeatherPage page) {
  std::u16string address = StoredTextOr(kWeatherServiceKey, kWeatherServiceValue, kWeatherServiceDefault);
  while (!address.empty() && address.back() == u'/') address.pop_back();
  return address.append(kPaths[static_cast<int>(page)]);
}

}  // namespace mx::calc
