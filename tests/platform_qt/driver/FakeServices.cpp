#include "FakeServices.h"

#include "platform/qt/Messages.h"
#include "platform/qt/Text.h"

#include <gtest/gtest.h>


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

void FakeRegistry::PutDword(platform::Hive hive, std::u16string_view path, std::u16string_view name,
                            std::uint32_t value) {
  platform::RegKey key = 0;
  CreateKey(hive, path, key);
  WriteDword(key, name, value);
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
