#pragma once

// The program shell's strings: titles, the decimal-places choices, the program's name and the
// rows of the home screen and of the References and Calculations lists.

#include "screenparts/OptionsIds.h"
#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kAppStrings[] = {
    {kStringReferencesTitle, u"References"},
    {kStringCalculationsTitle, u"Calculations"},

    // The decimal-places choices, by DeciSize.
    {OptionsIds::kStringDecimalPlacesFirst, u"(Unlimited)"},
    {101, u"2"},
    {102, u"4"},
    {103, u"6"},
    {104, u"8"},

    {kStringProgramName, u"Mensurix"},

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

    // The desktop's own messages.
    {kStringHelpNotShown,
     u"The help cannot be shown: no program on this desktop opens the help file Mensurix.htm.\n\n"
     u"Install a web browser, or choose one for web pages in the desktop's settings, and try again."},
    {kStringSettingsUnreadable,
     u"The settings file could not be read. It has been kept as\n%s\n\n"
     u"The default settings are in use for everything in it that could not be read."},
    {kStringSettingsNotSaved,
     u"The settings cannot be saved to\n%s\n\n%s Mensurix keeps them while it runs and tries again when "
     u"they change; what is not saved by the end is lost."},
    {kStringDensityNextStart,
     u"Mensurix shows at %d dpi from its next start. The open screens keep their size until then."},
    {kStringSettingsTooLarge,
     u"The settings cannot be saved to\n%s\n\nThey would make it larger than a settings file may be "
     u"(16 MB). Mensurix keeps them while it runs and tries again when they change; what is not saved by "
     u"the end is lost."},
    {kStringSettingsNotRead,
     u"The settings file\n%s\ncannot be read: %s.\n\nMensurix uses the default settings and leaves the "
     u"file as it is."},
    {kStringSettingsCauseNotRead, u"The file cannot be read (%s), and Mensurix does not write over a file it could not read."},
    {kStringSettingsCauseNotWritten, u"The system says: %s."},
};
static_assert(detail::SortedById<StringEntry>(kAppStrings));

}  // namespace mx::res
