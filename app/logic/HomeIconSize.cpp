#include "app/logic/HomeIconSize.h"

#include "platform/core/Scaling.h"

namespace mx {
namespace {

struct IconSizeRow {
  int dpi;
  int size;
};

constexpr IconSizeRow kIconSizes[] = {{96, 24}, {128, 32}, {131, 32}, {192, 48}};

}  // namespace

int HomeIconSize(int dpiX) {
  for (const IconSizeRow& row : kIconSizes) {
    if (row.dpi == dpiX) return row.size;
  }
  return platform::ScaleBy(24, dpiX);
}

}  // namespace mx
