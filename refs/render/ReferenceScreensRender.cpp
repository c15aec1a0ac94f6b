// The reference screens with the data delivered with the program, and the pages they open.

#include "RenderRegistry.h"
#include "StagedData.h"

#include "refs/ui/DialingCodesScreen.h"
#include "refs/ui/FindCodeDialog.h"

namespace mx::render {
namespace {

template <class Screen>
void RenderScreen(RenderContext& context) {
  context.Make<StagedData>();
  context.Open(context.Make<Screen>());
}

// Find over the dialing codes, with the code typed.
void RenderFindCode(RenderContext& context) {
  context.Make<StagedData>();
  context.Open(context.Make<refs::DialingCodesScreen>());
  auto& dialog = context.Make<refs::FindCodeDialog>(44);
  context.Open(dialog);
}

constexpr RenderEntry kScreens[] = {
    {"refs-dialing-codes", &RenderScreen<refs::DialingCodesScreen>},
    {"refs-find-code", &RenderFindCode},
};
const RenderTable kTable(kScreens);

}  // namespace
}  // namespace mx::render
