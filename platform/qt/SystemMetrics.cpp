#include "platform/qt/SystemMetrics.h"

#include "platform/qt/Density.h"
#include "platform/qt/Text.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>

#include <fontconfig/fontconfig.h>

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

namespace {

// Whether fontconfig already knows the family, from the system's fonts: then no file of it need
// be added, which would cost its reading and the query of every character it covers. Asking
// fontconfig, not Qt, keeps Qt from listing every font twice, before and after an addition.
bool SystemHasFamily(const QString& family) {
  const QByteArray name = family.toUtf8();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

// Makes fonts-wine's Tahoma known to the process; whether it gave the family.
bool AddWineTahoma(const QString& tahoma) {
  // Only the regular face: fonts-wine's tahomabd.ttf draws its "bold" at the regular weight,
  // so bold text is made from the regular face, which keeps Tahoma's narrow metrics too.
  const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  const int id = QFile::exists(file) ? QFontDatabase::addApplicationFont(file) : -1;
  return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(tahoma, Qt::CaseInsensitive);
}

}  // namespace

QString LoadDialogFonts() {
  static const QString family = [] {
    const QString tahoma = ToQString(kDialogFontFace);
    if (SystemHasFamily(tahoma) || AddWineTahoma(tahoma)) return tahoma;
    QFont::insertSubstitution(tahoma, QStringLiteral("DejaVu Sans"));
    return QStringLiteral("DejaVu Sans");
  }();
  return family;
}

}  // namespace mx::platform
