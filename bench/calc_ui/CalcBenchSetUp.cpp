// The calculator screens' benchmarks run in the user's locale, which writes the results'
// separators and the long date.

#include "bench/common/ScreenBench.h"
#include "platform/core/Services.h"
#include "platform/qt/QtLocaleInfo.h"

namespace mx::bench {
namespace {

class UserLocale : public BenchSetUp {
 public:
  UserLocale() { platform::Core().locale = &locale_; }
  ~UserLocale() override { platform::Core().locale = nullptr; }

 private:
  platform::QtLocaleInfo locale_;
};

}  // namespace

std::unique_ptr<BenchSetUp> MakeBenchSetUp() { return std::make_unique<UserLocale>(); }

}  // namespace mx::bench
