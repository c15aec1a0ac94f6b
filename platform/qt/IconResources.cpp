#include "platform/qt/IconResources.h"

#include "platform/qt/SvgIconSet.h"

#include <QString>

namespace mx::platform {

QPixmap LoadIconResource(int id, int width, int height) {
  return RenderSvgIcon(QStringLiteral(":/mx/icons/%1").arg(id), width, height);
}

}  // namespace mx::platform
