#pragma once

namespace mx::calc {

// How a formula screen's enabling step leaves an input field when a formula is chosen.
enum class FieldState {
  Editable,         // editable, its text kept
  EditableEmptied,  // editable and emptied
  ReadOnlyEmptied,  // read-only and emptied
};

}  // namespace mx::calc
