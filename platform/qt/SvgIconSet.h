#pragma once

// An icon drawn as SVG in one or more size variants: a folder (of the program's resources or of a
// picture library) holding <width>x<height>.svg files, each drawn for that pixel size.

#include <QImage>
#include <QPixmap>
#include <QString>

#include <vector>

namespace mx::platform {

struct SvgVariant {
  QString file;
  int width = 0;
  int height = 0;
};

// The variants a folder holds, known by their file names alone (nothing is parsed).
std::vector<SvgVariant> SvgVariants(const QString& folder);

// The variant to render at width x height: the one drawn for that size, else the smallest at
// least as large, else the largest; none when there is no variant.
const SvgVariant* ChooseSvgVariant(const std::vector<SvgVariant>& variants, int width, int height);

// The variant parsed and rendered at width x height, premultiplied ARGB; a null image when the
// file is not a readable SVG or the size is not positive.
QImage RenderSvgVariant(const SvgVariant& variant, int width, int height);

// The icon of `folder` rendered at width x height as above. An empty pixmap when the folder holds
// no readable variant or the size is not positive.
QPixmap RenderSvgIcon(const QString& folder, int width, int height);

}  // namespace mx::platform
