#pragma once

// The program shell's strings: the lists' titles, the program's name and the desktop's messages
// of the settings and the window.

#include "app/screens/AppIds.h"
#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kAppStrings[] = {
    {kStringReferencesTitle, u"References"},
    {kStringCalculationsTitle, u"Calculations"},

    {kStringProgramName, u"Mensurix"},

    // The desktop's own messages.
    {kStringSettingsUnreadable,
     u"The settings file could not be read. It has been kept as\n%s\n\n"
     u"The default settings are in use for everything in it that could not be read."},
    {kStringSettingsNotSaved,
     u"The settings cannot be saved to\n%s\n\n%s Mensurix keeps them while it runs and tries again when "
     u"they change; what is not saved by the end is lost."},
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
