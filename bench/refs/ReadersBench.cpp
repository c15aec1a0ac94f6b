// Reading a 25,000-line fixed-column file and a 25,000-line grouped file, bare and into the city
// area codes' entry store, beside the floor of reading the same bytes into memory and cutting
// them at line ends.
#include "bench/common/StressText.h"
#include "refs/EntryStore.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kLines = 25000;
constexpr int kGroups = 60;  // "State 10" on are just past the small-string size

using mx::bench::Number;
using mx::bench::Utf16Le;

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
    text += u"City of " + Number(i) + u"\tState " + Number(i % kGroups) + u"\t" + Number(200 + i % 800) + u"\r\n";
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

// The file's bytes read into a buffer of its characters (two bytes a character for UTF-16).
template <class Char>
std::basic_string<Char> ReadChars(const std::filesystem::path& path) {
  const std::size_t size = std::filesystem::file_size(path);
  std::basic_string<Char> chars(size / sizeof(Char), Char{});
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::read(fd, chars.data(), size) != static_cast<ssize_t>(size)) std::abort();
  ::close(fd);
  return chars;
}

// The first CR or LF from p on, or end: a word of characters at a time while none of them is up
// to CR, as the readers' own line cutting does, so that the floor is no slower than they could be.
template <class Char>
const Char* NextLineEnd(const Char* p, const Char* const end) {
  constexpr std::ptrdiff_t kLanes = 8 / sizeof(Char);
  constexpr std::uint64_t kOnes = ~std::uint64_t{0} / ((std::uint64_t{1} << (8 * sizeof(Char))) - 1);
  constexpr std::uint64_t kTops = kOnes << (8 * sizeof(Char) - 1);
  while (true) {
    while (end - p >= kLanes) {
      std::uint64_t word;
      std::memcpy(&word, p, sizeof word);
      if ((word - kOnes * (u'\r' + 1)) & ~word & kTops) break;
      p += kLanes;
    }
    const Char* const block = end - p >= kLanes ? p + kLanes : end;
    for (; p != block; ++p) {
      if (*p == u'\r' || *p == u'\n') return p;
    }
    if (p == end) return end;
  }
}

// The floor: the same bytes read into memory (UTF-16 characters, or one byte a character for
// the ANSI file) and cut at CR and LF into line views.
template <class Char>
void Floor(benchmark::State& state, const std::filesystem::path& path) {
  for (auto _ : state) {
    std::basic_string<Char> chars = ReadChars<Char>(path);
    std::basic_string_view<Char> text(chars);
    if constexpr (sizeof(Char) == 2) text.remove_prefix(1);  // the mark
    std::vector<std::basic_string_view<Char>> lines;
    const Char* const end = text.data() + text.size();
    for (const Char* p = text.data(); p != end;) {
      const Char* lineEnd = NextLineEnd(p, end);
      if (lineEnd != p) lines.emplace_back(p, static_cast<std::size_t>(lineEnd - p));
      p = lineEnd == end ? end : lineEnd + 1;
    }
    benchmark::DoNotOptimize(lines.data());
    if (lines.size() != kLines) state.SkipWithError("floor cut the wrong number of lines");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_FixedColumnFloor(benchmark::State& state) { Floor<char16_t>(state, TheFiles().fixedColumn); }

void FixedColumnFile(benchmark::State& state, const std::filesystem::path& path) {
  for (auto _ : state) {
    auto list = mx::refs::ReadFixedColumnFile(path, mx::refs::kCountriesLayout);
    if (!list || list->rows.size() != kLines) state.SkipWithError("fixed-column file misread");
    benchmark::DoNotOptimize(list);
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

// The grouped file with the city area codes' line rule, as the screen reads it: into its entry
// store.
void BM_CityAreaStore(benchmark::State& state) {
  const auto& path = TheFiles().grouped;
  for (auto _ : state) {
    const mx::refs::CityAreaStore store = mx::refs::ReadCityAreaStore(path);
    if (store.EntryCount() != static_cast<std::size_t>(kLines) || store.Groups().size() != static_cast<std::size_t>(kGroups)) state.SkipWithError("grouped file misread");
    benchmark::DoNotOptimize(&store);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

BENCHMARK(BM_FixedColumnFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedColumnFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedColumnAnsiFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FixedColumnAnsiFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupedFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupedFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CityAreaStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
