#include "FakeServices.h"

#include "platform/qt/Messages.h"
#include "platform/qt/Text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace mx::test {

int FakeMessageBoxes::Show(std::u16string_view text, std::u16string_view caption, platform::MessageBoxIcon icon,
                           platform::MessageBoxButtons buttons) {
  shown.push_back({std::u16string(text), std::u16string(caption), icon, buttons});
  if (answers.empty()) {
    ADD_FAILURE() << "Unexpected message box: " << platform::ToQString(text).toStdString();
    return buttons == platform::MessageBoxButtons::Ok ? platform::IDOK : platform::IDCANCEL;
  }
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

std::u16string FakeRegistry::Fold(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return folded;
}

bool FakeRegistry::OpenKey(platform::Hive hive, std::u16string_view path, platform::RegKey& key) {
  const auto name = std::make_pair(hive, Fold(path));
  if (!keys_.contains(name)) return false;
  key = next_++;
  open_[key] = name;
  return true;
}

bool FakeRegistry::CreateKey(platform::Hive hive, std::u16string_view path, platform::RegKey& key) {
  keys_[std::make_pair(hive, Fold(path))];
  return OpenKey(hive, path, key);
}

void FakeRegistry::CloseKey(platform::RegKey key) { open_.erase(key); }

bool FakeRegistry::QueryValue(platform::RegKey key, std::u16string_view name, platform::ValueType& type,
                              std::vector<std::uint8_t>& bytes) {
  const auto open = open_.find(key);
  if (open == open_.end()) return false;
  const Key& values = keys_[open->second];
  const auto found = values.find(Fold(name));
  if (found == values.end()) return false;
  type = found->second.type;
  bytes = found->second.bytes;
  return true;
}

bool FakeRegistry::SetValue(platform::RegKey key, std::u16string_view name, platform::ValueType type,
                            const void* data, std::size_t size) {
  const auto open = open_.find(key);
  if (open == open_.end()) return false;
  const auto* begin = static_cast<const std::uint8_t*>(data);
  keys_[open->second][Fold(name)] = Value{type, std::vector<std::uint8_t>(begin, begin + size)};
  return true;
}

bool FakeRegistry::DeleteValue(platform::RegKey key, std::u16string_view name) {
  const auto open = open_.find(key);
  return open != open_.end() && keys_[open->second].erase(Fold(name)) > 0;
}

bool FakeRegistry::DeleteKey(platform::Hive hive, std::u16string_view path) {
  const std::u16string folded = Fold(path);
  bool deleted = false;
  for (auto it = keys_.begin(); it != keys_.end();) {
    const bool below = it->first.first == hive &&
                       (it->first.second == folded || it->first.second.starts_with(folded + u"\\"));
    if (below) {
      it = keys_.erase(it);
      deleted = true;
    } else {
      ++it;
    }
  }
  return deleted;
}

void FakeRegistry::PutDword(platform::Hive hive, std::u16string_view path, std::u16string_view name,
                            std::uint32_t value) {
  platform::RegKey key = 0;
  CreateKey(hive, path, key);
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  SetValue(key, name, platform::ValueType::Dword, bytes, sizeof bytes);
  CloseKey(key);
}

void FakeRegistry::PutText(platform::Hive hive, std::u16string_view path, std::u16string_view name,
                           std::u16string_view text) {
  platform::RegKey key = 0;
  CreateKey(hive, path, key);
  std::vector<std::uint8_t> bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  bytes.push_back(0);
  bytes.push_back(0);
  SetValue(key, name, platform::ValueType::Text, bytes.data(), bytes.size());
  CloseKey(key);
}

std::filesystem::path FakeFolders::ApplicationData(bool create) {
  if (create) std::filesystem::create_directories(applicationData);
  return applicationData;
}

}  // namespace mx::test
