#include "platform/qt/SystemMetrics.h"

#include "platform/qt/Density.h"
#include "platform/qt/Text.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

namespace mx::platform {

QColor SysColor(SystemColor color) {
  switch (color) {
    case SystemColor::Window: return QColor(255, 255, 255);
    case SystemColor::WindowText: return QColor(0, 0, 0);
    case SystemColor::WindowFrame: return QColor(0, 0, 0);
    case SystemColor::ButtonFace: return QColor(212, 208, 200);
    case SystemColor::ButtonText: return QColor(0, 0, 0);
    case SystemColor::ButtonHighlight: return QColor(255, 255, 255);
    case SystemColor::ButtonShadow: return QColor(128, 128, 128);
    case SystemColor::Highlight: return QColor(0, 0, 156);
    case SystemColor::HighlightText: return QColor(255, 255, 255);
    case SystemColor::GrayText: return QColor(128, 128, 128);
  }
  return QColor(0, 0, 0);
}

int SmallIconSize() { return ScaledX(16); }
int IconSize() { return ScaledX(32); }
int VerticalScrollBarWidth() { return ScaledX(13); }
int CheckMarkBoxSize() { return ScaledX(13); }
int NavigationBarHeight() { return ScaledY(26); }
int MenuBarHeight() { return ScaledY(26); }

int AverageCharWidth(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')); }

int FontPixelHeight(double points, int dpi) { return static_cast<int>(points * dpi / 72 + 0.5); }

QFont PixelFont(const QString& face, double points, bool bold, bool italic) {
  QFont font(face);
  font.setPixelSize(FontPixelHeight(points, ScreenDensity().y));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  font.setUnderline(false);
  return font;
}

QFont SystemFont() { return PixelFont(ToQString(kDialogFontFace), 8); }
QFont BoldSystemFont() { return PixelFont(ToQString(kDialogFontFace), 8, true); }

QString LoadDialogFonts() {
  static const QString family = [] {
    // Only the regular face: fonts-wine's tahomabd.ttf draws its "bold" at the regular weight,
    // so bold text is made from the regular face, which keeps Tahoma's narrow metrics too.
    const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    const bool loaded = QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
    const QString tahoma = ToQString(kDialogFontFace);
    if (loaded && QFontDatabase::hasFamily(tahoma)) return tahoma;
    QFont::insertSubstitution(tahoma, QStringLiteral("DejaVu Sans"));
    return QStringLiteral("DejaVu Sans");
  }();
  return family;
}

}  // namespace mx::platform
