/*
 * Keeps a sequence of slot numbers in a tree whose nodes live in one vector and refer to each
 * other by index. Inner nodes count the rows beneath their children, so a position is found by
 * subtracting those counts on the way down to a leaf. Inserting splits full nodes and hands a new
 * sibling up to the parent; erasing unlinks emptied nodes and keeps them for reuse. A remembered
 * leaf speeds up reads and a remembered right edge speeds up appends, so a change that moves rows
 * must refresh or drop both.
 */
#include "platform/qt/RowOrder.h"

#include <algorithm>

namespace mx::platform {

// At height 0 the root is itself a leaf, so an empty list is node 1 with no entries.
void RowOrder::Clear() {
  nodes_.resize(2);
  nodes_[1].count = 0;
  unused_.clear();
  root_ = 1;
  height_ = 0;
  size_ = 0;
  cachedLeaf_ = 0;
  rightEdgeKnown_ = false;
}

void RowOrder::Reserve(std::size_t rows) { nodes_.reserve(rows / kFanout + 4); }

// Growing nodes_ can move it and invalidate references to its nodes, so callers take theirs after
// this call.
std::uint32_t RowOrder::NewNode() {
  if (!unused_.empty()) {
    const std::uint32_t node = unused_.back();
    unused_.pop_back();
    nodes_[node].count = 0;
    return node;
  }
  nodes_.emplace_back();
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

std::uint32_t RowOrder::RowsUnder(std::uint32_t node, int depth) const {
  const Node& n = nodes_[node];
  if (depth == height_) return n.count;
  std::uint32_t rows = 0;
  for (std::uint32_t i = 0; i < n.count; ++i) rows += n.rows[i];
  return rows;
}

std::uint32_t RowOrder::FirstSlotUnder(std::uint32_t node, int depth) const {
  for (; depth < height_; ++depth) node = nodes_[node].entries[0];
  return nodes_[node].entries[0];
}

// Needs row < Size(). The last child is taken without comparing, as the remaining rows must lie
// there.
std::uint32_t RowOrder::operator[](std::size_t row) const {
  if (cachedLeaf_ != 0 && row >= cachedFirst_ && row - cachedFirst_ < nodes_[cachedLeaf_].count) {
    return nodes_[cachedLeaf_].entries[row - cachedFirst_];
  }
  std::uint32_t node = root_;
  std::size_t rest = row;
  for (int depth = 0; depth < height_; ++depth) {
    const Node& inner = nodes_[node];
    std::uint32_t i = 0;
    while (i + 1 < inner.count && rest >= inner.rows[i]) rest -= inner.rows[i++];
    node = inner.entries[i];
  }
  // rest is now the place within the leaf, so row - rest is the list position of the leaf's first
  // row.
  Remember(node, row - rest);
  return nodes_[node].entries[rest];
}

// With from equal to kFanout nothing is copied and the sibling starts empty; the caller must then
// put an entry in it.
std::uint32_t RowOrder::Split(std::uint32_t node, int depth, std::uint32_t from) {
  const std::uint32_t sibling = NewNode();
  Node& left = nodes_[node];
  Node& right = nodes_[sibling];
  right.count = left.count - from;
  std::copy(left.entries.begin() + from, left.entries.begin() + left.count, right.entries.begin());
  if (depth < height_) std::copy(left.rows.begin() + from, left.rows.begin() + left.count, right.rows.begin());
  left.count = from;
  return sibling;
}

bool RowOrder::AppendToLastLeaf(std::uint32_t slot) {
  if (!rightEdgeKnown_) {
    rightEdge_.clear();
    std::uint32_t node = root_;
    for (int depth = 0; depth < height_; ++depth) {
      rightEdge_.push_back(node);
      node = nodes_[node].entries[nodes_[node].count - 1];
    }
    lastLeaf_ = node;
    rightEdgeKnown_ = true;
  }
  Node& leaf = nodes_[lastLeaf_];
  // A full leaf is refused before any count changes, so Insert can start over with a walk that
  // splits.
  if (leaf.count == kFanout) return false;
  leaf.entries[leaf.count++] = slot;
  for (const std::uint32_t inner : rightEdge_) ++nodes_[inner].rows[nodes_[inner].count - 1];
  ++size_;
  Remember(lastLeaf_, size_ - leaf.count);
  return true;
}

void RowOrder::Insert(std::size_t row, std::uint32_t slot) {
  row = std::min(row, size_);
  if (row == size_ && AppendToLastLeaf(slot)) return;
  rightEdgeKnown_ = false;
  const std::uint32_t sibling = InsertBelow(root_, 0, row, row, slot, row == size_);
  if (sibling != 0) {
    // The root split: a new root above it holds both halves.
    const std::uint32_t left = root_;
    // Both sums must be taken before height_ grows, because RowsUnder tells a leaf from an inner
    // node by it.
    const std::uint32_t leftRows = RowsUnder(left, 0);
    const std::uint32_t rightRows = RowsUnder(sibling, 0);
    root_ = NewNode();
    Node& top = nodes_[root_];
    top.count = 2;
    top.entries[0] = left;
    top.rows[0] = leftRows;
    top.entries[1] = sibling;
    top.rows[1] = rightRows;
    ++height_;
  }
  ++size_;
}

std::uint32_t RowOrder::InsertBelow(std::uint32_t node, int depth, std::size_t row, std::size_t globalRow,
                                    std::uint32_t slot, bool append) {
  // A full node splits in half, or, when the row goes after all of its own, starts an empty
  // right sibling, so that rows added in order fill their blocks.
  const auto splitFull = [&](std::uint32_t& target, std::size_t& at) -> std::uint32_t {
    if (nodes_[target].count < kFanout) return 0;
    const std::uint32_t from = at == kFanout ? kFanout : kFanout / 2;
    const std::uint32_t sibling = Split(target, depth, from);
    // A full node split at 32 with at = 40 continues in the sibling at 8.
    if (at >= from) {
      target = sibling;
      at -= from;
    }
    return sibling;
  };
  if (depth == height_) {
    std::uint32_t target = node;
    const std::uint32_t sibling = splitFull(target, row);
    Node& leaf = nodes_[target];
    std::copy_backward(leaf.entries.begin() + row, leaf.entries.begin() + leaf.count,
                       leaf.entries.begin() + leaf.count + 1);
    leaf.entries[row] = slot;
    ++leaf.count;
    // For list row 100 at place 40 of a full leaf, the split leaves row at 8, so the new leaf is
    // remembered as starting at 92.
    Remember(target, globalRow - row);
    return sibling;
  }
  std::uint32_t i = 0;
  {
    Node& inner = nodes_[node];
    if (append) {
      i = inner.count - 1;
      row = inner.rows[i];
    } else {
      // A row between two children goes at the end of the first.
      while (i + 1 < inner.count && row > inner.rows[i]) row -= inner.rows[i++];
    }
    // Counted before descending; if the child splits, the count still covers both halves until
    // moved is subtracted.
    ++inner.rows[i];
  }
  const std::uint32_t child = nodes_[node].entries[i];
  const std::uint32_t split = InsertBelow(child, depth + 1, row, globalRow, slot, append);
  if (split == 0) return 0;
  // The child split: its right part follows it in this node.
  const std::uint32_t moved = RowsUnder(split, depth + 1);
  // Must precede splitFull, which may move entry i to the sibling. A full child of 64 appended to
  // counts 65, less the 1 moved, leaving 64.
  nodes_[node].rows[i] -= moved;
  std::uint32_t target = node;
  std::size_t at = i + 1;
  const std::uint32_t sibling = splitFull(target, at);
  Node& inner = nodes_[target];
  std::copy_backward(inner.entries.begin() + at, inner.entries.begin() + inner.count, inner.entries.begin() + inner.count + 1);
  std::copy_backward(inner.rows.begin() + at, inner.rows.begin() + inner.count, inner.rows.begin() + inner.count + 1);
  inner.entries[at] = split;
  inner.rows[at] = moved;
  ++inner.count;
  return sibling;
}

void RowOrder::Erase(std::size_t row) {
  if (row >= size_) return;
  rightEdgeKnown_ = false;
  EraseBelow(root_, 0, row);
  --size_;
  // The removal may have shifted the remembered leaf's first row or emptied the leaf.
  cachedLeaf_ = 0;
  if (size_ == 0) {
    Clear();
    return;
  }
  // A root of one child gives way to it.
  while (height_ > 0 && nodes_[root_].count == 1) {
    unused_.push_back(root_);
    root_ = nodes_[root_].entries[0];
    --height_;
  }
}

// Needs a row that exists below node, which lets the search for the child run without a bound. No
// node is added here, so n stays valid through the recursion.
bool RowOrder::EraseBelow(std::uint32_t node, int depth, std::size_t row) {
  Node& n = nodes_[node];
  if (depth == height_) {
    std::copy(n.entries.begin() + row + 1, n.entries.begin() + n.count, n.entries.begin() + row);
    --n.count;
    return n.count == 0;
  }
  std::uint32_t i = 0;
  while (row >= n.rows[i]) row -= n.rows[i++];
  --n.rows[i];
  // Blocks are not merged: one emptied goes, and the tree is no taller than it once was.
  if (EraseBelow(n.entries[i], depth + 1, row)) {
    unused_.push_back(n.entries[i]);
    std::copy(n.entries.begin() + i + 1, n.entries.begin() + n.count, n.entries.begin() + i);
    std::copy(n.rows.begin() + i + 1, n.rows.begin() + n.count, n.rows.begin() + i);
    --n.count;
  }
  return n.count == 0;
}

std::vector<std::uint32_t> RowOrder::Slots() const {
  std::vector<std::uint32_t> slots;
  slots.reserve(size_);
  for (std::size_t row = 0; row < size_; ++row) slots.push_back((*this)[row]);
  return slots;
}

// Every Insert is an append, so leaves fill completely: 130 rows make leaves of 64, 64 and 2.
void RowOrder::AssignInOrder(std::size_t count) {
  Clear();
  Reserve(count);
  for (std::size_t row = 0; row < count; ++row) Insert(row, static_cast<std::uint32_t>(row));
}

}  // namespace mx::platform
