#include "platform/qt/SvgIconSet.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <optional>

namespace mx::platform {
namespace {

struct Variant {
  QString file;
  int width;
  int height;
};

std::optional<Variant> ChooseVariant(const QString& folder, int width, int height) {
  static const QRegularExpression name(QStringLiteral("^(\\d+)x(\\d+)\\.svg$"));
  std::optional<Variant> exact, larger, largest;
  const QStringList files = QDir(folder).entryList(QDir::Files);
  for (const QString& f : files) {
    const QRegularExpressionMatch m = name.match(f);
    if (!m.hasMatch()) continue;
    const Variant v{folder + QLatin1Char('/') + f, m.captured(1).toInt(), m.captured(2).toInt()};
    const auto area = [](const Variant& x) { return qint64(x.width) * x.height; };
    if (v.width == width && v.height == height) exact = v;
    if (v.width >= width && v.height >= height && (!larger || area(v) < area(*larger))) larger = v;
    if (!largest || area(v) > area(*largest)) largest = v;
  }
  if (exact) return exact;
  if (larger) return larger;
  return largest;
}

}  // namespace

QPixmap RenderSvgIcon(const QString& folder, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::optional<Variant> variant = ChooseVariant(folder, width, height);
  if (!variant) return {};
  QSvgRenderer renderer(variant->file);
  if (!renderer.isValid()) return {};
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, width, height));
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace mx::platform
