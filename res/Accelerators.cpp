#include "res/ResourceIds.h"
#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {
namespace {

constexpr Accelerator kFrameAccelerators[] = {
    {u'Q', kCtrl, kCommandExit},
    {u'R', kCtrl, kCommandTurn},
    // Ctrl+plus: the key beside the Backspace (with or without Shift) and the numeric keypad's.
    {u'+', kCtrl, kCommandZoomIn},
    {u'+', kCtrl | kShift, kCommandZoomIn},
    {u'=', kCtrl, kCommandZoomIn},
    {u'-', kCtrl, kCommandZoomOut},
};

constexpr AcceleratorTable kAcceleratorTables[] = {
    {128, kFrameAccelerators},
};
static_assert(detail::SortedById<AcceleratorTable>(kAcceleratorTables));

}  // namespace

const AcceleratorTable* FindAccelerators(int id) {
  return detail::FindById<AcceleratorTable>(kAcceleratorTables, id);
}

}  // namespace mx::res
