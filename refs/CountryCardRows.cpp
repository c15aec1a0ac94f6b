#include "refs/CountryCardRows.h"

#include "refs/PictureRows.h"

namespace mx::refs {
namespace {

// The rows' labels, each before its facts.
constexpr std::u16string_view kIsoCodes = u"ISO codes: ";
constexpr std::u16string_view kDialingCode = u"Dialing code: ";
constexpr std::u16string_view kDialingCodes = u"Dialing codes: ";
constexpr std::u16string_view kNationwide = u"Nationwide";
constexpr std::u16string_view kMains = u"Mains: ";
constexpr std::u16string_view kVat = u"VAT: ";
constexpr std::u16string_view kByProvince = u"Sales tax: by province";
constexpr std::u16string_view kByState = u"Sales tax: by state";
constexpr std::u16string_view kCurrency = u"Currency: ";
constexpr std::u16string_view kRatesOf = u"Rates of ";
constexpr std::u16string_view kEuroReplaced = u"The euro replaced ";
constexpr std::u16string_view kDvdRegion = u"DVD region: ";
constexpr std::u16string_view kDigitalTv = u"Digital TV: ";
constexpr std::u16string_view kClothingSizes = u"Clothing sizes: ";

template <class Texts>
std::u16string Joined(const Texts& texts) {
  std::u16string joined;
  for (const auto& text : texts) {
    if (!joined.empty()) joined += u", ";
    joined += text;
  }
  return joined;
}

std::u16string Concat(std::initializer_list<std::u16string_view> parts) {
  std::u16string text;
  for (const std::u16string_view part : parts) text += part;
  return text;
}

}  // namespace

std::vector<CardRow> CardRowsOf(const CountryCard& card, const CardMoney& money) {
  std::vector<CardRow> rows;
  const auto add = [&rows](std::u16string text) { rows.push_back({std::move(text)}); };
  if (!card.alpha2.empty()) {
    std::vector<std::u16string_view> codes{card.alpha2};
    if (!card.alpha3.empty()) codes.push_back(card.alpha3);
    if (!card.numeric.empty()) codes.push_back(card.numeric);
    add(Concat({kIsoCodes, Joined(codes)}));
  }
  if (!card.dialingCodes.empty()) {
    add(Concat({card.dialingCodes.size() == 1 ? kDialingCode : kDialingCodes, Joined(card.dialingCodes)}));
  }
  for (const EmergencyEntry& entry : card.emergency) {
    add(entry.place == kNationwide ? Concat({entry.service, u": ", entry.number})
                                   : Concat({entry.service, u" (", entry.place, u"): ", entry.number}));
  }
  if (!card.voltage.empty()) add(Concat({kMains, card.voltage, u", ", card.frequency}));
  for (const char16_t letter : card.sockets) {
    if (const std::optional<int> row = SocketRowOf(letter)) {
      rows.push_back({std::u16string(kSocketTypes[static_cast<std::size_t>(*row)].picture.text), letter});
    }
  }
  switch (card.taxSheet) {
    case TaxSheet::Europe:
      add(Concat({kVat, card.tax}));
      break;
    case TaxSheet::Canada:
      rows.push_back({std::u16string(kByProvince), 0, TaxSheet::Canada});
      break;
    case TaxSheet::Usa:
      rows.push_back({std::u16string(kByState), 0, TaxSheet::Usa});
      break;
    case TaxSheet::None:
      break;
  }
  if (!card.currency.empty()) {
    add(card.currencyName.empty() ? Concat({kCurrency, card.currency})
                                  : Concat({kCurrency, card.currency, u", ", card.currencyName}));
    for (const std::u16string& rate : money.rates) add(rate);
    if (!money.rates.empty() && !money.ratesDate.empty()) add(Concat({kRatesOf, money.ratesDate}));
  }
  if (!card.euroReplaced.empty() && !money.euroFixedRate.empty()) {
    add(Concat({kEuroReplaced, card.euroReplaced, u": ", money.euroFixedRate}));
  }
  if (!card.dvdRegion.empty()) add(Concat({kDvdRegion, card.dvdRegion}));
  if (!card.tvStandards.empty()) add(Concat({kDigitalTv, card.tvStandards}));
  if (!card.sizeColumns.empty()) add(Concat({kClothingSizes, Joined(card.sizeColumns)}));
  return rows;
}

}  // namespace mx::refs
