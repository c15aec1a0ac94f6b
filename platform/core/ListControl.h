#pragma once

#include <string_view>

namespace mx::platform {

// The few list-view operations that logic without Qt needs to fill a list.
class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual void DeleteAllItems() = 0;
  // Inserts a row at position with the given text; returns its position.
  virtual int InsertItem(int position, std::u16string_view text) = 0;
  // Selects and focuses the row and scrolls it into view; a position outside the rows
  // leaves no row selected.
  virtual void SelectItem(int position) = 0;
  virtual int ItemCount() const = 0;
};

}  // namespace mx::platform
