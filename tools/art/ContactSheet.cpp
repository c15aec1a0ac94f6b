// Renders pictures to PNG files for looking at them: a contact sheet of the program's icons or of
// a picture library (every id at every size, on the backgrounds the screens paint behind it, and
// magnified so that each pixel can be judged), or one program icon at one size.
//
//   mx_contact_sheet resources <out.png> [id ...]                (default every icon)
//   mx_contact_sheet library <file.dll> <out.png> [size ...]     (default sizes 16 32)
//   mx_contact_sheet icon <id> <size> <out.png>

#include "platform/qt/IconResources.h"
#include "platform/qt/ImageLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using mx::platform::ImageLibrary;
using mx::platform::LoadIconResource;

struct Row {
  int id;
  std::vector<QSize> sizes;
};

using Renderer = std::function<QPixmap(int id, QSize size)>;

constexpr int kPad = 8;
constexpr int kLabelWidth = 48;

// The three grounds an icon is seen on: a plain list row, the selected row's orange gradient and
// the unit screen's blue-violet gradient.
void PaintGround(QPainter& p, const QRect& r, int kind) {
  if (kind == 0) {
    p.fillRect(r, Qt::white);
  } else if (kind == 1) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(254, 207, 98));
    g.setColorAt(1, QColor(251, 151, 66));
    p.fillRect(r, g);
  } else {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(222, 224, 253));
    g.setColorAt(1, QColor(154, 169, 245));
    p.fillRect(r, g);
  }
}

int Magnification(QSize s) { return s.width() <= 24 ? 4 : s.width() <= 48 ? 2 : 1; }

QSize CellSize(QSize s) {
  const int m = Magnification(s);
  return {3 * (s.width() + kPad) + s.width() * m + kPad, std::max(s.height() * m, s.height()) + kPad};
}

QSize BlockSize(const Row& row) {
  int w = kLabelWidth, h = 0;
  for (QSize s : row.sizes) {
    w += CellSize(s).width() + kPad;
    h = std::max(h, CellSize(s).height());
  }
  return {w, h};
}

// One block per id (its number, then each size on the three grounds and magnified), placed left to
// right and wrapped so that the sheet stays about as wide as `maxWidth`.
QImage Sheet(const std::vector<Row>& rows, const Renderer& render, int maxWidth = 1100) {
  std::vector<QPoint> at;
  int x = kPad, y = kPad, lineHeight = 0, width = 0;
  for (const Row& row : rows) {
    const QSize b = BlockSize(row);
    if (x > kPad && x + b.width() > maxWidth) {
      x = kPad;
      y += lineHeight + kPad;
      lineHeight = 0;
    }
    at.emplace_back(x, y);
    x += b.width() + 2 * kPad;
    width = std::max(width, x);
    lineHeight = std::max(lineHeight, b.height());
  }
  QImage sheet(width, y + lineHeight + kPad, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(236, 236, 240));
  QPainter p(&sheet);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const int h = BlockSize(row).height();
    int cx = at[i].x();
    const int cy = at[i].y();
    p.setPen(Qt::black);
    p.drawText(QRect(cx, cy, kLabelWidth - kPad, h), Qt::AlignLeft | Qt::AlignVCenter, QString::number(row.id));
    cx += kLabelWidth;
    for (QSize s : row.sizes) {
      const QPixmap icon = render(row.id, s);
      for (int ground = 0; ground < 3; ++ground) {
        const QRect r(cx, cy, s.width() + kPad, s.height() + kPad);
        PaintGround(p, r, ground);
        p.drawPixmap(cx + kPad / 2, cy + kPad / 2, icon);
        cx += r.width() + 2;
      }
      const int m = Magnification(s);
      const QRect big(cx + kPad / 2, cy, s.width() * m, s.height() * m);
      p.fillRect(big, Qt::white);
      p.drawImage(big, icon.toImage().scaled(big.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
      cx = big.right() + 1 + kPad * 2;
    }
  }
  return sheet;
}

// The size variants of every icon under a resource folder: <root>/<id>/<w>x<h>.svg.
std::vector<Row> Variants(const QString& root) {
  static const QRegularExpression name(QStringLiteral("^(\\d+)x(\\d+)\\.svg$"));
  std::vector<Row> rows;
  for (const QString& dir : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    Row row{dir.toInt(), {}};
    for (const QString& f : QDir(root + QLatin1Char('/') + dir).entryList(QDir::Files)) {
      const QRegularExpressionMatch m = name.match(f);
      if (m.hasMatch()) row.sizes.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
    }
    std::sort(row.sizes.begin(), row.sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
  return rows;
}

int Fail(const char* what) {
  std::fprintf(stderr, "mx_contact_sheet: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList a = QCoreApplication::arguments();
  const QString mode = a.value(1);
  if (mode == QLatin1String("resources") && a.size() >= 3) {
    std::vector<Row> rows = Variants(QStringLiteral(":/mx/icons"));
    if (a.size() > 3) {
      const QStringList only = a.mid(3);
      std::erase_if(rows, [&](const Row& r) { return !only.contains(QString::number(r.id)); });
    }
    const QImage sheet = Sheet(rows,
                               [](int id, QSize s) { return LoadIconResource(id, s.width(), s.height()); });
    return sheet.save(a[2]) ? 0 : Fail("cannot write the sheet");
  }
  if (mode == QLatin1String("library") && a.size() >= 4) {
    const std::unique_ptr<ImageLibrary> library = ImageLibrary::Load(a[2]);
    if (!library) return Fail("not a picture library");
    std::vector<QSize> sizes;
    for (int i = 4; i < a.size(); ++i) sizes.emplace_back(a[i].toInt(), a[i].toInt());
    if (sizes.empty()) sizes = {QSize(16, 16), QSize(32, 32)};
    std::vector<Row> rows;
    for (int id = 0; id <= 0xFFFF; ++id)
      if (library->HasIcon(id)) rows.push_back({id, sizes});
    const QImage sheet =
        Sheet(rows, [&](int id, QSize s) { return library->Icon(id, s.width(), s.height()); });
    return sheet.save(a[3]) ? 0 : Fail("cannot write the sheet");
  }
  if (mode == QLatin1String("icon") && a.size() == 5) {
    const int size = a[3].toInt();
    const QPixmap icon = LoadIconResource(a[2].toInt(), size, size);
    if (icon.isNull()) return Fail("no such icon");
    return icon.save(a[4]) ? 0 : Fail("cannot write the icon");
  }
  return Fail("usage: resources <out.png> [id ...] | library <file.dll> <out.png> [size ...] | icon <id> <size> <out.png>");
}
