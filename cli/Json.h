#pragma once

// The --json answers: one object a line, its members in the order they are added.

#include <string>
#include <string_view>
#include <vector>

namespace mx::cli {

// A JSON string of UTF-8 text.
std::string JsonString(std::string_view text);
// A number as the shortest text that reads back as the same double; null when not finite.
std::string JsonNumber(double value);

class JsonObject {
 public:
  JsonObject& Text(std::string_view name, std::string_view value);
  JsonObject& Number(std::string_view name, double value);
  JsonObject& Integer(std::string_view name, long long value);
  JsonObject& Bool(std::string_view name, bool value);
  // A value already written as JSON (an object, an array).
  JsonObject& Raw(std::string_view name, std::string_view json);
  std::string Close() const { return text_ + "}"; }

 private:
  void Name(std::string_view name);
  std::string text_ = "{";
};

// An array of values already written as JSON.
std::string JsonArray(const std::vector<std::string>& values);

}  // namespace mx::cli
