#include "platform/qt/RowOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace mx::platform {
namespace {

// The tree against a plain array of the same slots: enough rows for three levels of blocks,
// inserted at the end, at the front, in runs and at random, at the end again among those, then
// read one by one and at random, searched, and removed in the same mix down to nothing and filled
// again.
TEST(RowOrder, HoldsTheSameRowsAsAnArrayThroughInsertionsSearchesAndRemovals) {
  RowOrder order;
  std::vector<std::uint32_t> expected;
  std::mt19937 random(7);
  std::uint32_t next = 0;
  const auto insert = [&](std::size_t row) {
    order.Insert(row, next);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(row), next);
    ++next;
  };
  const auto same = [&](const char* when) {
    ASSERT_EQ(order.Size(), expected.size()) << when;
    ASSERT_EQ(order.Slots(), expected) << when;
    for (int probe = 0; probe < 200 && !expected.empty(); ++probe) {
      const std::size_t row = random() % expected.size();
      ASSERT_EQ(order[row], expected[row]) << when << ", row " << row;
    }
  };
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 20000; ++i) insert(order.Size());
    same("appended");
    for (int i = 0; i < 3000; ++i) insert(0);
    same("put first");
    for (int i = 0; i < 30000; ++i) insert(i % 3 == 0 ? random() % (order.Size() + 1) : 17 + i % 64);
    same("put anywhere");
    for (int i = 0; i < 3000; ++i) insert(i % 100 == 0 ? random() % (order.Size() + 1) : order.Size());
    same("appended among the others");
    // The slots' own numbers are in order in none of these: search by a mark on the rows from
    // a given one on.
    for (const std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{64}, expected.size() / 2,
                                   expected.size() - 1, expected.size()}) {
      const std::size_t found = order.PartitionPoint([&](std::size_t row, std::uint32_t slot) {
        EXPECT_EQ(slot, expected[row]);
        return row >= from;
      });
      EXPECT_EQ(found, from);
    }
    while (!expected.empty()) {
      const std::size_t row = expected.size() % 5 == 0 ? 0 : expected.size() % 5 == 1 ? expected.size() - 1 : random() % expected.size();
      order.Erase(row);
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(row));
      if (expected.size() % 9973 == 0) same("removed");
    }
    same("emptied");
    order.Erase(0);  // none left: nothing happens
    EXPECT_EQ(order.Size(), 0u);
  }
  for (int i = 0; i < 100; ++i) insert(random() % (order.Size() + 1));
  order.Clear();
  expected.clear();
  same("cleared");
  order.AssignInOrder(5000);
  for (std::uint32_t i = 0; i < 5000; ++i) expected.push_back(i);
  same("assigned");
}

}  // namespace
}  // namespace mx::platform
