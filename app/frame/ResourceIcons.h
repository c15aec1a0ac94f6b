#pragma once

#include <QIcon>

namespace mx {

// The icon of a resource id, drawn from its SVG once for each size it is asked for.
QIcon ResourceIcon(int iconId);

// Makes ResourceIcon the icon loader of the device shell.
void InstallResourceIcons();

}  // namespace mx
