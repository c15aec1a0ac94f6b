#include "app/frame/ResourceIcons.h"

#include "platform/qt/Controls.h"
#include "platform/qt/IconResources.h"

#include <QIconEngine>
#include <QPainter>

#include <vector>

// The icons are compiled in as a resource of their own; naming its initialiser keeps it in every
// program that links the screens.
static void LinkIconResources() { Q_INIT_RESOURCE(mx_icons); }

namespace mx {
namespace {

// Each size is drawn once and kept: the shell and the desktop ask for the same sizes often.
class ResourceIconEngine : public QIconEngine {
 public:
  explicit ResourceIconEngine(int iconId) : iconId_(iconId) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    for (const QPixmap& drawn : drawn_) {
      if (drawn.size() == size) return drawn;
    }
    QPixmap drawn = platform::LoadIconResource(iconId_, size.width(), size.height());
    if (!drawn.isNull()) drawn_.push_back(drawn);
    return drawn;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap image = pixmap(rect.size(), mode, state);
    if (!image.isNull()) painter->drawPixmap(rect, image);
  }

  QIconEngine* clone() const override { return new ResourceIconEngine(iconId_); }

  bool isNull() override { return pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).isNull(); }

 private:
  int iconId_;
  std::vector<QPixmap> drawn_;
};

}  // namespace

QIcon ResourceIcon(int iconId) { return QIcon(new ResourceIconEngine(iconId)); }

void InstallResourceIcons() {
  LinkIconResources();
  platform::SetIconLoader(&ResourceIcon);
}

}  // namespace mx
