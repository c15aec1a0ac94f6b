// The floor the program's start-up is measured against: the least a Qt Widgets program does to
// show one list of eight rows. It ends after the list's first paint.

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QObject>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QListWidget list;
  for (int row = 0; row < 8; ++row) list.addItem(QStringLiteral("Entry %1").arg(row + 1));
  list.setCurrentRow(0);
  QuitAfterFirstPaint quitter;
  list.viewport()->installEventFilter(&quitter);
  list.resize(240, 320);
  list.show();
  return app.exec();
}
