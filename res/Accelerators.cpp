#include "res/ResourceTypes.h"
#include "res/TableLookup.h"

namespace mx::res {
namespace {

constexpr Accelerator kFrameAccelerators[] = {
    {u'Q', kCtrl, 57665},  // exit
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
