#pragma once

#include "platform/core/Registry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mx::platform {

// Key and value names compare without regard to case: every lookup goes through this fold.
std::u16string FoldName(std::u16string_view name);

// The deepest key below a hive's root, as the system's registry allows: 512 levels. A path
// deeper than that names no key, and a hive file holding one is not well formed.
inline constexpr std::size_t kMaxKeyDepth = 512;

// The names of a key path ("Software\Mensurix" gives two); the empty path is the hive's root.
// Nothing when a name is empty, too long or holds a control character or a broken surrogate,
// or when the path is deeper than kMaxKeyDepth.
using KeyPath = std::vector<std::u16string>;
std::optional<KeyPath> SplitKeyPath(std::u16string_view path);
// A value name the hive file can hold (the empty name is the key's default value).
bool IsStorableValueName(std::u16string_view name);

struct RegValue {
  std::u16string name;
  ValueType type = ValueType::Binary;
  std::vector<std::uint8_t> bytes;
};

struct RegKeyNode {
  RegKeyNode() = default;
  RegKeyNode(RegKeyNode&&) = default;
  RegKeyNode& operator=(RegKeyNode&&) = default;
  // Frees the keys below one by one, never one nested call per level.
  ~RegKeyNode();

  std::u16string name;
  std::map<std::u16string, RegValue> values;                       // by folded name
  std::map<std::u16string, std::unique_ptr<RegKeyNode>> children;  // by folded name
};

// One hive held in memory.
class RegistryTree {
 public:
  RegKeyNode& Root() { return root_; }
  const RegKeyNode& Root() const { return root_; }
  RegKeyNode* Find(const KeyPath& path);
  RegKeyNode& Create(const KeyPath& path);
  // Removes a key with everything below it; the root cannot be removed.
  bool Remove(const KeyPath& path);

 private:
  RegKeyNode root_;
};

// One change made through an open key, kept so it can be applied again to a hive re-read from
// its file.
struct RegChange {
  enum class Kind { CreateKey, SetValue, DeleteValue, DeleteKey };
  Kind kind = Kind::CreateKey;
  KeyPath path;
  std::u16string name;
  ValueType type = ValueType::Binary;
  std::vector<std::uint8_t> bytes;
};

void ApplyChange(RegistryTree& tree, const RegChange& change);

}  // namespace mx::platform
