#pragma once

#include "platform/core/Folders.h"
#include "platform/core/SystemServices.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace mx::refs::test {

// The bytes of a text as UTF-16 little-endian, with the mark FF FE in front when asked.
std::string Utf16Le(std::u16string_view text, bool withMark = true);

// A fresh folder for this test, below the test process's temporary home.
std::filesystem::path FreshFolder();

// Writes bytes to a new file named name in folder; returns its path.
std::filesystem::path WriteFile(const std::filesystem::path& folder, std::string_view name,
                                std::string_view bytes);

// Makes folder the program's folder while it lives, and puts back the service it found.
class ProgramFolderScope : public platform::Folders {
 public:
  explicit ProgramFolderScope(std::filesystem::path folder)
      : folder_(std::move(folder)), installed_({.folders = this}) {}
  std::filesystem::path ApplicationData(bool) override { return folder_ / "user"; }
  std::filesystem::path ProgramFolder() override { return folder_; }

 private:
  std::filesystem::path folder_;
  platform::ScopedCoreServices installed_;
};

}  // namespace mx::refs::test

// Readable failure messages for the row types.
namespace mx::refs {

struct FixedColumnRow;
struct CurrencyRow;
struct PictureEntry;
struct CareLabelHeading;
struct HeaderLineTable;
struct AnniversaryTable;
struct CityAreaLine;
struct EmergencyLine;

void PrintTo(const FixedColumnRow& row, std::ostream* os);
void PrintTo(const CurrencyRow& row, std::ostream* os);
void PrintTo(const PictureEntry& entry, std::ostream* os);
void PrintTo(const CareLabelHeading& heading, std::ostream* os);
void PrintTo(const HeaderLineTable& table, std::ostream* os);
void PrintTo(const AnniversaryTable& table, std::ostream* os);
void PrintTo(const CityAreaLine& line, std::ostream* os);
void PrintTo(const EmergencyLine& line, std::ostream* os);

}  // namespace mx::refs
