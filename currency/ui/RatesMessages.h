#pragma once

// What the currency screen says of the rates store's load and of a rate download.

#include "currency/logic/RatesStore.h"
#include "currency/logic/RatesUpdate.h"

#include <string>

namespace mx::currency {

// Message 21 with the publisher's address and its full stop, or message 26; empty for Loaded.
std::u16string LoadMessage(RatesLoad load);

// Message 23 with the long date of the new rates, or message 24.
std::u16string UpdateMessage(const UpdateOutcome& outcome);

}  // namespace mx::currency
