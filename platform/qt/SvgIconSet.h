#pragma once

// An icon drawn as SVG in one or more size variants: a folder (of the program's resources or of a
// picture library) holding <width>x<height>.svg files, each drawn for that pixel size.

#include <QPixmap>
#include <QString>

namespace mx::platform {

// The icon of `folder` rendered at width x height: the variant drawn for that size when there is
// one, else the smallest variant at least as large, else the largest, scaled. An empty pixmap when
// the folder holds no readable variant or the size is not positive.
QPixmap RenderSvgIcon(const QString& folder, int width, int height);

}  // namespace mx::platform
