#pragma once

namespace mx {

// For timing start-up: when the environment variable MX_QUIT_AFTER_FIRST_PAINT is set, the
// home screen is ended as by its OK button once it has first painted, so the run measures the
// way to the first painted home screen and the program's normal exit.
void ArmStartupProbe();

}  // namespace mx
