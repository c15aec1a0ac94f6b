#include "app/frame/ResourceIcons.h"

#include "platform/qt/Controls.h"
#include "platform/qt/IconResources.h"

#include <QIconEngine>
#include <QPainter>

namespace mx {
namespace {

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

  bool isNull() override { return platform::LoadIconResource(iconId_, 16, 16).isNull(); }

 private:
  int iconId_;
};

}  // namespace

QIcon ResourceIcon(int iconId) { return QIcon(new ResourceIconEngine(iconId)); }

void InstallResourceIcons() { platform::SetIconLoader(&ResourceIcon); }

}  // namespace mx
