#include "units/ui/UnitScreen.h"

#include "shared/numbers/NumberText.h"
#include "shared/settings/ChoiceList.h"
#include "units/ui/CategoryChooser.h"
#include "units/ui/RecentPairsScreen.h"
#include "units/ui/UnitMessages.h"

#include "screenparts/OptionsScreen.h"
#include "screenparts/ScreenFont.h"
#include "screenparts/ScreenServices.h"
#include "platform/core/OsInfo.h"
#include "platform/core/Services.h"
#include "platform/qt/Density.h"
#include "platform/qt/IconResources.h"
#include "platform/qt/MenuBar.h"
#include "platform/qt/ShellServices.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "units/ui/UnitIconIds.h"
#include "platform/core/ResourceTypes.h"
#include "shared/settings/SettingsStore.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace mx::units {
namespace {

using platform::Message;
using platform::ScaledX;
using platform::ScaledY;

const QColor kGradientLeft{222, 224, 253};
const QColor kGradientRight{154, 169, 245};

// The tooltips of the buttons of the bar before version 5: only the image button has one.
constexpr int kTooltipStrings[] = {0, 0, 0, UnitScreenIds::kStringSwapTooltip};

// The From field is read up to this many characters.
constexpr std::size_t kReadLimit = 63;

std::uint32_t OsMajorVersion() {
  platform::OsInfo* os = platform::Core().os;
  return (os ? os->Version() : platform::OsVersion{}).major;
}

}  // namespace

UnitScreen::UnitScreen() : StandardScreen(kDialog, TitleBand::None), keypad_(*this) { SetHelpAnchor(u"#unit"); }

UnitScreen::~UnitScreen() {
  from_.SetCategory(nullptr, -1);
  to_.SetCategory(nullptr, -1);
}

std::span<const platform::MessageEntry<UnitScreen>> UnitScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<UnitScreen> kMessages[] = {
      Chain(&UnitScreen::ForKeypad),
      OnMessage(WM_INITDIALOG, &UnitScreen::OnInitDialog),
      OnMessage(WM_PAINT, &UnitScreen::OnPaint),
      OnMessage(WM_SIZE, &UnitScreen::OnSize),
      OnMessage(WM_LBUTTONUP, &UnitScreen::OnTapReleased),
      OnMessage(WM_INITMENUPOPUP, &UnitScreen::OnMenuPopup),
      OnMessage(WM_UNITPICKED, &UnitScreen::OnUnitPicked),
      OnCommand(kConvert, &UnitScreen::OnConvert),
      OnCommand(kCommandCopy, &UnitScreen::OnCopy),
      OnCommand(kCommandPaste, &UnitScreen::OnPaste),
      OnCommand(kCommandChooseCategory, &UnitScreen::OnChooseCategory),
      OnCommand(kCommandSwap, &UnitScreen::OnSwap),
      OnCommand(kCommandOptions, &UnitScreen::OnOptions),
      OnCommand(kCommandCalculator, &UnitScreen::OnCalculator),
      OnCommand(kCommandRecent, &UnitScreen::OnRecent),
      OnCommand(kCommandAddFavourite, &UnitScreen::OnAddFavourite),
      OnCommand(kCommandRemoveFavourite, &UnitScreen::OnRemoveFavourite),
  };
  return kMessages;
}

bool UnitScreen::ForKeypad(Message& m) { return keypad_.ProcessMessage(m); }

void UnitScreen::OnInitDialog(Message& m) {
  StandardScreen::OnInitDialog(m);
  MakeMenuBar();
  titleFont_ = CreateScreenFont(platform::kDialogFontFace, 90, true, false);

  if (platform::EditControl* from = Edit(kFromField)) {
    from->SetLimit(kFromFieldLimit);
    FocusItem(kFromField);
    keypad_.SetTarget(from);
  }
  PlaceUnitButton(from_, kFromButton, kFromLabel, kFromField);
  PlaceUnitButton(to_, kToButton, kToLabel, kToField);
  from_.SetSpokenPrefix(res::LoadString(kStringFromUnit));
  to_.SetSpokenPrefix(res::LoadString(kStringToUnit));
  keypad_.HideOnLandscape();
  keypad_.AttachButtons({kConvert});
  // Convert gives the focus back to the From field at once, so a tap leaves it there: the press
  // and the release repaint the button alone, and the fields repaint only for the result. Tab
  // still reaches it.
  if (QWidget* convert = Item(kConvert)) convert->setFocusPolicy(Qt::TabFocus);
  PlaceConvert();
  ChangeCategory(Settings().Category);
}

// From version 5 on, "Unit" and "Menu"; before it "Unit", "Edit", "Tools" and the swap image.
void UnitScreen::MakeMenuBar() {
  if (OsMajorVersion() > 4) {
    CreateMenuBar(*this, kMenuBar);
    return;
  }
  platform::MenuBar& bar = CreateMenuBar(*this, kMenuBarBefore5);
  const res::MenuBar* resource = res::FindMenuBar(kMenuBarBefore5);
  const int side = platform::SmallIconSize();
  const QIcon swap(platform::LoadIconResource(res::kIconSwap, side, side));
  for (int i = 0; i < bar.ButtonCount(); ++i) {
    if (resource && i < static_cast<int>(resource->buttons.size()) && resource->buttons[i].imageIndex >= 0) {
      bar.SetButtonImage(i, swap);
    }
    if (i < static_cast<int>(std::size(kTooltipStrings)) && kTooltipStrings[i] != 0) {
      bar.SetButtonTooltip(i, res::LoadString(kTooltipStrings[i]));
    }
  }
}

// The button's top-left corner lies just right of its hidden label and a little above it, so
// that its field covers the button's upper part.
void UnitScreen::PlaceUnitButton(UnitButton& button, int buttonId, int labelId, int fieldId) {
  platform::ButtonControl* control = Button(buttonId);
  if (!control) return;
  button.Attach(*control);
  const QRect label = ItemRect(labelId);
  const QPoint corner(label.left() + label.width() + ScaledX(2), label.top() - ScaledY(6));
  MoveItem(buttonId, QRect(corner, QSize(button.Size().width, button.Size().height)));
  button.SetFieldHeight(ItemRect(fieldId).height());
}

// Convert keeps to the right edge.
void UnitScreen::PlaceConvert() {
  QRect convert = ItemRect(kConvert);
  if (convert.isNull()) return;
  convert.moveLeft(ClientSize().width() - ScaledX(4) - convert.width());
  MoveItem(kConvert, convert);
}

void UnitScreen::OnSize(Message&) { PlaceConvert(); }

void UnitScreen::ChangeCategory(int id) {
  StoreSelection();
  from_.SetCategory(nullptr, -1);
  to_.SetCategory(nullptr, -1);
  category_.reset();
  if (id >= 0 && id < kCategoryCount) category_ = CreateUnitCategory(id, Settings().Selection[id]);
  SetItemText(kFromField, u"");
  SetItemText(kToField, u"");
  if (!category_) return;
  from_.SetCategory(category_.get(), category_->FromIndex());
  to_.SetCategory(category_.get(), category_->ToIndex());
}

void UnitScreen::StoreSelection() {
  if (!category_) return;
  Settings().Selection[category_->Id()] = category_->Selection();
  SaveSettings();
}

void UnitScreen::Ending(int) { StoreSelection(); }

void UnitScreen::Convert() {
  // Without a category (a stored id outside the table) there is nothing to convert.
  if (!category_) return;
  const std::u16string text = ItemText(kFromField);
  const double value = ParseNumber(std::u16string_view(text).substr(0, kReadLimit));
  const double result = category_->Convert(value, from_.UnitIndex(), to_.UnitIndex());
  SetItemText(kToField, FormatResult(result, CurrentDisplayOptions()));
  RememberPair();
}

std::optional<PairChoice> UnitScreen::CurrentPair() const {
  if (!category_ || from_.UnitIndex() < 0 || to_.UnitIndex() < 0) return std::nullopt;
  return PairChoice{category_->Id(), from_.UnitIndex(), to_.UnitIndex()};
}

void UnitScreen::RememberPair() {
  const std::optional<PairChoice> pair = CurrentPair();
  if (!pair) return;
  std::vector<PairChoice> recent = ReadPairList(Settings().RecentPairs, kRecentPairCount);
  PutFirst(recent, *pair, kRecentPairCount);
  Settings().RecentPairs = PairListText(recent);
}

// The chosen pair's category and units, converted at once as a picked unit is.
void UnitScreen::OnRecent() {
  RecentPairsScreen recent(ReadPairList(Settings().RecentPairs, kRecentPairCount));
  recent.RunModal();
  const std::optional<PairChoice> pair = recent.Choice();
  if (!pair) return;
  Settings().Category = static_cast<std::uint16_t>(pair->category);
  ChangeCategory(pair->category);
  from_.SetUnitIndex(pair->from);
  to_.SetUnitIndex(pair->to);
  update();
  OnConvert();
}

void UnitScreen::OnAddFavourite() {
  const std::optional<PairChoice> pair = CurrentPair();
  if (!pair) return;
  std::vector<PairChoice> favourites = FavouritePairs();
  if (std::find(favourites.begin(), favourites.end(), *pair) != favourites.end()) return;
  // A full list keeps its older favourites: the user removes one first.
  if (favourites.size() == kFavouritePairCount) {
    platform::WarningBeep();
    return;
  }
  favourites.push_back(*pair);
  Settings().FavouritePairs = PairListText(favourites);
  SaveSettings();
}

void UnitScreen::OnRemoveFavourite() {
  const std::optional<PairChoice> pair = CurrentPair();
  if (!pair) return;
  RemoveFavouritePair(*pair);
  SaveSettings();
}

void UnitScreen::OnConvert() {
  Convert();
  FocusItem(kFromField);
}

// The pick converts at once and leaves the focus on the unit button that opened the list, where
// the user was working (the list gave it back as it closed).
void UnitScreen::OnUnitPicked(Message&) { Convert(); }

bool UnitScreen::AnswersUser(const Message& m) const { return m.code == WM_UNITPICKED || StandardScreen::AnswersUser(m); }

std::u16string UnitScreen::ResultAnnouncement(std::span<QWidget* const> changed) const {
  const bool converted = std::find(changed.begin(), changed.end(), Item(kToField)) != changed.end();
  if (!converted || !category_ || from_.UnitIndex() < 0 || to_.UnitIndex() < 0 || ItemText(kFromField).empty()) {
    return StandardScreen::ResultAnnouncement(changed);
  }
  return ItemText(kFromField) + u" " + std::u16string(category_->UnitName(from_.UnitIndex())) + u" = " +
         ItemText(kToField) + u" " + std::u16string(category_->UnitName(to_.UnitIndex()));
}

void UnitScreen::OnSwap() {
  const int from = from_.UnitIndex();
  from_.SetUnitIndex(to_.UnitIndex());
  to_.SetUnitIndex(from);
  OnConvert();
}

void UnitScreen::OnCopy() { CopyTextToClipboard(*this, ItemText(kToField)); }

void UnitScreen::OnPaste() {
  if (platform::EditControl* from = Edit(kFromField)) from->Paste();
}

void UnitScreen::OnChooseCategory() {
  CategoryChooser chooser(Settings().Category);
  chooser.RunModal();
  if (chooser.Choice() == -1) return;
  Settings().Category = static_cast<std::uint16_t>(chooser.Choice());
  ChangeCategory(chooser.Choice());
  update();
  FocusItem(kFromField);
}

void UnitScreen::OnOptions() { OpenOptionsScreen(); }

void UnitScreen::OnCalculator() { LaunchCalculator(*this); }

// Copy needs a result and Paste a text on the clipboard. Every popup of the bar sets both, so
// the "Edit" submenu of version 5's "Menu" is right before it can be opened.
void UnitScreen::OnMenuPopup(Message& m) {
  const platform::MenuPopup* popup = m.Data<platform::MenuPopup>();
  if (!popup || !popup->bar) return;
  platform::Clipboard* clipboard = platform::Shell().clipboard;
  popup->bar->EnableCommand(kCommandCopy, !ItemText(kToField).empty());
  popup->bar->EnableCommand(kCommandPaste, clipboard && clipboard->HasUnicodeText());
  const std::optional<PairChoice> pair = CurrentPair();
  const std::vector<PairChoice> favourites = FavouritePairs();
  const bool favourite = pair && std::find(favourites.begin(), favourites.end(), *pair) != favourites.end();
  popup->bar->EnableCommand(kCommandAddFavourite, pair && !favourite);
  popup->bar->EnableCommand(kCommandRemoveFavourite, favourite);
}

TitleTab UnitScreen::CurrentTitleTab() const {
  const QString name = category_ ? platform::ToQString(category_->Name()) : QString();
  const QFontMetrics metrics(titleFont_);
  return TitleTabFor(rect(), QSize(metrics.horizontalAdvance(name), metrics.height()));
}

// The page's gradient is drawn once for each size and copied from then on. A copy gives every
// pixel as the whole drawing has it under any clip, where a gradient filled anew within a clip
// rounds the column at the clip's edge differently: so the keypad's buttons, which paint every
// pixel they cover, need not have the page painted under them, and a tap repaints the button
// alone.
const QImage& UnitScreen::Gradient(const QRect& client, qreal pixelRatio) {
  const QSize pixels = (QSizeF(client.size()) * pixelRatio).toSize();
  if (gradient_.size() != pixels || gradient_.devicePixelRatio() != pixelRatio) {
    gradient_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    gradient_.setDevicePixelRatio(pixelRatio);
    QPainter painter(&gradient_);
    const QRect area(QPoint(0, 0), client.size());
    QLinearGradient gradient(area.topLeft(), QPointF(area.left() + area.width(), area.top()));
    gradient.setColorAt(0, kGradientLeft);
    gradient.setColorAt(1, kGradientRight);
    painter.fillRect(area, gradient);
  }
  return gradient_;
}

platform::PaintedPart UnitScreen::Part(int) const {
  return {.role = QAccessible::Button,
          .name = category_ ? platform::ToQString(category_->Name()) : QString(),
          .description = {},
          .rect = CurrentTitleTab().tapArea,
          .enabled = true,
          .focused = false};
}

void UnitScreen::PressPart(int) { PostCommand(kCommandChooseCategory); }

void UnitScreen::OnPaint(Message& m) {
  QPainter& painter = *m.Data<QPainter>();
  painter.save();
  const QRect client = rect();
  painter.drawImage(client.topLeft(), Gradient(client, painter.device()->devicePixelRatioF()));

  // A field's or a button's repaint paints the gradient under it, not the title or the labels
  // elsewhere (a text is cut to its rectangle, the tab's lines lie within its outline).
  painter.setBackgroundMode(Qt::TransparentMode);
  const TitleTab tab = CurrentTitleTab();
  if (IsBeingPainted(tab.outline.boundingRect().adjusted(-1, -1, 1, 1))) {
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPolyline(tab.outline);
    painter.setFont(titleFont_);
    painter.setPen(platform::SysColor(platform::SystemColor::WindowText));
    if (category_) {
      painter.drawText(tab.nameArea, Qt::AlignCenter | Qt::TextSingleLine, platform::ToQString(category_->Name()));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(tab.rightTop, tab.rightBottom);
  }

  painter.setFont(font());
  painter.setPen(platform::SysColor(platform::SystemColor::WindowText));
  for (const auto& [labelId, stringId] : {std::pair{kFromLabel, kStringFrom}, std::pair{kToLabel, kStringTo}}) {
    const QRect label = ItemRect(labelId);
    if (!IsBeingPainted(label)) continue;
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     platform::ToQString(res::LoadString(stringId)));
  }
  painter.restore();
}

void UnitScreen::OnTapReleased(Message& m) {
  const QPoint point(platform::LowWord(m.lParam), platform::HighWord(m.lParam));
  if (CurrentTitleTab().tapArea.contains(point)) PostCommand(kCommandChooseCategory);
}

void OpenUnitScreen() {
  UnitScreen screen;
  screen.RunModal();
}

void OpenUnitScreenOn(int categoryId, int fromUnit) {
  if (categoryId >= 0 && categoryId < kCategoryCount) {
    const std::unique_ptr<UnitCategory> category = CreateUnitCategory(categoryId, Settings().Selection[categoryId]);
    if (fromUnit >= 0 && fromUnit < category->UnitCount()) {
      const int to = category->ToIndex() == fromUnit ? category->FromIndex() : category->ToIndex();
      category->SetSelection(fromUnit, to);
      Settings().Category = static_cast<std::uint16_t>(categoryId);
      Settings().Selection[categoryId] = category->Selection();
    }
  }
  OpenUnitScreen();
}

}  // namespace mx::units
