#pragma once

namespace mx {

// The program: returns its exit code, 1 after a normal run, 0 when the frame cannot be made,
// a negative code when the single-instance guard fails. A second start brings the running
// instance forward and ends at once.
int RunProgram(int argc, char** argv);

}  // namespace mx
