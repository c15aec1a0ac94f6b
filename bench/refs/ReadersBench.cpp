// Reading a 25,000-line fixed-column file and a 25,000-line grouped file, bare and into the city
// area codes' entry store, beside floors that do the least each reader must: the file mapped,
// its characters copied (or, for the ANSI file, widened) into the text the rows keep and cut at
// line ends into a reserved array of lines, or, for the grouped reader, which hands each line
// over where it lies in the mapping, the lines cut there and each handed over.
#include "bench/common/StressText.h"
#include "platform/core/CodePage.h"
#include "refs/EntryStore.h"
#include "refs/FixedColumnFile.h"
#include "refs/GroupedFile.h"
#include "refs/MappedFile.h"
#include "shared/text/CharWords.h"

#include <benchmark/benchmark.h>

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

// The mapped file, whose bytes a floor reads.
mx::refs::MappedFile Mapped(const std::filesystem::path& path) {
  std::optional<mx::refs::MappedFile> file = mx::refs::MappedFile::Open(path);
  if (!file) std::abort();
  return std::move(*file);
}

// Calls take(line) for each line of text that is not empty, cut at CR and LF found as the readers
// find them, eight characters at a time, the LF of a CR LF passed over with it; how many there
// were.
template <class Take>
std::size_t CutLines(std::u16string_view text, Take take) {
  std::size_t lines = 0;
  const char16_t* const end = text.data() + text.size();
  for (const char16_t* p = text.data(); p != end;) {
    const char16_t* lineEnd = mx::FindEither(p, end, u'\r', u'\n');
    if (lineEnd != p) {
      take(std::u16string_view(p, static_cast<std::size_t>(lineEnd - p)));
      ++lines;
    }
    if (lineEnd == end) break;
    p = lineEnd + (*lineEnd == u'\r' && end - lineEnd >= 2 && lineEnd[1] == u'\n' ? 2 : 1);
  }
  return lines;
}

// The fixed-column floors: the text copied out of the mapping, or widened from the ANSI file's
// bytes by the code page's own widening, the quickest there is, then its lines kept.
template <bool kAnsi>
void FixedColumnFloor(benchmark::State& state, const std::filesystem::path& path) {
  for (auto _ : state) {
    const mx::refs::MappedFile file = Mapped(path);
    const std::string_view bytes = file.Bytes();
    std::u16string text;
    if constexpr (kAnsi) {
      text = mx::platform::AnsiToUtf16(bytes);
    } else {
      const std::string_view body = bytes.substr(2);  // the mark
      text.resize(body.size() / 2);
      std::memcpy(text.data(), body.data(), text.size() * 2);
    }
    std::vector<std::u16string_view> lines;
    lines.reserve(kLines);
    CutLines(std::u16string_view(text), [&](std::u16string_view line) { lines.push_back(line); });
    benchmark::DoNotOptimize(lines.data());
    if (lines.size() != kLines) state.SkipWithError("floor cut the wrong number of lines");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_FixedColumnFloor(benchmark::State& state) { FixedColumnFloor<false>(state, TheFiles().fixedColumn); }

void FixedColumnFile(benchmark::State& state, const std::filesystem::path& path) {
  for (auto _ : state) {
    auto list = mx::refs::ReadFixedColumnFile(path, mx::refs::kCountriesLayout);
    if (!list || list->rows.size() != kLines) state.SkipWithError("fixed-column file misread");
    benchmark::DoNotOptimize(list);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void BM_FixedColumnFile(benchmark::State& state) { FixedColumnFile(state, TheFiles().fixedColumn); }

void BM_FixedColumnAnsiFloor(benchmark::State& state) { FixedColumnFloor<true>(state, TheFiles().fixedColumnAnsi); }

void BM_FixedColumnAnsiFile(benchmark::State& state) { FixedColumnFile(state, TheFiles().fixedColumnAnsi); }

// The grouped floor: the lines cut where they lie in the mapping, each handed over.
void BM_GroupedFloor(benchmark::State& state) {
  const auto& path = TheFiles().grouped;
  for (auto _ : state) {
    const mx::refs::MappedFile file = Mapped(path);
    const std::string_view body = file.Bytes().substr(2);  // the mark
    const std::u16string_view text(reinterpret_cast<const char16_t*>(body.data()), body.size() / 2);
    // A line ends at its CR, and the LF after it is passed over unread, as the reader does.
    std::size_t lines = 0;
    const char16_t* const end = text.data() + text.size();
    for (const char16_t* p = text.data(); p < end;) {
      const char16_t* const cr = mx::FindChar(p, end, u'\r');
      if (cr == end) break;
      if (cr != p) {
        benchmark::DoNotOptimize(p);
        ++lines;
      }
      p = cr + 2;
    }
    if (lines != kLines) state.SkipWithError("floor cut the wrong number of lines");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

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
