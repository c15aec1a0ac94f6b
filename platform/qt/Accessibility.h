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

// The name a screen reader reads for a control that no shown label before it names: a button's in
// place of its text, any other's as its own; a combo box, whose own name on this desktop is its
// value, is named through a hidden label too. Named again, it takes the new name. A shown label
// that named it otherwise (a notice, a label three fields share) no longer does.
void SetSpokenName(QWidget& control, const QString& name);

// Tells a screen reader a list's focused row has the focus, for a page just shown or shown again:
// of the list itself it hears from Qt. Any other control it hears of from Qt alone: told twice,
// it would take the second for the first and say neither.
void AnnounceFocus(QWidget& control);

// Has a screen reader say the text at once, wherever the focus is: the device window holds a
// notification, never drawn, named by the last text announced and shown anew for each (the
// desktop's screen reader speaks a notification as it shows). Qt drops it while no screen reader
// listens; an empty text is none.
void Announce(const QString& text);

// Told of every announcement, whether a screen reader listens or not (Qt passes events on only
// while one does): how the screen tests hear what one would. One at a time; null for none.
using AnnouncementListener = void (*)(const QString& text);
void SetAnnouncementListener(AnnouncementListener listener);

// Whether a screen reader listens: Qt's accessibility is active, or a listener of announcements
// is set.
bool ScreenReaderListens();

// The name a screen reader reads for the control: its label's, else its own.
QString ReadName(QWidget& control);

// Makes the device's widgets known to screen readers as described above. Once per process;
// the device does it as it is made.
void InstallAccessibility();

// The controls a user can act on that a screen reader would meet without a name: every visible,
// enabled button, field, combo box, check box and list under root, each described by its role,
// its class and its id. A combo box is named only by a label (its name on this desktop is its
// value).
std::vector<std::string> UnnamedControls(QWidget& root);

}  // namespace mx::platform
