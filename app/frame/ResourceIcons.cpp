#include "app/frame/ResourceIcons.h"

#include "platform/qt/Controls.h"
#include "platform/qt/IconResources.h"

#include <QIconEngine>
#include <QPainter>

// The icons are compiled in as resources of their own, the SVGs and the sizes the build drew;
// naming their initialisers keeps them in every program that links the screens.
static void LinkIconResources() {
  Q_INIT_RESOURCE(mx_icons);
  Q_INIT_RESOURCE(mx_drawn_icons);
}

namespace mx {
namespace {

// Draws through the icon resources, which render each size once and keep it.
class ResourceIconEngine : public QIconEngine {
 public:
  explicit ResourceIconEngine(int iconId) : iconId_(iconId) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    return platform::LoadIconResource(iconId_, size.width(), size.height());
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap image = pixmap(rect.size(), mode, state);
    if (!image.isNull()) painter->drawPixmap(rect, image);
  }

  QIconEngine* clone() const override { return new ResourceIconEngine(iconId_); }

  // The window icon is asked this before anything shows it: no SVG is drawn to answer.
  bool isNull() override { return !platform::HasIconResource(iconId_); }

 private:
  int iconId_;
};

}  // namespace

QIcon ResourceIcon(int iconId) { return QIcon(new ResourceIconEngine(iconId)); }

void InstallResourceIcons() {
  LinkIconResources();
  platform::SetIconLoader(&ResourceIcon);
}

}  // namespace mx
