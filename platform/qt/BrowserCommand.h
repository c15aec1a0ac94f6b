#pragma once

// The command that opens an address in the user's web browser given whole, with its section
// (#unit...). xdg-open hands a local page to the desktop's handlers of its file type first, and
// they are given a path, which has no section: the help would open at its top.

#include <QString>
#include <QStringList>

namespace mx::platform {

// The first program of BROWSER that is there, with its arguments: the list of commands xdg-open
// reads, separated by colons, each split at spaces, "%s" standing for the address (else it comes
// last). Empty without BROWSER, or when none of its programs is found.
QStringList EnvironmentBrowserCommand(const QString& address);

// The desktop's program for web pages (xdg-mime's default for text/html), from the Exec line of
// its desktop entry, when that takes addresses (%u or %U). Empty when there is none, or when it
// takes only file paths.
QStringList DefaultBrowserCommand(const QString& address);

// The words of a desktop entry's Exec line, its field codes put in: %u and %U are the address,
// %% is a percent sign, the other codes are left out. Empty when the line has no %u or %U.
QStringList ExecCommand(const QString& exec, const QString& address);

}  // namespace mx::platform
