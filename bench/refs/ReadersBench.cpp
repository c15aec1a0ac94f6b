// Reading a 25,000-line fixed-column file and a 25,000-line grouped file, beside the floor of
// reading the same bytes into memory and cutting them at line ends.
#include "refs/FixedColumnFile.h"
#include "refs/GroupedEntries.h"
#include "refs/GroupedFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 25000;

std::string Utf16Le(std::u16string_view text) {
  std::string bytes("\xFF\xFE");
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::u16string Number(int n) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n);
  return text;
}

// Lines like those of the dialing codes: a name padded to column 41, then the code.
std::u16string FixedColumnText() {
  std::u16string text;
  for (int i = 0; i < kLines; ++i) {
    std::u16string line = u"Country number " + Number(i);
    line.resize(41, u' ');
    text += line + Number(1 + i % 999) + u"-" + Number(i % 100) + u"\r\n";
  }
  return text;
}

// Lines like those of the city area codes: city, group, area code.
std::u16string GroupedText() {
  std::u16string text;
  for (int i = 0; i < kLines; ++i) {
    text += u"City of " + Number(i) + u"\tState " + Number(i % 60) + u"\t" + Number(200 + i % 800) + u"\r\n";
  }
  return text;
}

std::string Ascii(std::u16string_view text) { return std::string(text.begin(), text.end()); }

struct Files {
  std::filesystem::path folder;
  std::filesystem::path fixedColumn;
  std::filesystem::path fixedColumnAnsi;
  std::filesystem::path grouped;

  Files() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mx-refs-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    fixedColumn = Write("Countries.dat", Utf16Le(FixedColumnText()));
    fixedColumnAnsi = Write("CountriesAnsi.dat", Ascii(FixedColumnText()));
    grouped = Write("CityArea.dat", Utf16Le(GroupedText()));
  }
  ~Files() { std::filesystem::remove_all(folder); }

  std::filesystem::path Write(const char* name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return folder / name;
  }
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

std::string ReadBytes(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  ::close(fd);
  return bytes;
}

// The floor: the bytes read into memory as text (UTF-16 after the mark, or one byte a
// character), then cut at CR and LF into line views.
template <class Char>
void Floor(benchmark::State& state, const std::filesystem::path& path) {
  for (auto _ : state) {
    std::string bytes = ReadBytes(path);
    std::basic_string<Char> text;
    if constexpr (sizeof(Char) == 2) {
      text.resize(bytes.size() / 2 - 1);
      std::memcpy(text.data(), bytes.data() + 2, text.size() * 2);
    } else {
      text = std::move(bytes);
    }
    std::vector<std::basic_string_view<Char>> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == u'\r' || text[i] == u'\n') {
        if (i > start) lines.emplace_back(text.data() + start, i - start);
        start = i + 1;
      }
    }
    benchmark::DoNotOptimize(lines.data());
    if (lines.size() != kLines) state.SkipWithError("floor cut the wrong number of lines");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_FixedColumnFloor(benchmark::State& state) { Floor<char16_t>(state, TheFiles().fixedColumn); }

void FixedColumnFile(benchmark::State& state, const std::filesystem::path& path) {
  for (auto _ : state) {
    auto rows = mx::refs::ReadFixedColumnFile(path, mx::refs::kCountriesLayout);
    if (!rows || rows->size() != kLines) state.SkipWithError("fixed-column file misread");
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_FixedColumnFile(benchmark::State& state) { FixedColumnFile(state, TheFiles().fixedColumn); }

void BM_FixedColumnAnsiFloor(benchmark::State& state) { Floor<char>(state, TheFiles().fixedColumnAnsi); }

void BM_FixedColumnAnsiFile(benchmark::State& state) { FixedColumnFile(state, TheFiles().fixedColumnAnsi); }

void BM_GroupedFloor(benchmark::State& state) { Floor<char16_t>(state, TheFiles().grouped); }

void BM_GroupedFile(benchmark::State& state) {
  const auto& path = TheFiles().grouped;
  for (auto _ : state) {
    std::size_t lines = 0;
    bool read = mx::refs::ReadGroupedFile(path, [&](std::u16string_view line) {
      benchmark::DoNotOptimize(line.data());
      ++lines;
    });
    if (!read || lines != kLines) state.SkipWithError("grouped file misread");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// The grouped file with the city area codes' line rule, as the screen reads it.
void BM_GroupedFileWithCityAreaLines(benchmark::State& state) {
  const auto& path = TheFiles().grouped;
  for (auto _ : state) {
    std::vector<mx::refs::CityAreaLine> entries;
    entries.reserve(kLines);
    bool read = mx::refs::ReadGroupedFile(path, [&](std::u16string_view line) {
      if (auto entry = mx::refs::CityAreaLineOf(line)) entries.push_back(std::move(*entry));
    });
    if (!read || entries.size() != kLines) state.SkipWithError("grouped file misread");
    benchmark::DoNotOptimize(entries.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

BENCHMARK(BM_FixedColumnFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedColumnFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedColumnAnsiFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedColumnAnsiFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupedFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupedFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupedFileWithCityAreaLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
