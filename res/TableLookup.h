#pragma once

// The tables are sorted by id once, at compile time, and searched by halving.

#include <algorithm>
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
const Row* FindById(std::span<const Row> rows, int id) {
  auto it = std::lower_bound(rows.begin(), rows.end(), id,
                             [](const Row& row, int wanted) { return row.id < wanted; });
  return it != rows.end() && it->id == id ? &*it : nullptr;
}

}  // namespace mx::res::detail
