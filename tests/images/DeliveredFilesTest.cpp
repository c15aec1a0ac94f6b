#include "GuiApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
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
