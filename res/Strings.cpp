#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

#include <array>

namespace mx::res {
namespace {

constexpr StringEntry kStrings[] = {
    {3, u"From:"},
    {4, u"To:"},
    {12, u"Invalid value."},
    {16, u"References"},
    {17, u"Calculations"},
    {21, u"The currency exchange rate file does not exist. Please download the latest version from"},
    {22, u"Download is about to begin. Please make sure an Internet connection is connected and ready."},
    {23, u"Rate File(%s) has been successfully downloaded."},
    {24, u"Rate File download has failed!"},
    {26, u"Unable to load the rate file. Please install the latest version of Mensurix."},
    {100, u"(Unlimited)"},
    {101, u"2"},
    {102, u"4"},
    {103, u"6"},
    {104, u"8"},
    {128, u"Mensurix"},

    // References list, by index.
    {3000, u"International dialing codes"},
    {3001, u"City area codes"},
    {3002, u"Worldwide emergency numbers"},
    {3003, u"Country/Region codes"},
    {3004, u"Sales tax/VAT rates"},
    {3005, u"Clothing care labels"},
    {3006, u"Names of large numbers"},
    {3007, u"Digital display standards"},
    {3008, u"HDTV systems and DVD regions"},
    {3009, u"World voltages and sockets"},
    {3010, u"American wire gauge sizes"},
    {3011, u"Clothing sizes"},
    {3012, u"Cooking units"},
    {3013, u"Wedding anniversary gifts"},

    // Calculations list, by index.
    {3100, u"Circle related"},
    {3101, u"Electrical units"},
    {3102, u"Area/Volume"},
    {3103, u"Days between dates"},
    {3104, u"Add/Subtract days"},
    {3105, u"Windchill"},
    {3106, u"Humidex"},
    {3107, u"Body mass index"},
    {3108, u"Tip calculator"},
    {3109, u"File transfer time"},
    {3110, u"Amateur vertical antenna"},
    {3111, u"Number base conversion"},
    {3112, u"Decimal/Sexagesimal"},
    {3113, u"Package comparison"},
    {3114, u"Euro fixed rate conversion"},

    // Home screen, by position.
    {3200, u"Unit conversion"},
    {3201, u"Currency conversion"},
    {3202, u"References"},
    {3203, u"Calculations"},
    {3204, u"Tip calculator"},
    {3205, u"Package comparison"},
    {3206, u"Options"},
    {3207, u"About"},

    // Menu-bar labels and tooltips.
    {40003, u"Tools"},
    {40008, u"Convert"},
    {40009, u"Clear All"},
    {40023, u"Edit"},
    {40041, u"Unit"},
    {40071, u"Find"},
    {40075, u"Find Again"},
    {40081, u"Swap units"},
    {40090, u"About"},
    {40091, u"Calculate"},
    {59280, u"Done"},
    {59281, u"Cancel"},
    {59282, u"Menu"},
    {59283, u"Unit"},
};

static_assert(detail::SortedById<StringEntry>(kStrings));

}  // namespace

std::u16string_view LoadString(int id) {
  const StringEntry* entry = detail::FindById<StringEntry>(kStrings, id);
  return entry ? entry->text : std::u16string_view{};
}

}  // namespace mx::res
