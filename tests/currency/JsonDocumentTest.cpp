#include "currency/logic/JsonDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mx::currency {
namespace {

using Kind = JsonDocument::Kind;

TEST(JsonDocument, ReadsValuesMembersAndItemsInTextOrder) {
  const std::optional<JsonDocument> document = JsonDocument::Parse(
      "\xEF\xBB\xBF {\"a\": [1, -0.5e+3, true, false, null, \"x\"], \"b\": {}, \"c\": [], \"a\": \"last\"} \n");
  ASSERT_TRUE(document);
  const JsonDocument::Value root = document->Root();
  ASSERT_TRUE(root.Is(Kind::Object));
  std::vector<std::string> names;
  root.ForEachMember([&](std::string_view name, const JsonDocument::Value&) { names.emplace_back(name); });
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "a"}));
  std::string scratch;
  EXPECT_EQ(root.Member("a")->Text(scratch), "last") << "a repeated name: the last one";
  EXPECT_FALSE(root.Member("z"));

  const JsonDocument::Value first = root.Member("b").value();
  EXPECT_TRUE(first.Is(Kind::Object));
  std::vector<Kind> kinds;
  std::vector<std::string> texts;
  document->Root().ForEachMember([&](std::string_view name, const JsonDocument::Value& value) {
    if (name != "a" || !value.Is(Kind::Array)) return;
    value.ForEachItem([&](const JsonDocument::Value& item) {
      kinds.push_back(item.kind());
      texts.emplace_back(item.Text(scratch));
    });
  });
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Number, Kind::Number, Kind::True, Kind::False, Kind::Null, Kind::String}));
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "-0.5e+3", "", "", "", "x"}));
}

TEST(JsonDocument, DecodesEscapesIntoUtf8) {
  const std::optional<JsonDocument> document =
      JsonDocument::Parse(R"(["a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "plain é"])");
  ASSERT_TRUE(document);
  std::vector<std::string> texts;
  std::string scratch;
  document->Root().ForEachItem([&](const JsonDocument::Value& item) { texts.emplace_back(item.Text(scratch)); });
  EXPECT_EQ(texts, (std::vector<std::string>{"a\"b\\c/d\b\f\n\r\t", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "plain \xC3\xA9"}));
}

TEST(JsonDocument, RefusesAnythingButOneWellFormedValue) {
  const std::vector<std::string> bad = {
      "",          " ",          "{",          "[1,]",           "{\"a\":1,}",    "{\"a\" 1}",     "{a:1}",
      "[01]",      "[1.]",       "[.5]",       "[1e]",           "[+1]",          "[-]",           "[NaN]",
      "[tru]",     "[\"a\"] x",  "[] []",      "[\"\t\"]",       "[\"\\x\"]",     "[\"\\u12G4\"]", "[\"\\ud83d\"]",
      "[\"\\ude00\"]", "[\"\\ud83d\\u0041\"]", "[\"\xC3\"]", "[\"\xC0\xAF\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]",
      "[\"open",   std::string("[\"a\0b\"]", 7), "{\"a\":1}}", std::string(65, '[') + std::string(65, ']'),
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(JsonDocument::Parse(text));
  }
  const std::string deepest = std::string(64, '[') + std::string(64, ']');
  EXPECT_TRUE(JsonDocument::Parse(deepest)) << "64 levels are allowed";
  EXPECT_TRUE(JsonDocument::Parse("\"just a string\""));
}

// Long strings are passed over sixteen bytes at a time: whatever ends a plain run or makes the
// string wrong is found at every place of a long one, and the text read is the same.
TEST(JsonDocument, ReadsAndRefusesLongStringsByWhatStandsAtEachPlace) {
  struct Piece {
    std::string_view raw;      // as it stands in the JSON text
    std::string_view decoded;  // as Text gives it; empty when the string is refused
  };
  const Piece pieces[] = {
      {"\\\"", "\""}, {"\\n", "\n"}, {"\xC3\xA9", "\xC3\xA9"}, {"\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"\x7F", "\x7F"}, {"\x1F", {}}, {"\t", {}}, {"\xC3", {}}, {"\xFF", {}},
  };
  for (const Piece& piece : pieces) {
    for (std::size_t place = 0; place <= 40; ++place) {
      const std::string body = std::string(place, 'a') + std::string(piece.raw) + std::string(40 - place, 'b');
      const std::string json = "[\"" + body + "\"]";
      const std::optional<JsonDocument> document = JsonDocument::Parse(json);
      SCOPED_TRACE(testing::Message() << piece.raw << " at " << place);
      if (piece.decoded.empty()) {
        EXPECT_FALSE(document);
        continue;
      }
      ASSERT_TRUE(document);
      std::string scratch;
      std::string text;
      document->Root().ForEachItem([&](const JsonDocument::Value& item) { text = item.Text(scratch); });
      EXPECT_EQ(text, std::string(place, 'a') + std::string(piece.decoded) + std::string(40 - place, 'b'));
    }
  }
}

}  // namespace
}  // namespace mx::currency
