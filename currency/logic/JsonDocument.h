#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mx::currency {

// A JSON text (RFC 8259) read strictly: well-formed UTF-8, no control character in a string,
// escapes and surrogate pairs checked, numbers in the grammar's form, nothing after the value
// but white space (a UTF-8 byte-order mark before it is skipped), at most 64 levels deep.
// Values are kept flat, in text order, as spans of the text, which the document reads where it
// lies instead of keeping a copy; a string is decoded only when it is asked for and holds an
// escape.
class JsonDocument {
 public:
  enum class Kind : std::uint8_t { Null, False, True, Number, String, Array, Object };

 private:
  struct Node {
    Kind kind;
    bool escaped;          // a string with at least one escape
    std::uint32_t begin;   // a string's characters between its quotes; a number's text
    std::uint32_t end;
    std::uint32_t next;    // the node after this value and everything in it
    std::uint32_t count;   // members of an object (a name node and a value node each), items of an array
  };

 public:
  // A value of the document; valid while the document and its text live.
  class Value {
   public:
    Kind kind() const { return node().kind; }
    bool Is(Kind k) const { return kind() == k; }
    // The text of a string (decoded into scratch when it has escapes), or of a number as
    // written; empty for other kinds.
    std::string_view Text(std::string& scratch) const;
    // The member of an object with this name (the last one when a name repeats).
    std::optional<Value> Member(std::string_view name) const;
    // Calls take(name, value) for each member of an object, or take(value) for each item of an
    // array, in text order.
    template <class Take>
    void ForEachMember(Take take) const;
    template <class Take>
    void ForEachItem(Take take) const;

   private:
    friend class JsonDocument;
    Value(const JsonDocument& document, std::uint32_t index) : document_(&document), index_(index) {}
    const Node& node() const { return document_->nodes_[index_]; }
    const JsonDocument* document_;
    std::uint32_t index_;
  };

  // Nothing when text is not one well-formed JSON value. The document reads text while it lives.
  static std::optional<JsonDocument> Parse(std::string_view text);
  // A string that ends with the call would leave the document reading freed memory.
  template <class Text>
    requires std::is_same_v<Text, std::string>
  static std::optional<JsonDocument> Parse(Text&& text) = delete;

  Value Root() const { return Value(*this, 0); }

 private:
  class Parser;

  std::string_view text_;
  std::vector<Node> nodes_;
};

template <class Take>
void JsonDocument::Value::ForEachMember(Take take) const {
  if (kind() != Kind::Object) return;
  std::uint32_t at = index_ + 1;
  std::string scratch;
  for (std::uint32_t i = 0; i < node().count; ++i) {
    const Value name(*document_, at);
    const Value value(*document_, at + 1);
    take(name.Text(scratch), value);
    at = value.node().next;
  }
}

template <class Take>
void JsonDocument::Value::ForEachItem(Take take) const {
  if (kind() != Kind::Array) return;
  std::uint32_t at = index_ + 1;
  for (std::uint32_t i = 0; i < node().count; ++i) {
    const Value item(*document_, at);
    take(item);
    at = item.node().next;
  }
}

}  // namespace mx::currency
