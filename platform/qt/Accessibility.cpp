#include "platform/qt/Accessibility.h"

#include "platform/qt/Controls.h"
#include "platform/qt/Device.h"
#include "platform/qt/Page.h"
#include "platform/qt/Text.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMetaEnum>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <map>

namespace mx::platform {
namespace {

PaintedParts* PartsOf(QObject* object) { return dynamic_cast<PaintedParts*>(object); }

// One painted part, by its index in its widget; it has no object of its own.
class PartInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PartInterface(QWidget* owner, int index) : owner_(owner), index_(index) {}

  bool isValid() const override { return owner_ && PartsOf(owner_) && index_ < PartsOf(owner_)->PartCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Name) return Current().name;
    if (t == QAccessible::Description) return Current().description;
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect part = Current().rect;
    return QRect(owner_->mapToGlobal(part.topLeft()), part.size());
  }
  QAccessible::Role role() const override { return isValid() ? Current().role : QAccessible::NoRole; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const PaintedPart part = Current();
    state.invisible = !owner_->isVisible() || part.rect.isEmpty();
    state.disabled = !part.enabled;
    state.focusable = part.focused;
    state.focused = part.focused;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface && IsButton()) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    return IsButton() && Current().enabled ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (name == pressAction() && IsButton() && Current().enabled) PartsOf(owner_)->PressPart(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  PaintedPart Current() const { return PartsOf(owner_)->Part(index_); }
  bool IsButton() const {
    if (!isValid()) return false;
    const QAccessible::Role role = Current().role;
    return role == QAccessible::Button || role == QAccessible::ButtonMenu;
  }

  QPointer<QWidget> owner_;
  int index_;
};

QString& AnnouncedText() {
  static QString text;
  return text;
}

AnnouncementListener announcementListener = nullptr;

// The device's announcement: see Announce. It is never drawn, so a review of the screen passes
// over it.
class AnnouncementInterface : public QAccessibleInterface {
 public:
  bool isValid() const override { return Device::Current() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return isValid() ? Device::Current()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Device::Current()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? AnnouncedText() : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    return state;
  }
};

QAccessibleInterface* Announcement() {
  static const QAccessible::Id id = QAccessible::registerAccessibleInterface(new AnnouncementInterface);
  return QAccessible::accessibleInterface(id);
}

// The device, a page, or a widget with painted parts: the parts come before the child widgets.
// A page's name is its title.
class WidgetInterface : public QAccessibleWidget {
 public:
  WidgetInterface(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  ~WidgetInterface() override {
    for (const auto& [index, id] : parts_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override {
    return PartCount() + QAccessibleWidget::childCount() + (HoldsAnnouncement() ? 1 : 0);
  }
  QAccessibleInterface* child(int index) const override {
    const int parts = PartCount();
    const int widgets = QAccessibleWidget::childCount();
    if (index < 0) return nullptr;
    if (index < parts) return Part(index);
    if (index == parts + widgets && HoldsAnnouncement()) return Announcement();
    return QAccessibleWidget::child(index - parts);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : parts_) {
      if (index < PartCount() && QAccessible::accessibleInterface(id) == child) return index;
    }
    if (HoldsAnnouncement() && child == Announcement()) return PartCount() + QAccessibleWidget::childCount();
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : PartCount() + widgetIndex;
  }
  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty() && qobject_cast<Page*>(widget())) text = widget()->windowTitle();
    return text;
  }

 private:
  bool HoldsAnnouncement() const { return widget() == Device::Current(); }
  int PartCount() const {
    const PaintedParts* parts = PartsOf(widget());
    return parts ? parts->PartCount() : 0;
  }
  QAccessibleInterface* Part(int index) const {
    if (const auto found = parts_.find(index); found != parts_.end()) {
      return QAccessible::accessibleInterface(found->second);
    }
    auto* part = new PartInterface(widget(), index);
    parts_.emplace(index, QAccessible::registerAccessibleInterface(part));
    return part;
  }

  mutable std::map<int, QAccessible::Id> parts_;
};

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (qobject_cast<Device*>(widget)) return new WidgetInterface(widget, QAccessible::Window);
  if (qobject_cast<Page*>(widget)) return new WidgetInterface(widget, QAccessible::Pane);
  if (const PaintedParts* parts = PartsOf(widget)) return new WidgetInterface(widget, parts->WholeRole());
  return nullptr;
}

bool IsActedOn(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
      return true;
    default:
      return false;
  }
}

// The name a screen reader reads: its label's, else its own (a combo box's own is its value).
QString SpokenName(QAccessibleInterface& control) {
  for (const auto& [label, relation] : control.relations(QAccessible::Label)) {
    if (label && !label->text(QAccessible::Name).isEmpty()) return label->text(QAccessible::Name);
  }
  if (control.role() == QAccessible::ComboBox) return {};
  return control.text(QAccessible::Name);
}

std::string Describe(QAccessibleInterface& control) {
  const char* role = QMetaEnum::fromType<QAccessible::Role>().valueToKey(control.role());
  std::string text = role ? role : "control";
  QObject* object = control.object();
  if (!object && control.parent()) object = control.parent()->object();
  if (object) text += std::string(" (") + object->metaObject()->className();
  if (const auto* item = dynamic_cast<const Control*>(object)) text += ", id " + std::to_string(item->ControlId());
  if (object) text += ")";
  return text + " has no name";
}

void CollectUnnamed(QAccessibleInterface& node, std::vector<std::string>& unnamed) {
  const QAccessible::State state = node.state();
  if (state.invisible) return;
  const QAccessible::Role role = node.role();
  if (IsActedOn(role) && !state.disabled && SpokenName(node).isEmpty()) unnamed.push_back(Describe(node));
  // The rows of a list and a combo box's own parts are named by their texts.
  if (role == QAccessible::ComboBox || role == QAccessible::List || role == QAccessible::Tree ||
      role == QAccessible::Table) {
    return;
  }
  for (int i = 0; i < node.childCount(); ++i) {
    if (QAccessibleInterface* child = node.child(i)) CollectUnnamed(*child, unnamed);
  }
}

}  // namespace

void NotifyPartChanged(QWidget& widget, int index, QAccessible::Event change) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&widget);
  QAccessibleInterface* part = whole ? whole->child(index) : nullptr;
  if (!part) return;
  if (change == QAccessible::StateChanged) {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(part, changed);
    QAccessible::updateAccessibility(&event);
    return;
  }
  QAccessibleEvent event(part, change);
  QAccessible::updateAccessibility(&event);
}

void SetSpokenName(QWidget& control, const QString& name) {
  if (auto* button = dynamic_cast<ButtonControl*>(&control)) {
    button->SetSpokenName(ToU16(name));
    return;
  }
  if (control.accessibleName() != name) control.setAccessibleName(name);
  QWidget* page = control.parentWidget();
  if (!page) return;
  QLabel* namer = nullptr;
  for (QLabel* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (label->buddy() != &control) continue;
    if (!dynamic_cast<LabelControl*>(label)) namer = label;
    else if (label->accessibleName() != name) label->setBuddy(nullptr);
  }
  if (!dynamic_cast<ComboControl*>(&control)) return;
  if (!namer) {
    namer = new QLabel(page);
    namer->hide();
    namer->setTextFormat(Qt::PlainText);
    namer->setBuddy(&control);
    QObject::connect(&control, &QObject::destroyed, namer, &QObject::deleteLater);
  }
  namer->setAccessibleName(name);
  namer->setText(QString(name).replace(u'&', QStringLiteral("&&")));
}

void AnnounceFocus(QWidget& control) {
  if (!QAccessible::isActive() || !control.hasFocus()) return;
  auto* list = dynamic_cast<ListViewControl*>(&control);
  QAccessibleInterface* whole = list ? QAccessible::queryAccessibleInterface(list) : nullptr;
  const QModelIndex current = list ? list->currentIndex() : QModelIndex();
  if (!whole || !whole->tableInterface() || !current.isValid()) return;
  QAccessibleInterface* focused = whole->tableInterface()->cellAt(current.row(), 0);
  if (!focused) return;
  QAccessibleEvent event(focused, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void Announce(const QString& text) {
  if (text.isEmpty() || !Device::Current()) return;
  if (announcementListener) announcementListener(text);
  AnnouncedText() = text;
  QAccessibleEvent event(Announcement(), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

void SetAnnouncementListener(AnnouncementListener listener) { announcementListener = listener; }

bool ScreenReaderListens() { return QAccessible::isActive() || announcementListener; }

QString ReadName(QWidget& control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
  return accessible ? SpokenName(*accessible) : QString();
}

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

std::vector<std::string> UnnamedControls(QWidget& root) {
  std::vector<std::string> unnamed;
  if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&root)) CollectUnnamed(*node, unnamed);
  return unnamed;
}

}  // namespace mx::platform
