#include "platform/qt/SvgIconSet.h"

#include <QDir>
#include <QImageReader>
#include <QResource>

#include <optional>

namespace mx::platform {
namespace {

// The number a run of digits spells; none for an empty run, another character or a size no
// icon has.
std::optional<int> SizeNumber(QStringView digits) {
  if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
  int number = 0;
  for (QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    number = number * 10 + (c.unicode() - u'0');
  }
  return number;
}

// "<width>x<height>.svg"
std::optional<SvgVariant> VariantNamed(const QString& folder, const QString& name) {
  const QStringView view(name);
  if (!view.endsWith(u".svg")) return std::nullopt;
  const QStringView size = view.chopped(4);
  const qsizetype cross = size.indexOf(u'x');
  if (cross < 0) return std::nullopt;
  const std::optional<int> width = SizeNumber(size.left(cross));
  const std::optional<int> height = SizeNumber(size.mid(cross + 1));
  if (!width || !height) return std::nullopt;
  return SvgVariant{folder + QLatin1Char('/') + name, *width, *height};
}

qint64 Area(const SvgVariant& v) { return qint64(v.width) * v.height; }

// A folder of the resource tree, whose names QResource keeps to itself.
class ResourceFolder : public QResource {
 public:
  using QResource::QResource;
  QStringList Names() const { return isValid() && isDir() ? children() : QStringList(); }
};

// The names in a folder; a resource folder's are read from the resource tree, at a small part of
// a directory listing's cost.
QStringList NamesIn(const QString& folder) {
  if (folder.startsWith(u':')) return ResourceFolder(folder).Names();
  return QDir(folder).entryList(QDir::Files);
}

}  // namespace

std::vector<SvgVariant> SvgVariants(const QString& folder) {
  std::vector<SvgVariant> variants;
  for (const QString& name : NamesIn(folder)) {
    if (std::optional<SvgVariant> variant = VariantNamed(folder, name)) variants.push_back(std::move(*variant));
  }
  return variants;
}

const SvgVariant* ChooseSvgVariant(const std::vector<SvgVariant>& variants, int width, int height) {
  const SvgVariant *larger = nullptr, *largest = nullptr;
  for (const SvgVariant& v : variants) {
    if (v.width == width && v.height == height) return &v;
    if (v.width >= width && v.height >= height && (!larger || Area(v) < Area(*larger))) larger = &v;
    if (!largest || Area(v) > Area(*largest)) largest = &v;
  }
  return larger ? larger : largest;
}

QImage RenderSvgVariant(const SvgVariant& variant, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // Through Qt's SVG image format, whose plugin (and Qt SVG with it) is loaded by the first
  // render rather than at every start; it draws the same pixels as Qt SVG's renderer on an
  // antialiased painter over a transparent image.
  QImageReader reader(variant.file, "svg");
  reader.setScaledSize(QSize(width, height));
  const QImage image = reader.read();
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QPixmap RenderSvgIcon(const QString& folder, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::vector<SvgVariant> variants = SvgVariants(folder);
  const SvgVariant* variant = ChooseSvgVariant(variants, width, height);
  if (!variant) return {};
  return QPixmap::fromImage(RenderSvgVariant(*variant, width, height));
}

}  // namespace mx::platform
