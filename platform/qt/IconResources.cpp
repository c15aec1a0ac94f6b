#include "platform/qt/IconResources.h"

#include "platform/qt/SvgIconSet.h"

#include <QResource>
#include <QString>

#include <cstring>

#include <map>
#include <tuple>
#include <vector>

namespace mx::platform {
namespace {

// The compiled-in icons never change, so what was learnt of them is kept for the process: each
// id's variants, read once, and each size drawn once (as an image, which outlives the
// application safely at exit).
struct IconCache {
  std::map<int, std::vector<SvgVariant>> variants;
  std::map<std::tuple<int, int, int>, QImage> drawn;
};

IconCache& Cache() {
  static IconCache cache;
  return cache;
}

const std::vector<SvgVariant>& VariantsOf(int id) {
  auto [it, added] = Cache().variants.try_emplace(id);
  if (added) it->second = SvgVariants(QStringLiteral(":/mx/icons/%1").arg(id));
  return it->second;
}

// The variant drawn for exactly this size, as the build drew it from the same SVG with the same
// renderer (res/icons): raw premultiplied pixels, read without parsing the SVG. Null when the
// build drew none of that size.
QImage DrawnByTheBuild(int id, int width, int height) {
  const QResource drawn(QStringLiteral(":/mx/icons/%1/%2x%3.argb").arg(id).arg(width).arg(height));
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (!drawn.isValid() || drawn.compressionAlgorithm() != QResource::NoCompression ||
      drawn.size() != image.sizeInBytes())
    return {};
  std::memcpy(image.bits(), drawn.data(), static_cast<std::size_t>(image.sizeInBytes()));
  return image;
}

}  // namespace

bool HasIconResource(int id) { return !VariantsOf(id).empty(); }

QPixmap LoadIconResource(int id, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::tuple key{id, width, height};
  auto found = Cache().drawn.find(key);
  if (found == Cache().drawn.end()) {
    QImage image = DrawnByTheBuild(id, width, height);
    if (image.isNull()) {
      const SvgVariant* variant = ChooseSvgVariant(VariantsOf(id), width, height);
      if (!variant) return {};
      image = RenderSvgVariant(*variant, width, height);
      if (image.isNull()) return {};
    }
    found = Cache().drawn.emplace(key, std::move(image)).first;
  }
  return QPixmap::fromImage(found->second);
}

}  // namespace mx::platform
