#pragma once

// What a screen reader meets on the device screen. The device is a window named by the top
// page's title, each page a pane named by its title; the widgets that paint controls of their
// own (the navigation bar's title and "ok", the soft keys, a letter bar's cells, a title band)
// show them as controls of their own, with names, states and a press; controls come with the
// names their templates give them (Controls.h, Page.h).

#include <QAccessible>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace mx::platform {

// A control a widget paints rather than holds as a child.
struct PaintedPart {
  QAccessible::Role role = QAccessible::Button;
  QString name;
  QString description;  // such as the key that presses it
  QRect rect;           // in the widget
  bool enabled = true;
  bool focused = false;
};

// A widget that paints parts of its own; a screen reader meets them before its child widgets.
class PaintedParts {
 public:
  virtual ~PaintedParts() = default;
  virtual int PartCount() const = 0;
  virtual PaintedPart Part(int index) const = 0;
  // As a tap on the part; a part that is no button, or a disabled one, does nothing.
  virtual void PressPart(int) {}
  // What the widget itself is.
  virtual QAccessible::Role WholeRole() const { return QAccessible::ToolBar; }
};

// Tells a screen reader that a painted part's name, state or focus changed (NameChanged,
// StateChanged, Focus). Nothing happens while no screen reader listens.
void NotifyPartChanged(QWidget& widget, int index, QAccessible::Event change);

// The name a screen reader reads for a control that no label before it names: a button's in
// place of its text, a list's as given, and a field's, a combo box's or a date picker's through a
// hidden label that names it (a combo box on this desktop has its value for its own name). Named
// again, it takes the new name.
void SetSpokenName(QWidget& control, const QString& name);

// Tells a screen reader, politely, the value a field now shows without having the focus: the
// result of a conversion or a calculation.
void AnnounceValue(QWidget& field);

// Makes the device's widgets known to screen readers as described above. Once per process;
// the device does it as it is made.
void InstallAccessibility();

// The controls a user can act on that a screen reader would meet without a name: every visible,
// enabled button, field, combo box, check box and list under root, each described by its role,
// its class and its id. A combo box is named only by a label (its name on this desktop is its
// value).
std::vector<std::string> UnnamedControls(QWidget& root);

}  // namespace mx::platform
