#include "ScreenDriver.h"
#include "screenparts/LinkLabel.h"
#include "platform/qt/Page.h"

#include <gtest/gtest.h>

namespace mx {
namespace {

constexpr int kLink = 1124;
constexpr int kRightLink = 1125;

constexpr res::ControlTemplate kControls[] = {
    {kLink, res::ControlKind::Label, 33, 69, 72, 8, u"Bank of Canada"},
    {kRightLink, res::ControlKind::Label, 2, 2, 40, 30, u"A right-aligned link that wraps", res::kAlignRight},
};
constexpr res::DialogTemplate kDialog{941, u"Mensurix", u"Tahoma", 8, 160, 113, kControls};

int BluePixelsInRow(const QImage& image, int y) {
  int blue = 0;
  for (int x = 0; x < image.width(); ++x) blue += image.pixelColor(x, y) == QColor(0, 0, 255);
  return blue;
}

TEST(LinkLabel, ATapOpensItsAddressAndOnlyAWebAddress) {
  struct Case {
    const char* rule;
    std::u16string text;
    std::u16string address;
    std::vector<std::u16string> opened;
  };
  const Case cases[] = {
      {"its address", u"Bank of Canada", u"https://www.bankofcanada.ca/", {u"https://www.bankofcanada.ca/"}},
      {"plain http too", u"Bank of Canada", u"http://127.0.0.1:8080/rates", {u"http://127.0.0.1:8080/rates"}},
      {"no address and a text that is no address", u"Bank of Canada", u"", {}},
      {"no address: its own text when that is a web address", u"https://example.org/a", u"",
       {u"https://example.org/a"}},
      {"a local file is never opened", u"Bank of Canada", u"file:///etc/passwd", {}},
      {"nor a relative path", u"Bank of Canada", u"calc.lnk", {}},
      {"nor another scheme", u"Bank of Canada", u"javascript:alert(1)", {}},
      {"nor an address without a host", u"Bank of Canada", u"https://", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    test::ScreenDriver driver;
    platform::Page page(kDialog);
    driver.Open(page);
    page.SetItemText(kLink, c.text);
    LinkLabel link;
    link.Attach(*page.Label(kLink));
    link.SetAddress(c.address);
    driver.Tap(kLink);
    EXPECT_EQ(driver.shellOpener.opened, c.opened);
  }
}

TEST(LinkLabel, IsBlueAndUnderlinedOnOneLineOrWrappedWhenAlignedRight) {
  test::ScreenDriver driver;
  platform::Page page(kDialog);
  driver.Open(page);
  LinkLabel link;
  link.Attach(*page.Label(kLink));
  LinkLabel right;
  right.Attach(*page.Label(kRightLink));

  const QImage left = page.Label(kLink)->grab().toImage();
  int underline = 0;
  for (int y = 0; y < left.height(); ++y) underline = std::max(underline, BluePixelsInRow(left, y));
  // The underline runs under the whole text: far more blue pixels in one row than any letter has.
  EXPECT_GT(underline, left.width() / 2);

  const QImage wrapped = page.Label(kRightLink)->grab().toImage();
  int linesOfText = 0;
  bool inLine = false;
  for (int y = 0; y < wrapped.height(); ++y) {
    const bool blue = BluePixelsInRow(wrapped, y) > 0;
    if (blue && !inLine) ++linesOfText;
    inLine = blue;
  }
  EXPECT_GE(linesOfText, 2);
  // Right-aligned: the rightmost blue pixel lies near the right edge.
  int rightmost = -1;
  for (int y = 0; y < wrapped.height(); ++y)
    for (int x = 0; x < wrapped.width(); ++x)
      if (wrapped.pixelColor(x, y) == QColor(0, 0, 255)) rightmost = std::max(rightmost, x);
  EXPECT_GE(rightmost, wrapped.width() - 3);
}

TEST(LinkLabel, DoesNothingForTheLabelsOfAPageOpenedAgain) {
  test::ScreenDriver driver;
  platform::Page page(kDialog);
  driver.Open(page);
  LinkLabel link;
  link.Attach(*page.Label(kLink));
  link.SetAddress(u"https://www.bankofcanada.ca/");
  page.Close();
  driver.Open(page);  // the page's controls are made anew; the link followed the old label
  driver.Tap(kLink);
  EXPECT_TRUE(driver.shellOpener.opened.empty());
}

}  // namespace
}  // namespace mx
