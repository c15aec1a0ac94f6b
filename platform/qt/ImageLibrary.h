#pragma once

// A picture library: a file beside the data files ("wLabels.dll", "wPlugs.dll") that holds icons
// addressed by a 16-bit id, each in one or more size variants. The file is a Qt binary resource
// file whose entries are <id>/<width>x<height>.svg; it is mapped while the library is loaded.

#include <QPixmap>
#include <QString>

#include <memory>

namespace mx::platform {

class ImageLibrary {
 public:
  // The library in the file at `path`; null when the file is missing, unreadable, or not a
  // picture library (not a resource file, or one that holds no icon).
  static std::unique_ptr<ImageLibrary> Load(const QString& path);

  ~ImageLibrary();
  ImageLibrary(const ImageLibrary&) = delete;
  ImageLibrary& operator=(const ImageLibrary&) = delete;

  bool HasIcon(int id) const;

  // Icon `id` rendered at width x height; an empty pixmap when the library lacks the id.
  QPixmap Icon(int id, int width, int height) const;

 private:
  ImageLibrary(QString path, QString root);

  QString path_;
  QString root_;  // where the file's entries are mapped into the resource tree
};

}  // namespace mx::platform
