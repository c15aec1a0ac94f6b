#include "app/frame/StartupProbe.h"

#include "app/screens/HomeScreen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

namespace mx {
namespace {

class FirstHomePaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (QObject* o = watched; o; o = o->parent()) {
        if (auto* home = dynamic_cast<HomeScreen*>(o)) {
          QCoreApplication::instance()->removeEventFilter(this);
          home->PostCommand(platform::IDOK);
          deleteLater();
          break;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void ArmStartupProbe() {
  if (!std::getenv("MX_QUIT_AFTER_FIRST_PAINT")) return;
  QCoreApplication::instance()->installEventFilter(new FirstHomePaint);
}

}  // namespace mx
