#include "currency/logic/JsonDocument.h"

#include "platform/core/Utf8.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mx::currency {
namespace {

constexpr int kMostDepth = 64;

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The bytes that end a plain run of a string: the quote, the backslash, control characters and
// the bytes of multibyte sequences.
constexpr auto kStringStops = [] {
  std::array<bool, 256> stops{};
  for (int c = 0; c < 256; ++c) stops[c] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
  return stops;
}();
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits at p (which has at least four bytes), or -1.
int HexUnit(const char* p) {
  int unit = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = HexValue(p[i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

}  // namespace

class JsonDocument::Parser {
 public:
  Parser(std::string_view text, std::vector<Node>& nodes)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), nodes_(nodes) {}

  bool Document() {
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    SkipSpace();
    if (!ParseValue(0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  [[gnu::always_inline]] void SkipSpace() {
    while (p_ != end_ && IsJsonSpace(*p_)) {
      ++p_;
      // Indented text has long runs of blanks: eight at a time.
      std::uint64_t eight;
      while (end_ - p_ >= 8 && (std::memcpy(&eight, p_, 8), eight == 0x2020202020202020u)) p_ += 8;
    }
  }

  std::uint32_t Offset(const char* at) const { return static_cast<std::uint32_t>(at - begin_); }

  [[gnu::always_inline]] std::uint32_t Add(Kind kind, const char* from, const char* to) {
    nodes_.push_back({kind, false, Offset(from), Offset(to), 0, 0});
    const auto index = static_cast<std::uint32_t>(nodes_.size() - 1);
    nodes_[index].next = index + 1;
    return index;
  }

  bool ParseValue(int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return ParseContainer(depth, Kind::Object, '}');
      case '[': return ParseContainer(depth, Kind::Array, ']');
      case '"': return ParseString();
      case 't': return ParseLiteral("true", Kind::True);
      case 'f': return ParseLiteral("false", Kind::False);
      case 'n': return ParseLiteral("null", Kind::Null);
      default: return ParseNumber();
    }
  }

  // The two loops that read nearly every byte start on a cache line of their own, so their speed
  // does not change with where the link places the code before them.
  [[gnu::aligned(64)]] bool ParseContainer(int depth, Kind kind, char close) {
    if (depth >= kMostDepth) return false;
    const std::uint32_t self = Add(kind, p_, p_);
    ++p_;
    SkipSpace();
    std::uint32_t count = 0;
    if (p_ != end_ && *p_ == close) {
      ++p_;
    } else {
      while (true) {
        SkipSpace();
        if (kind == Kind::Object) {
          if (p_ == end_ || *p_ != '"' || !ParseString()) return false;
          SkipSpace();
          if (p_ == end_ || *p_ != ':') return false;
          ++p_;
          SkipSpace();
        }
        if (!ParseValue(depth + 1)) return false;
        ++count;
        SkipSpace();
        if (p_ == end_) return false;
        if (*p_ == ',') {
          ++p_;
          continue;
        }
        if (*p_ != close) return false;
        ++p_;
        break;
      }
    }
    nodes_[self].count = count;
    nodes_[self].next = static_cast<std::uint32_t>(nodes_.size());
    nodes_[self].end = Offset(p_);
    return true;
  }

  bool ParseLiteral(const char* word, Kind kind) {
    const std::size_t length = std::strlen(word);
    if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0) return false;
    Add(kind, p_, p_ + length);
    p_ += length;
    return true;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool ParseNumber() {
    const char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    Add(Kind::Number, start, p_);
    return true;
  }

  // One well-formed UTF-8 sequence of two to four bytes at p_ (no overlong form, no surrogate,
  // nothing above U+10FFFF).
  bool SkipMultibyte() {
    const auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    const auto continuation = [&](std::ptrdiff_t i) { return i < end_ - p_ && (byte(i) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead >= 0xC2 && lead <= 0xDF) {
      if (!continuation(1)) return false;
      p_ += 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      if (!continuation(1) || !continuation(2)) return false;
      if (lead == 0xE0 && byte(1) < 0xA0) return false;   // overlong
      if (lead == 0xED && byte(1) >= 0xA0) return false;  // a surrogate
      p_ += 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      if (!continuation(1) || !continuation(2) || !continuation(3)) return false;
      if (lead == 0xF0 && byte(1) < 0x90) return false;   // overlong
      if (lead == 0xF4 && byte(1) >= 0x90) return false;  // above U+10FFFF
      p_ += 4;
    } else {
      return false;
    }
    return true;
  }

  [[gnu::aligned(64)]] bool ParseString() {
    ++p_;  // the opening quote
    const std::uint32_t self = Add(Kind::String, p_, p_);
    while (true) {
#if defined(__SSE2__)
      // Sixteen bytes at a time while none of them ends the plain run: as signed bytes, those
      // below the space are the control characters and every byte from 0x80 on.
      while (end_ - p_ >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_));
        const __m128i stops = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\'))),
            _mm_cmplt_epi8(chunk, _mm_set1_epi8(0x20)));
        if (const auto found = static_cast<unsigned>(_mm_movemask_epi8(stops))) {
          p_ += std::countr_zero(found);
          break;
        }
        p_ += 16;
      }
#endif
      while (p_ != end_ && !kStringStops[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!SkipMultibyte()) return false;
        continue;
      }
      nodes_[self].escaped = true;
      if (end_ - p_ < 2) return false;
      const char escape = p_[1];
      if (escape != 'u') {
        if (!std::strchr("\"\\/bfnrt", escape) || escape == '\0') return false;
        p_ += 2;
        continue;
      }
      if (end_ - p_ < 6) return false;
      const int unit = HexUnit(p_ + 2);
      if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return false;  // a low surrogate alone
      p_ += 6;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (end_ - p_ < 6 || p_[0] != '\\' || p_[1] != 'u') return false;
        const int low = HexUnit(p_ + 2);
        if (low < 0xDC00 || low > 0xDFFF) return false;
        p_ += 6;
      }
    }
    nodes_[self].end = Offset(p_);
    ++p_;  // the closing quote
    return true;
  }

  const char* begin_;
  const char* p_;
  const char* end_;
  std::vector<Node>& nodes_;
};

std::optional<JsonDocument> JsonDocument::Parse(std::string_view text) {
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  JsonDocument document;
  document.text_ = text;
  document.nodes_.reserve(document.text_.size() / 6 + 1);
  if (!Parser(document.text_, document.nodes_).Document()) return std::nullopt;
  return document;
}

std::string_view JsonDocument::Value::Text(std::string& scratch) const {
  const Node& n = node();
  if (n.kind != Kind::String && n.kind != Kind::Number) return {};
  const std::string_view raw(document_->text_.data() + n.begin, n.end - n.begin);
  if (!n.escaped) return raw;
  // The parser checked every escape: decode without checking again.
  scratch.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      scratch += raw[i];
      continue;
    }
    const char escape = raw[++i];
    switch (escape) {
      case 'b': scratch += '\b'; break;
      case 'f': scratch += '\f'; break;
      case 'n': scratch += '\n'; break;
      case 'r': scratch += '\r'; break;
      case 't': scratch += '\t'; break;
      case 'u': {
        std::uint32_t c = static_cast<std::uint32_t>(HexUnit(raw.data() + i + 1));
        i += 4;
        if (c >= 0xD800 && c <= 0xDBFF) {
          const auto low = static_cast<std::uint32_t>(HexUnit(raw.data() + i + 3));
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
          i += 6;
        }
        platform::AppendUtf8(scratch, c);
        break;
      }
      default: scratch += escape; break;  // " \ /
    }
  }
  return scratch;
}

std::optional<JsonDocument::Value> JsonDocument::Value::Member(std::string_view name) const {
  std::optional<Value> found;
  ForEachMember([&](std::string_view memberName, const Value& value) {
    if (memberName == name) found = value;
  });
  return found;
}

}  // namespace mx::currency
