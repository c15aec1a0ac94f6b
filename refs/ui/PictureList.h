#pragma once

// A list of picture rows, as the care labels and the sockets show them: one column without a
// heading, white rows one system icon high, each drawn whole by the screen from its entry: the
// entry's two pictures from the screen's picture library, then its text word-wrapped beside
// them. The library is loaded from the data folder when the list is made and freed with it; a
// missing library, or an id it lacks, leaves the picture out and the rest of the row as it is.

#include "refs/CareLabels.h"

#include "platform/qt/Controls.h"
#include "platform/qt/ImageLibrary.h"

#include <QPixmap>

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace mx::refs {

class PictureList {
 public:
  // The entry a row shows, by its item data; null for none (the row is drawn empty).
  using EntryOf = std::function<const PictureEntry*(platform::LParam itemData)>;

  explicit PictureList(std::u16string_view libraryFileName);
  ~PictureList();
  PictureList(const PictureList&) = delete;
  PictureList& operator=(const PictureList&) = delete;

  // Null when the library could not be loaded.
  const platform::ImageLibrary* Library() const { return library_.get(); }

  // Sets the list up for picture rows: no headings, no shading, one column as wide as
  // shareWidth less a vertical scroll bar, rows one system icon high, each painted here from
  // the entry entryOf gives for its item data.
  void SetUp(platform::ListViewControl& list, int shareWidth, EntryOf entryOf);

  // Draws the row: the selection's colours or white and black, the focus rectangle, the
  // pictures and the text where LayOutPictureRow puts them.
  void Paint(QPainter& painter, const platform::ListRowPaint& row, const PictureEntry* entry) const;

 private:
  // The picture of the id at the side in pixels; an empty pixmap for none. Drawn once a side
  // and kept, so that scrolling paints without drawing pictures again.
  const QPixmap& Picture(int id, int side) const;

  std::unique_ptr<platform::ImageLibrary> library_;
  mutable std::map<std::pair<int, int>, QPixmap> pictures_;
};

}  // namespace mx::refs
