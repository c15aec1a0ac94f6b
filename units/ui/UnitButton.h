#pragma once

// The large owner-drawn button behind a unit field of the unit screen: its image is the framed
// field background, the entry field lies over its upper part, and the current unit's name is
// written below the field. A tap lists the category's units; after the pick the button posts
// WM_UNITPICKED to its screen, which converts again.

#include "units/ui/UnitButtonSize.h"

#include "platform/qt/Controls.h"

#include <QFont>
#include <QPixmap>
#include <QPointer>

class QPainter;

namespace mx::units {

class UnitCategory;

class UnitButton {
 public:
  UnitButton();
  ~UnitButton();
  UnitButton(const UnitButton&) = delete;
  UnitButton& operator=(const UnitButton&) = delete;

  // Paints the button from now on and answers its taps, until it is attached to another; a
  // page opened again attaches it to the button made anew, at the density of that time.
  void Attach(platform::ButtonControl& button);
  // Null once the button's page destroyed it.
  platform::ButtonControl* Button() const { return button_.data(); }

  // The category whose units the button shows (not owned; null for none) and the unit shown,
  // -1 for none. Both repaint the button.
  void SetCategory(UnitCategory* category, int unitIndex);
  void SetUnitIndex(int unitIndex);
  UnitCategory* Category() const { return category_; }
  int UnitIndex() const { return unitIndex_; }

  // What a screen reader says before the unit's name ("From unit:").
  void SetSpokenPrefix(std::u16string_view prefix);

  // The height of the entry field over the button's top; the name is written below it.
  void SetFieldHeight(int height) { fieldHeight_ = height; }
  int FieldHeight() const { return fieldHeight_; }

  // The button's size and its image's, by the screen's density.
  UnitButtonSize Size() const { return size_; }
  const QFont& Font() const { return font_; }
  // Where the unit name starts, in the button's own coordinates.
  QPoint NameOrigin() const;

  void Paint(QPainter& painter, const platform::DrawItem& item) const;

  // Lists the category's units with the current one selected; takes the unit picked there and
  // posts WM_UNITPICKED with it to the button's screen. Without a category it does nothing.
  void Pick();

 private:
  void FitDensity();
  void UpdateSpokenName();

  QPointer<platform::ButtonControl> button_;
  std::u16string spokenPrefix_;
  int density_ = 0;
  UnitCategory* category_ = nullptr;
  int unitIndex_ = -1;
  int fieldHeight_ = 0;
  UnitButtonSize size_;
  QFont font_;
  QPixmap image_;
  QMetaObject::Connection clicked_;
};

}  // namespace mx::units
