#pragma once

#include <string>
#include <string_view>

namespace mx::currency {

// The web addresses the currency screens use. Each is a current-user text value under
// kCurrencyKey that replaces its default when set (a full address, so that tests and mirrors
// can point anywhere).
inline constexpr std::u16string_view kCurrencyKey = u"Software\\Mensurix\\Currency";

enum class Address {
  Publisher,            // where message 21 sends the user for the program
  BankHomePage,         // the rates information screen's source link
  SevenDayFile,         // the bank's seven-day rate summary
  ObservationsService,  // the bank's daily exchange rates, fetched when the summary is gone
};

struct AddressSetting {
  Address address;
  std::u16string_view valueName;
  std::u16string_view byDefault;
};

inline constexpr AddressSetting kAddressSettings[] = {
    {Address::Publisher, u"PublisherAddress", u"https://www.mensurix.org/"},
    {Address::BankHomePage, u"BankHomePage", u"https://www.bankofcanada.ca/"},
    {Address::SevenDayFile, u"SevenDayFile", u"https://www.bankofcanada.ca/stats/assets/csv/fx-seven-day.csv"},
    {Address::ObservationsService, u"ObservationsService",
     u"https://www.bankofcanada.ca/valet/observations/group/FX_RATES_DAILY/json?recent=7"},
};

// The stored address, or its default when the value is missing, empty or not a text.
std::u16string CurrencyAddress(Address address);

}  // namespace mx::currency
