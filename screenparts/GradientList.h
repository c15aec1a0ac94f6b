#pragma once

// The list control of the list screens: rows with an icon and a text, the selected row drawn
// with an orange gradient. On the platform's themed look the list paints itself.

#include "platform/core/OsInfo.h"
#include "platform/qt/Controls.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

namespace mx {

// It follows its list control and never outlives it: once its page destroys the list (a page
// opened again makes its controls anew) every call does nothing.
class GradientList {
 public:
  // Reads the platform's version record and whether the platform is themed.
  explicit GradientList(platform::ListViewControl& list);
  ~GradientList();
  GradientList(const GradientList&) = delete;
  GradientList& operator=(const GradientList&) = delete;

  // Null once the list is gone.
  platform::ListViewControl* List() const { return list_.data(); }
  bool IsThemed() const { return themed_; }
  const platform::OsVersion& Version() const { return version_; }

  // Full-row selection, the themed style on a themed platform, one column as wide as the
  // screen less a vertical scroll bar, and the row painting below when not themed.
  void SetUp();

  // One icon per row, by the row's image index: on a themed platform the list shows them
  // itself; otherwise rows are made taller than the icons and the icons are painted here.
  void SetRowImages(const platform::ImageList& icons);
  // One icon for every row, drawn at the small-icon size when not themed; rows get room
  // around it.
  void SetRowIcon(const QPixmap& icon);
  // The same with an icon per row, by the row's image index.
  void SetRowIcons(std::vector<QPixmap> icons);
  // No icon; rows as tall as a small icon and its margins.
  void SetRowSpacingWithoutIcon();

  void SetPaintedColumns(int columns) { paintedColumns_ = columns; }
  int PaintedColumns() const { return paintedColumns_; }

  // Selects and focuses the row and scrolls it into view.
  void SelectRow(int row);

  // The list screens' layout: the list takes the rectangle, or below its own top edge the
  // page's width and the rest of its height; either way the selected row stays in view.
  void Place(const QRect& area);
  void FillBelowTop(QSize page);

  // Paints one row completely; false on a themed platform, which paints its own rows.
  bool PaintRow(QPainter& painter, const platform::ListRowPaint& row) const;

  static inline const QColor kSelectedFrame{255, 189, 105};
  static inline const QColor kGradientTop{254, 207, 98};
  static inline const QColor kGradientBottom{251, 151, 66};

 private:
  void SetRowHeightFor(QSize icon);

  QPointer<platform::ListViewControl> list_;
  platform::OsVersion version_;
  bool themed_;
  int paintedColumns_ = 1;
  std::vector<QPixmap> rowImages_;  // by image index
  QSize rowImageSize_;
  std::vector<QPixmap> rowIcons_;   // at the small-icon size: the single icon of every row, or by image index
  bool oneRowIcon_ = false;
};

}  // namespace mx
