/*
 * Holds a hive as a tree of nodes keyed by folded names, together with the checks a name must pass
 * before it gets there. SplitKeyPath turns a path into checked names; Find, Create and Remove then
 * walk down from the root and check nothing themselves, so they rely on paths that were accepted
 * first. ApplyChange replays a recorded change through the same calls, so it works alike on the
 * live tree and on one re-read later.
 */
#include "platform/core/RegistryTree.h"

namespace mx::platform {
namespace {

constexpr std::size_t kMaxKeyNameLength = 255;
constexpr std::size_t kMaxValueNameLength = 16383;

// Upper to lower case for the alphabets a name on this system is written in: Latin (ASCII and
// Latin-1), Greek and Cyrillic.
char16_t FoldChar(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 0x20;
  // Lower case lies 0x20 above upper case in these ranges. 0xD7 is the multiplication sign and
  // 0x3A2 is unassigned, so both stay as they are.
  if ((c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) || (c >= 0x0391 && c <= 0x03AB && c != 0x03A2) ||
      (c >= 0x0410 && c <= 0x042F))
    return c + 0x20;
  // This Cyrillic row is 0x50 away from its lower case: 0x0401 becomes 0x0451.
  if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
  return c;
}

// No control characters (a hive file holds one name per line) and only whole surrogate pairs.
bool IsStorableName(std::u16string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c < 0x20 || c == 0x7F) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= name.size() || name[i + 1] < 0xDC00 || name[i + 1] > 0xDFFF) return false;
      // Steps over the low half, which would otherwise be refused as a lone one on the next round.
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::u16string FoldName(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& c : folded) c = FoldChar(c);
  return folded;
}

std::optional<KeyPath> SplitKeyPath(std::u16string_view path) {
  KeyPath names;
  if (path.empty()) return names;
  std::size_t start = 0;
  while (true) {
    // Tested before a name is added, so 512 names pass and a 513th is refused.
    if (names.size() == kMaxKeyDepth) return std::nullopt;
    const std::size_t end = path.find(u'\\', start);
    const std::u16string_view name =
        path.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
    // The empty test also refuses a leading, doubled or trailing backslash: after "A\" the search
    // starts at the end and finds an empty name.
    if (name.empty() || name.size() > kMaxKeyNameLength || !IsStorableName(name)) return std::nullopt;
    names.emplace_back(name);
    if (end == std::u16string_view::npos) return names;
    start = end + 1;
  }
}

bool IsStorableValueName(std::u16string_view name) {
  return name.size() <= kMaxValueNameLength && IsStorableName(name);
}

// Each node gives its children to the list before it is freed, so its own destructor finds none
// and the call depth stays constant.
RegKeyNode::~RegKeyNode() {
  std::vector<std::unique_ptr<RegKeyNode>> below;
  const auto takeChildren = [&below](RegKeyNode& node) {
    for (auto& [folded, child] : node.children) below.push_back(std::move(child));
    node.children.clear();
  };
  takeChildren(*this);
  while (!below.empty()) {
    std::unique_ptr<RegKeyNode> node = std::move(below.back());
    below.pop_back();
    takeChildren(*node);
  }
}

RegKeyNode* RegistryTree::Find(const KeyPath& path) {
  RegKeyNode* node = &root_;
  for (const std::u16string& name : path) {
    const auto it = node->children.find(FoldName(name));
    if (it == node->children.end()) return nullptr;
    node = it->second.get();
  }
  return node;
}

RegKeyNode& RegistryTree::Create(const KeyPath& path) {
  RegKeyNode* node = &root_;
  for (const std::u16string& name : path) {
    // A missing name gets an empty slot here, filled just below. A key that exists keeps the
    // spelling it was made with.
    auto& child = node->children[FoldName(name)];
    if (!child) {
      child = std::make_unique<RegKeyNode>();
      child->name = name;
    }
    node = child.get();
  }
  return *node;
}

bool RegistryTree::Remove(const KeyPath& path) {
  if (path.empty()) return false;
  RegKeyNode* parent = Find(KeyPath(path.begin(), path.end() - 1));
  return parent && parent->children.erase(FoldName(path.back())) > 0;
}

void ApplyChange(RegistryTree& tree, const RegChange& change) {
  switch (change.kind) {
    case RegChange::Kind::CreateKey:
      tree.Create(change.path);
      break;
    case RegChange::Kind::SetValue: {
      // Create also makes a missing key, so replaying a value on a re-read hive brings its key
      // back.
      auto& values = tree.Create(change.path).values;
      // An existing value keeps the spelling of its name.
      RegValue& value = values.try_emplace(FoldName(change.name), RegValue{change.name, change.type, {}}).first->second;
      value.type = change.type;
      value.bytes = change.bytes;
      break;
    }
    case RegChange::Kind::DeleteValue:
      if (RegKeyNode* node = tree.Find(change.path)) node->values.erase(FoldName(change.name));
      break;
    case RegChange::Kind::DeleteKey:
      tree.Remove(change.path);
      break;
  }
}

}  // namespace mx::platform
