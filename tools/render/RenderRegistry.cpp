/*
 * Gathers the picture tables into one list and runs each picture's pages from opening to teardown.
 */
#include "RenderRegistry.h"

#include <QCoreApplication>

#include <algorithm>

namespace mx::render {
namespace {

std::vector<RenderEntry>& Entries() {
  // Built on first call, so tables in other files can register during static initialization in
  // whatever order it runs.
  static std::vector<RenderEntry> entries;
  return entries;
}

}  // namespace

RenderContext::~RenderContext() {
  // Pages close before kept_ is emptied, since opened_ holds plain pointers that may point into
  // it.
  for (auto it = opened_.rbegin(); it != opened_.rend(); ++it) (*it)->Close();
  while (!kept_.empty()) kept_.pop_back();
}

void RenderContext::Open(platform::Page& page) {
  page.Open();
  opened_.push_back(&page);
  Pump();
}

void RenderContext::Pump() {
  // Handling one event may post another, hence several rounds.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

RenderTable::RenderTable(std::span<const RenderEntry> entries) {
  Entries().insert(Entries().end(), entries.begin(), entries.end());
}

std::vector<RenderEntry> RegisteredScreens() {
  std::vector<RenderEntry> entries = Entries();
  std::sort(entries.begin(), entries.end(), [](const RenderEntry& a, const RenderEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace mx::render
