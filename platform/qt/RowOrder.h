#pragma once

// The slots of a list's rows in list order, as a tree of counted blocks: reading, inserting and
// removing the row at a position each walk from the root to one block, so that n rows inserted
// anywhere cost O(n log n) where one array moves every row after each insertion. Appending walks
// down the right edge without counting, and reading the rows one after another, or the row just
// inserted, finds its block again without a walk.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mx::platform {

class RowOrder {
 public:
  RowOrder() { Clear(); }

  std::size_t Size() const { return size_; }
  std::uint32_t operator[](std::size_t row) const;
  void Insert(std::size_t row, std::uint32_t slot);
  void Erase(std::size_t row);
  void Clear();
  void Reserve(std::size_t rows);
  // The slots in list order.
  std::vector<std::uint32_t> Slots() const;
  // Rows 0 to count - 1 in slots 0 to count - 1.
  void AssignInOrder(std::size_t count);

  // The first row for which after(row, slot) holds, Size() when none does, given that it holds for
  // every row after one for which it holds; after is asked about O(log n) rows.
  template <class After>
  std::size_t PartitionPoint(After after) const;

 private:
  static constexpr std::uint32_t kFanout = 64;
  // A leaf holds slots; an inner node holds its children and the rows under each.
  struct Node {
    std::uint32_t count = 0;
    std::array<std::uint32_t, kFanout> entries;
    std::array<std::uint32_t, kFanout> rows;
  };

  std::uint32_t NewNode();
  // The rows under an inner node's child, or a leaf's count.
  std::uint32_t RowsUnder(std::uint32_t node, int depth) const;
  // Inserts at row (from the node's first row; globalRow from the list's) below node at depth,
  // append when it goes after every row; a node that splits returns its new right sibling, or 0.
  std::uint32_t InsertBelow(std::uint32_t node, int depth, std::size_t row, std::size_t globalRow, std::uint32_t slot,
                            bool append);
  // Removes the row below node at depth; whether the node is left empty.
  bool EraseBelow(std::uint32_t node, int depth, std::size_t row);
  std::uint32_t Split(std::uint32_t node, int depth, std::uint32_t from);
  void Remember(std::uint32_t leaf, std::size_t first) const {
    cachedLeaf_ = leaf;
    cachedFirst_ = first;
  }
  std::uint32_t FirstSlotUnder(std::uint32_t node, int depth) const;
  // Appends without a walk when the last leaf has room; false when it has none.
  bool AppendToLastLeaf(std::uint32_t slot);

  std::vector<Node> nodes_;             // node 0 is never used: 0 means none
  std::vector<std::uint32_t> unused_;   // nodes emptied by removals
  std::uint32_t root_ = 0;
  int height_ = 0;                      // the depth of the leaves
  std::size_t size_ = 0;
  mutable std::uint32_t cachedLeaf_ = 0;  // a leaf and its first row, or 0
  mutable std::size_t cachedFirst_ = 0;
  // The inner nodes down the right edge and the last leaf, while no split or removal has
  // changed them.
  std::vector<std::uint32_t> rightEdge_;
  std::uint32_t lastLeaf_ = 0;
  bool rightEdgeKnown_ = false;
};

template <class After>
std::size_t RowOrder::PartitionPoint(After after) const {
  // Each node is halved by the first slots of its children, which lie one left edge down.
  std::uint32_t node = root_;
  std::size_t first = 0;
  for (int depth = 0; depth < height_; ++depth) {
    const Node& inner = nodes_[node];
    std::array<std::size_t, kFanout> starts;  // the first row under each child
    for (std::uint32_t i = 0, at = 0; i < inner.count; at += inner.rows[i], ++i) starts[i] = first + at;
    // The children before low start with a row that is not after: at a lower depth the parent
    // chose this node for its first row.
    std::uint32_t low = depth == 0 ? 0 : 1;
    std::uint32_t high = inner.count;
    while (low < high) {
      const std::uint32_t middle = low + (high - low) / 2;
      if (after(starts[middle], FirstSlotUnder(inner.entries[middle], depth + 1))) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    if (low == 0) return first;
    first = starts[low - 1];
    node = inner.entries[low - 1];
  }
  const Node& leaf = nodes_[node];
  std::uint32_t low = height_ == 0 ? 0 : 1;
  std::uint32_t high = leaf.count;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (after(first + middle, leaf.entries[middle])) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return first + low;
}

}  // namespace mx::platform
