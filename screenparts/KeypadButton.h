#pragma once

// The look of the keypad's owner-drawn buttons: light and dark edges, a lilac face gradient,
// the label centred, a frame when focused.

#include "platform/qt/Controls.h"

#include <QColor>
#include <QPointer>

class QPainter;

namespace mx {

class KeypadButton {
 public:
  static inline const QColor kLightEdge{240, 238, 244};
  static inline const QColor kDarkEdge{130, 112, 160};
  static inline const QColor kFaceTop{232, 227, 238};
  static inline const QColor kFaceBottom{200, 178, 188};  // also the pressed face

  // Makes the button paint itself this way.
  void Attach(platform::ButtonControl& button);
  // Null once the button's page destroyed it.
  platform::ButtonControl* Button() const { return button_.data(); }

  static void Paint(QPainter& painter, const platform::DrawItem& item);

 private:
  QPointer<platform::ButtonControl> button_;
};

}  // namespace mx
