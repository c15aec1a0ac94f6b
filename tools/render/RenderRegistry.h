#pragma once

// The screens the render tool draws. Each file of pictures (a subsystem's render/ folder, or
// tools/render/ for the shell's own) holds one table of entries, named with the folder's
// prefix, and registers it at namespace scope:
//
//   void RenderHome(render::RenderContext& context) {
//     auto& home = context.Make<HomeScreen>();
//     context.Open(home);
//   }
//   constexpr render::RenderEntry kScreens[] = {{"app-home", &RenderHome}};
//   const render::RenderTable kTable(kScreens);
//
// An entry builds its screen, opens it (and whatever it opens over it) on the device screen
// without running a loop, and may then tap or select; the tool takes the picture, closes the
// pages and destroys what the entry made, last made first.

#include "platform/qt/Device.h"
#include "platform/qt/Page.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace mx::render {

class RenderContext {
 public:
  explicit RenderContext(platform::Device& device) : device_(device) {}
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  // Makes an object that lives until the picture is taken.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    T& made = *object;
    kept_.push_back(std::move(object));
    return made;
  }
  // Shows the page on top of the device screen as a modal run shows it.
  void Open(platform::Page& page);
  // The pages opened, first opened first.
  const std::vector<platform::Page*>& Opened() const { return opened_; }
  platform::Device& device() { return device_; }
  // Delivers what the screens posted.
  void Pump();

 private:
  platform::Device& device_;
  std::vector<platform::Page*> opened_;
  std::vector<std::shared_ptr<void>> kept_;
};

using RenderFunction = void (*)(RenderContext&);

struct RenderEntry {
  std::string_view name;
  RenderFunction build;
};

class RenderTable {
 public:
  explicit RenderTable(std::span<const RenderEntry> entries);
};

// Every registered entry, in the order of their names.
std::vector<RenderEntry> RegisteredScreens();

}  // namespace mx::render
