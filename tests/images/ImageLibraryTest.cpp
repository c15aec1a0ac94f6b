/*
 * Loads the two picture libraries from the current folder and checks them against the lists that
 * name their pictures: care labels against wLabels.dat, sockets against the socket table. Each
 * list is first reduced to picture ids, then every id is drawn at 16 and 32 pixels and judged by
 * ExpectPicture. The remaining tests cover ids a library lacks, files that are no library, and
 * loading again after release.
 */
#include "platform/qt/ImageLibrary.h"
#include "refs/PictureRows.h"

#include "GuiApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using mx::platform::ImageLibrary;

// Tests run in the stage folder, beside the delivered data files and libraries.
const QString kLabels = QStringLiteral("wLabels.dll");
const QString kPlugs = QStringLiteral("wPlugs.dll");

// One line of the list: two columns of three characters, then the text. A first number below 100
// marks a heading; from 100 up it is a picture id, and the second number is another picture id or
// 0 for none. "101102Wash" gives 101, 102 and "Wash".
struct CareLine {
  int first;
  int second;
  std::u16string text;
};

// The leading decimal integer of a fixed column, as the care label screen reads it.
int ColumnNumber(const std::u16string& column) {
  // Leading blanks are skipped and reading stops at the first other character, so " 12" and "12 "
  // both give 12. A blank column gives 0, which means no second picture when it is the second
  // column.
  size_t i = 0;
  while (i < column.size() && (column[i] == u' ' || column[i] == u'\t')) ++i;
  int value = 0;
  while (i < column.size() && column[i] >= u'0' && column[i] <= u'9') value = value * 10 + (column[i++] - u'0');
  return value;
}

std::vector<CareLine> ReadCareLabelList() {
  std::ifstream in("wLabels.dat", std::ios::binary);
  // If the file cannot be opened the bytes are empty; the checks below then fail and the function
  // returns an empty list.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xff\xfe")) << "the list is UTF-16 with its mark";
  std::u16string text;
  // Starts after the two-byte mark and joins each pair low byte first. The unsigned casts matter:
  // a signed 0xE9 would spread its sign bit over the high byte. An odd last byte is ignored.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    text.push_back(char16_t(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
  std::vector<CareLine> lines;
  std::u16string line;
  // Called at both characters of a line end, so the second call of a CR LF pair finds nothing and
  // returns, as it does for blank lines.
  const auto flush = [&] {
    if (line.empty()) return;
    EXPECT_GT(line.size(), 6u);
    EXPECT_LE(line.size(), 127u) << "a longer line would be cut";
    lines.push_back({ColumnNumber(line.substr(0, 3)), ColumnNumber(line.substr(3, 3)), line.substr(6)});
    line.clear();
  };
  for (char16_t c : text) {
    if (c == u'\r' || c == u'\n') flush();
    else line.push_back(c);
  }
  // The last line may have no line end after it.
  flush();
  return lines;
}

class ImageLibraryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { mx::test::EnsureGuiApplication(); }
};

// The picture covers part of its square and is not a solid block.
void ExpectPicture(const QPixmap& pixmap, int size) {
  // A failed assertion leaves only this helper, so the caller goes on with its next picture.
  ASSERT_FALSE(pixmap.isNull());
  ASSERT_EQ(pixmap.size(), QSize(size, size));
  const QImage image = pixmap.toImage();
  int painted = 0, ink = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const QRgb p = image.pixel(x, y);
      painted += qAlpha(p) > 0;
      // Ink is a pixel that is more than half opaque and dark. At 16x16 the limits below ask for
      // more than 32 painted and more than 4 ink pixels; at 32x32, for more than 128 and 8.
      ink += qAlpha(p) > 128 && qGray(p) < 100;
    }
  EXPECT_GT(painted, size * size / 8);
  EXPECT_GT(ink, size / 4) << "dark lines or holes make the symbol";
}

TEST_F(ImageLibraryTest, CareLabelListHasItsFiveCategoriesInOrder) {
  const std::vector<CareLine> lines = ReadCareLabelList();
  std::vector<int> headings;
  int labelsUnderCurrent = 0;
  for (const CareLine& l : lines) {
    EXPECT_FALSE(l.text.empty());
    EXPECT_NE(l.text.back(), u' ');
    if (l.first < 100) {
      if (!headings.empty()) {
        // A heading's labels are complete only when the next heading comes, so the check looks
        // back here; the last heading is checked after the loop.
        EXPECT_GT(labelsUnderCurrent, 0) << "heading " << headings.back() << " has no label";
      }
      headings.push_back(l.first);
      labelsUnderCurrent = 0;
    } else {
      EXPECT_FALSE(headings.empty()) << "labels come under a heading";
      ++labelsUnderCurrent;
    }
  }
  EXPECT_GT(labelsUnderCurrent, 0);
  EXPECT_EQ(headings, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ImageLibraryTest, EveryPictureTheCareLabelListNamesIsInItsLibrary) {
  const std::unique_ptr<ImageLibrary> library = ImageLibrary::Load(kLabels);
  ASSERT_TRUE(library);
  std::set<int> ids;
  for (const CareLine& l : ReadCareLabelList()) {
    if (l.first < 100) continue;
    // Labels may share pictures; the set tests each id once.
    ids.insert(l.first);
    if (l.second != 0) ids.insert(l.second);
  }
  // Without this floor, a list that failed to read would let the loop below pass with nothing
  // tested.
  ASSERT_GE(ids.size(), 40u);
  for (int id : ids) {
    SCOPED_TRACE(testing::Message() << "care symbol " << id);
    EXPECT_TRUE(library->HasIcon(id));
    for (int size : {16, 32}) ExpectPicture(library->Icon(id, size, size), size);
  }
}

// Every picture id of the socket gallery, first and second ones.
std::vector<int> SocketPictureIds() {
  std::vector<int> ids;
  for (const mx::refs::SocketType& socket : mx::refs::kSocketTypes) {
    ids.push_back(socket.picture.firstImage);
    if (socket.picture.secondImage != 0) ids.push_back(socket.picture.secondImage);
  }
  return ids;
}

TEST_F(ImageLibraryTest, EverySocketOfTheSocketTableIsInItsLibrary) {
  const std::unique_ptr<ImageLibrary> library = ImageLibrary::Load(kPlugs);
  ASSERT_TRUE(library);
  const std::vector<int> ids = SocketPictureIds();
  // Two types with two pictures and thirteen with one: 2 * 2 + 13 = 17.
  EXPECT_EQ(ids.size(), 17u) << "types A and B have two pictures, C to O one";
  for (int id : ids) {
    SCOPED_TRACE(testing::Message() << "socket " << id);
    for (int size : {16, 32}) ExpectPicture(library->Icon(id, size, size), size);
  }
}

TEST_F(ImageLibraryTest, PicturesAreDrawnOnePerId) {
  // No two sockets share a drawing, and the two libraries, loaded together, each keep their own
  // picture under the same id.
  const std::unique_ptr<ImageLibrary> plugs = ImageLibrary::Load(kPlugs);
  const std::unique_ptr<ImageLibrary> labels = ImageLibrary::Load(kLabels);
  ASSERT_TRUE(plugs && labels);
  std::vector<QImage> seen;
  for (int id : SocketPictureIds()) {
    const QImage image = plugs->Icon(id, 32, 32).toImage();
    // Each drawing is compared with all earlier ones, so every pair of sockets is covered once.
    for (const QImage& other : seen) EXPECT_NE(image, other) << "socket " << id;
    seen.push_back(image);
  }
  EXPECT_NE(plugs->Icon(101, 32, 32).toImage(), labels->Icon(101, 32, 32).toImage());
}

TEST_F(ImageLibraryTest, IdsALibraryLacksGiveNoPicture) {
  const std::unique_ptr<ImageLibrary> library = ImageLibrary::Load(kPlugs);
  ASSERT_TRUE(library);
  // 100 lies just below 101, which this library does have. 70000 does not fit in 16 bits and must
  // not be cut down to some other id.
  for (int id : {0, 100, 118, 65535, 70000, -1}) {
    EXPECT_FALSE(library->HasIcon(id)) << id;
    EXPECT_TRUE(library->Icon(id, 16, 16).isNull()) << id;
  }
}

TEST_F(ImageLibraryTest, AFileThatIsNoLibraryFailsToLoad) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The file closes as the lambda returns, so its bytes are on disk before Load opens the path.
  const auto write = [&](const char* name, const QByteArray& bytes) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  QFile real(kPlugs);
  ASSERT_TRUE(real.open(QIODevice::ReadOnly));
  const QByteArray library = real.readAll();

  EXPECT_FALSE(ImageLibrary::Load(dir.filePath(QStringLiteral("missing.dll"))));
  EXPECT_FALSE(ImageLibrary::Load(dir.path())) << "a folder";
  EXPECT_FALSE(ImageLibrary::Load(write("empty.dll", {})));
  // Beginning with the two letters of an executable is not enough.
  EXPECT_FALSE(ImageLibrary::Load(write("text.dll", "MZ this is not a picture library\r\n")));
  EXPECT_FALSE(ImageLibrary::Load(write("noise.dll", QByteArray(4096, '\x5a'))));
  // The start is that of a real library, so the loader has to notice that the rest is gone.
  EXPECT_FALSE(ImageLibrary::Load(write("cut.dll", library.left(library.size() / 3))));
  // The real library, copied, loads from anywhere.
  const std::unique_ptr<ImageLibrary> copy = ImageLibrary::Load(write("copy.dll", library));
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->HasIcon(109));
}

TEST_F(ImageLibraryTest, ALibraryCanBeLoadedAgainAfterItsScreenFreedIt) {
  // The library is destroyed at the end of each round, before the next one loads it again.
  for (int round = 0; round < 3; ++round) {
    const std::unique_ptr<ImageLibrary> library = ImageLibrary::Load(kLabels);
    ASSERT_TRUE(library);
    EXPECT_FALSE(library->Icon(114, 16, 16).isNull());
  }
}

}  // namespace
