#pragma once

// The platform's metrics, colours and fonts, defined once. Sizes follow the screen density.

#include <QColor>
#include <QFont>

namespace mx::platform {

enum class SystemColor {
  Window,           // background of windows and lists
  WindowText,
  WindowFrame,      // focus frames of owner-drawn buttons
  ButtonFace,
  ButtonText,
  ButtonHighlight,  // the title band of entry screens
  ButtonShadow,
  Highlight,        // the title band's text; selected rows
  HighlightText,
  GrayText,         // disabled text
};

QColor SysColor(SystemColor color);

int SmallIconSize();            // 16 at 96 dpi, horizontal density
int IconSize();                 // 32 at 96 dpi, horizontal density: the system icon size
int VerticalScrollBarWidth();   // 13 at 96 dpi, horizontal density
int CheckMarkBoxSize();         // 13 at 96 dpi, horizontal density: a check box's or radio button's box
int NavigationBarHeight();      // 26 at 96 dpi
int MenuBarHeight();            // 26 at 96 dpi

// The device's dialog font face, asked for by name.
inline constexpr const char16_t* kDialogFontFace = u"Tahoma";

// The character height in pixels of a font of that many points: points x dpi / 72 + 0.5,
// truncated.
int FontPixelHeight(double points, int dpi);

// A font of the face with that character height at the vertical density.
QFont PixelFont(const QString& face, double points, bool bold = false, bool italic = false);

// The system's average character width of a font, in pixels, as its text metrics define it:
// the width of the letter x (5 for Tahoma at 8 points and 96 dpi). The font file's own average
// counts every script the file covers: fonts-wine's Tahoma would give 7.
int AverageCharWidth(const QFont& font);

// The system font (Tahoma, 8 points) and its bold version.
QFont SystemFont();
QFont BoldSystemFont();

// Makes the dialog font's file known to the process; fonts-wine installs it outside
// fontconfig's search path. DejaVu Sans stands in for Tahoma when it is missing.
// Returns the family that dialogs are drawn with.
QString LoadDialogFonts();

}  // namespace mx::platform
