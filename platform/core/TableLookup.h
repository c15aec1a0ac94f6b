#pragma once

// Each subsystem declares its tables sorted by id, checked at compile time; the program's
// lookup merges them into one table per kind, checks at compile time that no id repeats across
// them, and searches it by halving.

#include <algorithm>
#include <array>
#include <span>

namespace mx::res::detail {

template <typename Row>
constexpr bool SortedById(std::span<const Row> rows) {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (!(rows[i - 1].id < rows[i].id)) return false;
  }
  return true;
}

template <typename Row>
constexpr std::size_t RowCount(std::span<const std::span<const Row>> tables) {
  std::size_t count = 0;
  for (std::span<const Row> table : tables) count += table.size();
  return count;
}

// The rows of the tables in one table, sorted by id; SortedById of it is false when an id
// repeats.
template <typename Row, std::size_t Count>
constexpr std::array<Row, Count> MergeById(std::span<const std::span<const Row>> tables) {
  std::array<Row, Count> rows{};
  std::size_t at = 0;
  for (std::span<const Row> table : tables) {
    for (const Row& row : table) rows[at++] = row;
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
  return rows;
}

template <typename Row>
const Row* FindById(std::span<const Row> rows, int id) {
  auto it = std::lower_bound(rows.begin(), rows.end(), id,
                             [](const Row& row, int wanted) { return row.id < wanted; });
  return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace mx::res::detail
