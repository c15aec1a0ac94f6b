#include "GuiApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>

namespace {

// Tests run in the stage folder, beside the delivered files.

TEST(DeliveredFilesTest, HelpFileHasASectionForEveryAnchorTheScreensOpen) {
  QFile file(QStringLiteral("Mensurix.htm"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  for (const char* anchor : {"unit", "curr", "euro", "options", "circle", "areavol", "elect", "dbtwd", "windchill",
                             "numbase", "sexa", "pricecmp", "clothes"}) {
    const QRegularExpression id(QStringLiteral("<h[1-4][^>]*\\bid=\"%1\"").arg(QLatin1String(anchor)));
    EXPECT_EQ(html.count(id), 1) << anchor << " names exactly one section heading";
  }
  // Every link inside the guide leads to a section of it.
  const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
  for (auto m = link.globalMatch(html); m.hasNext();) {
    const QString target = m.next().captured(1);
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(target))) << target.toStdString();
  }
}

QString HelpText() {
  QFile file(QStringLiteral("Mensurix.htm"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text from the section heading of that id to the next heading of its level or above.
QString HelpSection(const QString& html, const QString& id) {
  const qsizetype start = html.indexOf(QStringLiteral("id=\"%1\"").arg(id));
  if (start < 0) return {};
  const qsizetype end = html.indexOf(QRegularExpression(QStringLiteral("<h[1-3][ >]")), start);
  return html.mid(start, end < 0 ? -1 : end - start);
}

TEST(DeliveredFilesTest, HelpDescribesEverySocketTypeTheVoltageListNames) {
  const QString sockets = HelpSection(HelpText(), QStringLiteral("sockets"));
  QFile file(QStringLiteral("VoltPlugs.dat"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QSet<QString> types;
  for (const QByteArray& line : file.readAll().split('\n').mid(1)) {
    const QList<QByteArray> fields = line.trimmed().split('\t');
    if (fields.size() < 4) continue;
    for (const QByteArray& type : fields[3].split(',')) types.insert(QString::fromLatin1(type.trimmed()));
  }
  ASSERT_TRUE(types.contains(QStringLiteral("O")));
  for (const QString& type : types) {
    EXPECT_TRUE(sockets.contains(QStringLiteral("<tr><td>%1</td>").arg(type))) << "no row for type " << type.toStdString();
  }
}

// Each cooking sheet is described by what its columns hold; the dry sheet has no spoons or
// millilitres.
TEST(DeliveredFilesTest, HelpDescribesEachCookingSheetAsItIs) {
  const QString cooking = HelpSection(HelpText(), QStringLiteral("cooking"));
  const QStringList items = cooking.split(QStringLiteral("<li>")).mid(1);
  ASSERT_EQ(items.size(), 4) << cooking.toStdString();
  EXPECT_TRUE(items[0].contains(QStringLiteral("millilitres")));
  EXPECT_TRUE(items[1].contains(QStringLiteral("fluid ounces")) && items[1].contains(QStringLiteral("millilitres")));
  EXPECT_TRUE(items[2].contains(QStringLiteral("cubic inches")) && items[2].contains(QStringLiteral("litres")));
  EXPECT_FALSE(items[2].contains(QStringLiteral("millilitres")) || items[2].contains(QStringLiteral("spoon")));
  EXPECT_TRUE(items[3].contains(QStringLiteral("Fahrenheit")) && items[3].contains(QStringLiteral("gas mark")));
}

TEST(DeliveredFilesTest, StartScreenPictureIsTheProgramIcon) {
  mx::test::EnsureGuiApplication();
  const QImage png(QStringLiteral("Mensurix.png"));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(90, 90));
  EXPECT_TRUE(png.hasAlphaChannel());
  EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0) << "rounded corners stay transparent";
  EXPECT_EQ(qAlpha(png.pixel(45, 45)), 255);
}

}  // namespace
