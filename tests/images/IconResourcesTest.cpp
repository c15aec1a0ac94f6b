/*
 * Loads every icon in the ProgramIcons table and judges the pixels: size, share of painted area,
 * and equality with a fresh rendering of the SVG source. The table drives the broad tests, while
 * the others probe single ids, missing sizes, invalid requests and the rules for finding and
 * choosing SVG variants. The fixture makes the GUI application once for the suite, which must
 * happen before any pixmap exists.
 */
#include "platform/qt/IconResources.h"
#include "platform/qt/SvgIconSet.h"

#include "GuiApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>

#include <set>
#include <utility>

#include <vector>

namespace {

using mx::platform::LoadIconResource;

struct Expected {
  int id;
  std::vector<QSize> sizes;
};

// Every icon the screens load, at every size they load it: the program icon (frame 32, About
// screen, start screen), the home entries by density, the list row icons and the swap image at
// the small-icon sizes, and the unit button background in its three sizes.
const std::vector<Expected>& ProgramIcons() {
  // Built once on first use. An id may stand in several entries, so code that wants distinct ids
  // has to collect them in a set.
  static const std::vector<Expected> icons = [] {
    const std::vector<QSize> home{{24, 24}, {32, 32}, {48, 48}};
    const std::vector<QSize> small{{16, 16}, {32, 32}};
    std::vector<Expected> v{{128, {{16, 16}, {32, 32}, {48, 48}, {90, 90}}},
                            {130, small},
                            {132, small},
                            {133, {{198, 48}, {264, 64}, {396, 96}}}};
    for (int id = 500; id <= 507; ++id) v.push_back({id, home});
    // 502 and 503 already have the home sizes from the loop; these second entries add 16x16 and
    // repeat 32x32.
    v.push_back({502, small});
    v.push_back({503, small});
    return v;
  }();
  return icons;
}

// Share of the pixels that are not fully transparent.
double Coverage(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  // The cast comes before the division, which would otherwise give 0 for all but a fully painted
  // image. Callers pass images that have at least one pixel.
  return double(painted) / (image.width() * image.height());
}

class IconResourcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { mx::test::EnsureGuiApplication(); }
};

TEST_F(IconResourcesTest, EveryProgramIconRendersAtEachOfItsSizes) {
  for (const Expected& icon : ProgramIcons()) {
    for (QSize size : icon.sizes) {
      SCOPED_TRACE(testing::Message() << "icon " << icon.id << " at " << size.width() << "x" << size.height());
      const QPixmap pixmap = LoadIconResource(icon.id, size.width(), size.height());
      ASSERT_FALSE(pixmap.isNull());
      EXPECT_EQ(pixmap.size(), size);
      // A real picture covers a good part of its square, and none is a solid block.
      const double coverage = Coverage(pixmap.toImage());
      // At 16x16 this asks for more than 64 of the 256 pixels.
      EXPECT_GT(coverage, 0.25);
      // The button background, 133, may fill its whole area, so its limit lies above 1 and never
      // fails. For the others at 16x16, 254 painted pixels of 256 pass (0.992) and 255 fail
      // (0.996), so at least two must be transparent.
      EXPECT_LT(coverage, icon.id == 133 ? 1.01 : 0.995);
    }
  }
}

TEST_F(IconResourcesTest, EachSizeTheBuildDrewIsTheSvgDrawnNowPixelForPixel) {
  int drawn = 0;
  // The set keeps 502 and 503, listed twice, from being counted twice in the total below.
  std::set<int> ids;
  for (const Expected& icon : ProgramIcons()) ids.insert(icon.id);
  for (const int id : ids) {
    const QString folder = QStringLiteral(":/mx/icons/%1").arg(id);
    for (const mx::platform::SvgVariant& variant : mx::platform::SvgVariants(folder)) {
      SCOPED_TRACE(variant.file.toStdString());
      const QImage rendered = mx::platform::RenderSvgVariant(variant, variant.width, variant.height);
      const QResource raw(folder + QStringLiteral("/%1x%2.argb").arg(variant.width).arg(variant.height));
      // A variant without prepared pixels is not an error at this point; the total after the loops
      // reveals it.
      if (raw.isValid()) {
        ++drawn;
        EXPECT_EQ(raw.compressionAlgorithm(), QResource::NoCompression) << "read in place";
        // Both sides are compared as whole buffers. With 32-bit pixels a row has no padding, so
        // 16x16 is exactly 1024 bytes, and a header or other row order in the resource would fail
        // here.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(raw.data()), raw.size()),
                  QByteArray(reinterpret_cast<const char*>(rendered.constBits()), rendered.sizeInBytes()));
      }
      const QImage loaded = LoadIconResource(id, variant.width, variant.height).toImage();
      ASSERT_EQ(loaded.size(), rendered.size());
      // Images in different formats do not compare equal, and a pixmap may hand back another
      // format, so the loaded one is converted first.
      EXPECT_TRUE(loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied) == rendered);
    }
  }
  // The count follows the variants found in the resource folders, not the sizes in ProgramIcons,
  // so adding or removing an SVG changes it.
  EXPECT_EQ(drawn, 39) << "every variant of every icon, drawn by the build";
}

TEST_F(IconResourcesTest, UnitButtonBackgroundFillsItsButton) {
  // The field background is drawn edge to edge at each of its sizes: no transparent margin.
  for (QSize size : {QSize(198, 48), QSize(264, 64), QSize(396, 96)}) {
    const QImage image = LoadIconResource(133, size.width(), size.height()).toImage();
    // Edges are sampled at their midpoints, which leaves the corners free to be rounded.
    EXPECT_GT(qAlpha(image.pixel(size.width() / 2, 0)), 200);
    EXPECT_GT(qAlpha(image.pixel(0, size.height() / 2)), 200);
    EXPECT_GT(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 250);
  }
}

TEST_F(IconResourcesTest, SizesWithoutTheirOwnDrawingAreScaledFromTheNearestLarger) {
  // 128 dpi asks the list row icons at sizes no variant is drawn for.
  const QPixmap pixmap = LoadIconResource(502, 21, 21);
  ASSERT_FALSE(pixmap.isNull());
  EXPECT_EQ(pixmap.size(), QSize(21, 21));
  EXPECT_GT(Coverage(pixmap.toImage()), 0.25);
}

TEST_F(IconResourcesTest, VariantsAreKnownByTheirFileNamesAlone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // The files stay empty: only the name decides. The first three are well formed, and the rest
  // lack a number, have a space inside one, or carry another or an extra extension.
  for (const char* name : {"16x16.svg", "48x32.svg", "32x32.svg", "big.svg", "16x.svg", "x16.svg", "16x16.png",
                           "1 6x16.svg", "16x16.svg.bak"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const std::vector<mx::platform::SvgVariant> variants = mx::platform::SvgVariants(folder.path());
  std::set<std::pair<int, int>> sizes;
  for (const auto& v : variants) sizes.emplace(v.width, v.height);
  EXPECT_EQ(sizes, (std::set<std::pair<int, int>>{{16, 16}, {32, 32}, {48, 32}}));
  // The chosen pointer leads into the list, so it is read while the list lives; {0, 0} stands for
  // null.
  const auto chosen = [&](int w, int h) {
    const mx::platform::SvgVariant* v = mx::platform::ChooseSvgVariant(variants, w, h);
    return v ? std::pair{v->width, v->height} : std::pair{0, 0};
  };
  EXPECT_EQ(chosen(32, 32), (std::pair{32, 32})) << "the variant drawn for the size";
  EXPECT_EQ(chosen(20, 20), (std::pair{32, 32})) << "the smallest at least as large";
  // 32x32 is high enough but too narrow for 40, so the wider variant is taken.
  EXPECT_EQ(chosen(40, 30), (std::pair{48, 32}));
  // With nothing as large as 64x64, the choice falls back to the largest, 48x32.
  EXPECT_EQ(chosen(64, 64), (std::pair{48, 32})) << "the largest";
  EXPECT_EQ(mx::platform::ChooseSvgVariant({}, 16, 16), nullptr);
}

TEST_F(IconResourcesTest, UnknownIdsAndEmptySizesGiveNoPicture) {
  EXPECT_TRUE(mx::platform::HasIconResource(128));
  EXPECT_FALSE(mx::platform::HasIconResource(499)) << "the window icon's null test";
  EXPECT_TRUE(LoadIconResource(499, 24, 24).isNull());
  EXPECT_TRUE(LoadIconResource(0, 16, 16).isNull());
  EXPECT_TRUE(LoadIconResource(-128, 16, 16).isNull());
  // One side that is zero or negative is enough to give a null pixmap, even for an icon that
  // exists.
  EXPECT_TRUE(LoadIconResource(500, 0, 24).isNull());
  EXPECT_TRUE(LoadIconResource(500, 24, -1).isNull());
}

}  // namespace
