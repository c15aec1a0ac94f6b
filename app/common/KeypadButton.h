#pragma once

// The look of the keypad's owner-drawn buttons: light and dark edges, a lilac face gradient,
// the label centred, a frame when focused.

#include "platform/qt/Controls.h"

#include <QColor>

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
  platform::ButtonControl* Button() const { return button_; }

  static void Paint(QPainter& painter, const platform::DrawItem& item);

 private:
  platform::ButtonControl* button_ = nullptr;
};

}  // namespace mx
