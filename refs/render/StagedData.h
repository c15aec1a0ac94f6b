#pragma once

// The reference pictures read the data files staged beside the program: the render tool itself
// lies elsewhere, so its own folder holds none.

#include "platform/core/Folders.h"
#include "platform/core/Services.h"
#include "platform/core/SystemServices.h"

namespace mx::render {

class StagedData : public platform::Folders {
 public:
  StagedData() : installed_({.folders = this}) {}
  std::filesystem::path ApplicationData(bool create) override { return user_ ? user_->ApplicationData(create) : std::filesystem::path(); }
  std::filesystem::path ProgramFolder() override { return MX_STAGE_DIR; }

 private:
  platform::Folders* user_ = platform::Core().folders;
  platform::ScopedCoreServices installed_;
};

}  // namespace mx::render
