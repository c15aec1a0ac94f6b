#pragma once

// The picture rows of the care labels and the voltages and sockets screens: which entry each
// row shows, and where its pictures and text go.

#include "refs/CareLabels.h"
#include "refs/ScreenRect.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mx::refs {

// The picture libraries in the data folder: the care label symbols and the sockets.
inline constexpr std::u16string_view kCareLabelLibrary = u"wLabels.dll";
inline constexpr std::u16string_view kSocketLibrary = u"wPlugs.dll";

// The socket gallery, in its order; a row's item data is its position. The letter is the IEC
// type letter the voltages file writes.
struct SocketType {
  char16_t letter;
  PictureEntry picture;
};

inline constexpr std::array<SocketType, 15> kSocketTypes{{
    {u'A', {101, 102, u"Type A"}},
    {u'B', {103, 104, u"Type B"}},
    {u'C', {105, 0, u"Type C"}},
    {u'D', {106, 0, u"Type D"}},
    {u'E', {107, 0, u"Type E"}},
    {u'F', {108, 0, u"Type F"}},
    {u'G', {109, 0, u"Type G"}},
    {u'H', {110, 0, u"Type H"}},
    {u'I', {111, 0, u"Type I"}},
    {u'J', {112, 0, u"Type J"}},
    {u'K', {113, 0, u"Type K"}},
    {u'L', {114, 0, u"Type L"}},
    {u'M', {115, 0, u"Type M"}},
    {u'N', {116, 0, u"Type N"}},
    {u'O', {117, 0, u"Type O"}},
}};

// The gallery row of a socket type letter, if the gallery has one.
std::optional<int> SocketRowOf(char16_t letter);

// The entry of a gallery row by its item data; none outside the gallery.
const PictureEntry* SocketEntry(std::int64_t itemData);

// The care label list's choices: "(All Labels)" (its text given) with kAllLabels, then the
// category headings in file order with their group. None at all when the labels could not be
// read.
inline constexpr int kAllLabels = -1;
struct CareLabelChoice {
  std::u16string_view text;
  int group = 0;

  bool operator==(const CareLabelChoice&) const = default;
};
std::vector<CareLabelChoice> CareLabelChoices(const CareLabels* labels, std::u16string_view allLabelsText);

// The item data of the rows a choice shows, in order: group + 65536 x index in the group, for
// every entry of every group with kAllLabels, of the one group for 0 to 4, and none for any other
// number.
std::vector<std::int64_t> CareLabelRows(const CareLabels& labels, std::int64_t group);

// The entry a care label row shows, by its item data; none when its group or index lies outside
// the store.
const PictureEntry* CareLabelEntry(const CareLabels& labels, std::int64_t itemData);

// Where a picture row draws, in its rectangle: the first picture at the top-left corner, the
// second one system icon width + scaled(2) to the right of it (the space stays when there is
// none), and the word-wrapped text from another system icon width + scaled(2) on to the row's
// right edge.
struct PictureRowLayout {
  ScreenRect first;
  ScreenRect second;
  ScreenRect text;

  bool operator==(const PictureRowLayout&) const = default;
};

// The side the pictures are drawn at: 32 pixels when the horizontal density is exactly 128 dots
// per inch, otherwise the system icon size.
int PictureSize(int dpiX, int systemIconSize);

// The layout of a row at the density, with the device's system icon size. A row without pictures
// (a fact of the country card) has its text from scaled(2) on, where a list's text stands.
PictureRowLayout LayOutPictureRow(ScreenRect row, int systemIconSize, int dpiX, bool withPictures = true);

}  // namespace mx::refs
