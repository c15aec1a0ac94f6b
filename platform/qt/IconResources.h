#pragma once

// The program's own icons by resource id (the program icon 128, the home entries 500 to 507, the
// row icons, the swap image 130, the unit button background 133), compiled into the program from
// res/icons (link the mx_res_icons library).

#include <QPixmap>

namespace mx::platform {

// Icon `id` rendered at width x height pixels, from the variant drawn for that size when the icon
// has one; an empty pixmap when the id is unknown. Each size is rendered once and kept.
QPixmap LoadIconResource(int id, int width, int height);

// Whether the id names an icon, learnt without rendering it.
bool HasIconResource(int id);

}  // namespace mx::platform
