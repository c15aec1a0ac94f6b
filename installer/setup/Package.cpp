#include "installer/setup/Package.h"

#include "platform/core/FileAccess.h"

#include <algorithm>
#include <sstream>

namespace mx::setup {
namespace {

constexpr std::size_t kPackageListLimit = 64 * 1024;

struct RoleName {
  std::string_view word;
  PackageRole role;
};
constexpr RoleName kRoles[] = {
    {"program", PackageRole::Program},
    {"hooks", PackageRole::Hooks},
    {"file", PackageRole::File},
    {"icon", PackageRole::Icon},
    {"completion", PackageRole::Completion},
};

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// A relative path of plain names, so that it stays below the folder it is read in.
bool IsPathBelow(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    if (!IsPlainName(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start)))
      return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool IsThemeSize(std::string_view size) {
  if (size == "scalable") return true;
  const std::size_t x = size.find('x');
  auto digits = [](std::string_view s) {
    return !s.empty() && s.size() <= 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return x != std::string_view::npos && digits(size.substr(0, x)) && size.substr(0, x) == size.substr(x + 1);
}

bool IsIconPicture(std::string_view path) {
  return path.ends_with(".svg") || path.ends_with(".png");
}

std::optional<PackageFile> FileOf(const std::string& line) {
  std::istringstream words(line);
  std::string role, first, second, extra;
  words >> role >> first >> second >> extra;
  const auto known = std::find_if(std::begin(kRoles), std::end(kRoles), [&](const RoleName& r) { return r.word == role; });
  if (known == std::end(kRoles) || !extra.empty()) return std::nullopt;
  PackageFile file;
  file.role = known->role;
  if (file.role == PackageRole::Icon) {
    if (!IsThemeSize(first) || !IsPathBelow(second) || !IsIconPicture(second)) return std::nullopt;
    file.themeSize = first;
    file.path = second;
  } else {
    if (!IsPlainName(first) || !second.empty()) return std::nullopt;
    file.path = first;
  }
  return file;
}

}  // namespace

std::optional<Package> PackageOf(std::string_view text) {
  Package package;
  int programs = 0, hooks = 0;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find_first_not_of(" \t\r\v\f") == std::string::npos || line.front() == '#') continue;
    std::optional<PackageFile> file = FileOf(line);
    if (!file) return std::nullopt;
    if (file->role == PackageRole::Program) {
      package.program = file->path;
      ++programs;
    } else if (file->role == PackageRole::Hooks) {
      package.hooks = file->path;
      ++hooks;
    }
    package.files.push_back(std::move(*file));
  }
  if (programs != 1 || hooks != 1) return std::nullopt;
  return package;
}

std::optional<Package> ReadPackage(const std::filesystem::path& file) {
  const platform::FileBytes list = platform::ReadRegularFile(file, kPackageListLimit);
  if (list.outcome != platform::ReadOutcome::Read) return std::nullopt;
  return PackageOf(list.bytes);
}

}  // namespace mx::setup
