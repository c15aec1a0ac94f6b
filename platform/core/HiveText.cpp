#include "platform/core/HiveText.h"

#include "platform/core/Utf8.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace mx::platform {
namespace {

// Text values hold the UTF-16 units as the program keeps them in memory; the file form is
// UTF-16LE.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t kHexLineWidth = 76;

std::string_view RootName(Hive hive) {
  return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

std::string_view ShortRootName(Hive hive) { return hive == Hive::CurrentUser ? "HKCU" : "HKLM"; }

std::string Quoted(std::u16string_view text) {
  std::string out = "\"";
  const std::string utf8 = Utf16ToUtf8(text).value_or(std::string());
  for (const char c : utf8) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// The text a plain "..." form stands for, when the bytes are exactly one terminated text.
std::optional<std::u16string> PlainText(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 2 || bytes.size() % 2 != 0) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 0; i + 2 < bytes.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    text += c;
  }
  if (bytes[bytes.size() - 2] != 0 || bytes.back() != 0 || !Utf16ToUtf8(text)) return std::nullopt;
  return text;
}

// Counts what would be appended: the size of a hive's text without making it.
class TextLength {
 public:
  std::size_t size() const { return length_; }
  TextLength& operator+=(std::string_view text) {
    length_ += text.size();
    return *this;
  }
  TextLength& operator+=(char) {
    ++length_;
    return *this;
  }
  void append(const char*, std::size_t count) { length_ += count; }

 private:
  std::size_t length_ = 0;
};

template <class Out>
void AppendHex(Out& out, std::size_t lineStart, const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::size_t column = out.size() - lineStart;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) {
      out += ',';
      ++column;
      if (column + 3 > kHexLineWidth) {
        out += "\\\n  ";
        column = 2;
      }
    }
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0x0F];
    column += 2;
  }
}

template <class Out>
void AppendValue(Out& out, const RegValue& value) {
  const std::size_t lineStart = out.size();
  out += value.name.empty() ? std::string("@") : Quoted(value.name);
  out += '=';
  const auto type = static_cast<std::uint32_t>(value.type);
  if (const std::optional<std::u16string> plain = value.type == ValueType::Text ? PlainText(value.bytes) : std::nullopt) {
    out += Quoted(*plain);
  } else if (value.type == ValueType::Dword && value.bytes.size() == 4) {
    const std::uint32_t number = value.bytes[0] | (value.bytes[1] << 8) | (value.bytes[2] << 16) |
                                 (std::uint32_t{value.bytes[3]} << 24);
    char digits[9];
    for (int i = 7; i >= 0; --i) digits[7 - i] = "0123456789abcdef"[(number >> (4 * i)) & 0x0F];
    digits[8] = '\0';
    out += "dword:";
    out += digits;
  } else {
    if (value.type == ValueType::Binary) {
      out += "hex:";
    } else {
      char tag[16];
      int length = 0;
      for (int shift = 28; shift >= 0; shift -= 4) {
        const std::uint32_t digit = (type >> shift) & 0x0F;
        if (digit != 0 || length > 0 || shift == 0) tag[length++] = "0123456789abcdef"[digit];
      }
      out += "hex(";
      out.append(tag, length);
      out += "):";
    }
    AppendHex(out, lineStart, value.bytes);
  }
  out += '\n';
}

// A key's line and its values; false as soon as the text passes limit.
template <class Out>
bool AppendKey(Out& out, std::string_view path, const RegKeyNode& key, std::size_t limit) {
  out += "\n[";
  out += path;
  out += "]\n";
  if (out.size() > limit) return false;
  for (const auto& [folded, value] : key.values) {
    AppendValue(out, value);
    if (out.size() > limit) return false;
  }
  return true;
}

// Every key below the root, each before the keys below it, in the order of their folded names;
// false as soon as the text passes limit. A key that holds no value and has keys below it gets no
// line: the lines of the keys below make it again, so the text grows with the tree and not with
// its depth times its paths. The path grows and shrinks in one string, and the walk keeps its
// own stack of levels: a hand-made hive as deep as the registry allows never nests a call per
// level.
template <class Out>
bool AppendKeysBelow(Out& out, const RegKeyNode& root, std::string path, std::size_t limit) {
  struct Level {
    const RegKeyNode* node;
    std::map<std::u16string, std::unique_ptr<RegKeyNode>>::const_iterator next;
    std::size_t pathLength;
  };
  std::vector<Level> levels{{&root, root.children.begin(), path.size()}};
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == level.node->children.end()) {
      levels.pop_back();
      continue;
    }
    const RegKeyNode& key = *level.next->second;
    ++level.next;
    path.resize(level.pathLength);
    path += '\\';
    path += *Utf16ToUtf8(key.name);
    if ((!key.values.empty() || key.children.empty()) && !AppendKey(out, path, key, limit)) return false;
    levels.push_back({&key, key.children.begin(), path.size()});
  }
  return true;
}

// The whole text of a hive; false as soon as it passes limit.
template <class Out>
bool AppendHive(Out& out, const RegistryTree& tree, Hive hive, std::size_t limit) {
  out += "REGEDIT4\n";
  const RegKeyNode& root = tree.Root();
  const std::string rootName(RootName(hive));
  if (!root.values.empty() && !AppendKey(out, rootName, root, limit)) return false;
  return AppendKeysBelow(out, root, rootName, limit);
}

// Whether the tree is written as a hive file may be.
bool FitsHiveFile(const RegistryTree& tree, Hive hive) {
  TextLength length;
  return AppendHive(length, tree, hive, kMaxHiveFileSize);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c != prefix[i]) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::uint32_t> HexNumber(std::string_view s) {
  if (s.empty() || s.size() > 8) return std::nullopt;
  std::uint32_t n = 0;
  for (const char c : s) {
    const int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    n = (n << 4) | static_cast<std::uint32_t>(d);
  }
  return n;
}

// A "..." text at the start of s; s is left after the closing quote.
std::optional<std::u16string> TakeQuoted(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string raw;
  std::size_t i = 1;
  for (;; ++i) {
    if (i >= s.size()) return std::nullopt;
    if (s[i] == '"') break;
    if (s[i] == '\\') {
      if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
      ++i;
    }
    raw += s[i];
  }
  s.remove_prefix(i + 1);
  return Utf8ToUtf16(raw);
}

std::optional<std::vector<std::uint8_t>> HexBytes(std::string_view s) {
  std::vector<std::uint8_t> bytes;
  s = Trim(s);
  if (s.empty()) return bytes;
  while (true) {
    const std::size_t comma = s.find(',');
    const std::string_view item = Trim(s.substr(0, comma));
    if (item.empty() || item.size() > 2) return std::nullopt;
    const auto n = HexNumber(item);
    if (!n) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*n));
    if (comma == std::string_view::npos) return bytes;
    s.remove_prefix(comma + 1);
  }
}

class HiveParser {
 public:
  HiveParser(std::string_view text, Hive hive, bool salvage = false)
      : text_(text), hive_(hive), salvage_(salvage) {}

  std::optional<RegistryTree> Parse() {
    std::optional<RegistryTree> whole = ParseLines();
    if (whole || !salvage_ || !header_) return whole;
    return std::move(tree_);
  }

 private:
  std::optional<RegistryTree> ParseLines() {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
    bool header = false;
    std::string_view line;
    while (NextLine(line)) {
      if (line.empty()) continue;
      if (!header) {
        if (line != "REGEDIT4") return std::nullopt;
        header = header_ = true;
      } else if (line.front() == ';') {
        continue;
      } else if (line.front() == '[') {
        if (!KeyLine(line)) return std::nullopt;
      } else if (line.front() == '"' || line.front() == '@') {
        if (!ValueLine(line)) return std::nullopt;
      } else {
        return std::nullopt;
      }
    }
    if (!header) return std::nullopt;
    return std::move(tree_);
  }

  bool NextLine(std::string_view& line) {
    if (text_.empty()) return false;
    const std::size_t end = text_.find('\n');
    line = Trim(text_.substr(0, end));
    text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
    return true;
  }

  bool KeyLine(std::string_view line) {
    if (line.size() < 2 || line.back() != ']') return false;
    const auto path = Utf8ToUtf16(line.substr(1, line.size() - 2));
    if (!path) return false;
    const std::size_t slash = path->find(u'\\');
    const std::u16string root = FoldName(path->substr(0, slash));
    if (root != FoldName(*Utf8ToUtf16(RootName(hive_))) &&
        root != FoldName(*Utf8ToUtf16(ShortRootName(hive_))))
      return false;
    const auto names =
        SplitKeyPath(slash == std::u16string::npos ? std::u16string_view() : std::u16string_view(*path).substr(slash + 1));
    if (!names || (slash != std::u16string::npos && names->empty())) return false;
    key_ = &tree_.Create(*names);
    return true;
  }

  bool ValueLine(std::string_view line) {
    if (!key_) return false;
    std::u16string name;
    if (line.front() == '@') {
      line.remove_prefix(1);
    } else {
      auto quoted = TakeQuoted(line);
      if (!quoted || !IsStorableValueName(*quoted)) return false;
      name = std::move(*quoted);
    }
    line = Trim(line);
    if (line.empty() || line.front() != '=') return false;
    line = Trim(line.substr(1));

    RegValue value{name, ValueType::Binary, {}};
    if (!line.empty() && line.front() == '"') {
      const auto text = TakeQuoted(line);
      if (!text || !Trim(line).empty()) return false;
      value.type = ValueType::Text;
      for (const char16_t c : *text) {
        value.bytes.push_back(static_cast<std::uint8_t>(c & 0xFF));
        value.bytes.push_back(static_cast<std::uint8_t>(c >> 8));
      }
      value.bytes.insert(value.bytes.end(), {0, 0});
    } else if (StartsWithNoCase(line, "dword:")) {
      const auto n = HexNumber(line.substr(6));
      if (!n) return false;
      value.type = ValueType::Dword;
      for (int shift = 0; shift < 32; shift += 8) value.bytes.push_back(static_cast<std::uint8_t>(*n >> shift));
    } else if (StartsWithNoCase(line, "hex")) {
      line.remove_prefix(3);
      value.type = ValueType::Binary;
      if (!line.empty() && line.front() == '(') {
        const std::size_t close = line.find(')');
        if (close == std::string_view::npos) return false;
        const auto type = HexNumber(line.substr(1, close - 1));
        if (!type) return false;
        value.type = static_cast<ValueType>(*type);
        line.remove_prefix(close + 1);
      }
      if (line.empty() || line.front() != ':') return false;
      std::string list(line.substr(1));
      while (!list.empty() && list.back() == '\\') {
        list.pop_back();
        std::string_view next;
        if (!NextLine(next)) return false;
        list += next;
      }
      auto bytes = HexBytes(list);
      if (!bytes) return false;
      value.bytes = std::move(*bytes);
    } else {
      return false;
    }
    key_->values[FoldName(value.name)] = std::move(value);
    return true;
  }

  std::string_view text_;
  Hive hive_;
  bool salvage_;
  bool header_ = false;
  RegistryTree tree_;
  RegKeyNode* key_ = nullptr;
};

}  // namespace

std::optional<std::string> HiveText(const RegistryTree& tree, Hive hive) {
  std::string out;
  if (!AppendHive(out, tree, hive, kMaxHiveFileSize)) return std::nullopt;
  return out;
}

std::optional<RegistryTree> ParseHiveText(std::string_view text, Hive hive) {
  if (text.size() > kMaxHiveFileSize) return std::nullopt;
  std::optional<RegistryTree> tree = HiveParser(text, hive).Parse();
  if (tree && !FitsHiveFile(*tree, hive)) return std::nullopt;
  return tree;
}

std::optional<RegistryTree> SalvageHiveText(std::string_view text, Hive hive) {
  if (text.size() > kMaxHiveFileSize) return std::nullopt;
  std::optional<RegistryTree> tree = HiveParser(text, hive, true).Parse();
  if (!tree || FitsHiveFile(*tree, hive)) return tree;
  // Written too large: the longest run of whole lines whose hive fits, found by halving between
  // a run that fits and one that does not.
  std::optional<RegistryTree> kept;
  std::size_t fits = 0;
  std::size_t tooLarge = text.size();
  while (true) {
    const std::size_t middle = fits + (tooLarge - fits) / 2;
    const std::size_t after = text.find('\n', middle);
    std::size_t end = after == std::string_view::npos ? tooLarge : after + 1;
    if (end >= tooLarge) {
      const std::size_t before = middle > fits ? text.rfind('\n', middle - 1) : std::string_view::npos;
      end = before == std::string_view::npos ? 0 : before + 1;
      if (end <= fits) break;
    }
    std::optional<RegistryTree> run = HiveParser(text.substr(0, end), hive, true).Parse();
    if (run && FitsHiveFile(*run, hive)) {
      fits = end;
      kept = std::move(run);
    } else {
      tooLarge = end;
    }
  }
  return kept;
}

}  // namespace mx::platform
