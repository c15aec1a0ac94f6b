#pragma once

// The clothing care labels (entry 5 of the References list): the laundry symbols of
// "wLabels.dat" with their meanings, every category under "(All Labels)" or one chosen in the
// combo box, each row one or two pictures of "wLabels.dll" and its text. The rows are white,
// never shaded.

#include "refs/CareLabels.h"
#include "refs/ui/CareLabelIds.h"
#include "refs/ui/PictureList.h"
#include "refs/ui/ReferenceScreen.h"

#include <optional>

namespace mx::refs {

class CareLabelsScreen : public ReferenceScreen, public CareLabelIds {
 public:
  CareLabelsScreen();

  // The entry a row of the list shows; null for none.
  const PictureEntry* RowEntry(int row) const;
  const PictureList& Pictures() const { return pictures_; }

  MX_MESSAGE_MAP(CareLabelsScreen, ReferenceScreen)

 protected:
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void OnCategoryChange(platform::Message& m);
  // The rows show pictures: the row whose label's text is the place's name.
  int RowAt(const RowPlace& place) const override;

 private:
  const PictureEntry* EntryOf(platform::LParam itemData) const;
  // The rows of the combo box's chosen category.
  void FillLabels();

  PictureList pictures_;
  std::optional<CareLabels> labels_;
};

}  // namespace mx::refs
