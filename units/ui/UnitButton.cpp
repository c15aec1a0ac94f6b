#include "units/ui/UnitButton.h"

#include "units/UnitCategory.h"
#include "units/ui/UnitListScreen.h"
#include "units/ui/UnitMessages.h"

#include "screenparts/ScreenFont.h"
#include "platform/qt/Density.h"
#include "platform/qt/IconResources.h"
#include "platform/qt/Messages.h"
#include "platform/qt/SystemMetrics.h"
#include "platform/qt/Text.h"
#include "platform/qt/Window.h"
#include "units/ui/UnitIconIds.h"

#include <QPainter>

namespace mx::units {

UnitButton::UnitButton() { FitDensity(); }

// The size, font and image follow the density the screen is made at (a zoom makes it anew).
void UnitButton::FitDensity() {
  const int density = platform::ScreenDensity().x;
  if (density == density_) return;
  density_ = density;
  size_ = UnitButtonSizeFor(density);
  font_ = CreateScreenFont(platform::kDialogFontFace, 90, false, false);
  image_ = platform::LoadIconResource(res::kIconUnitButton, size_.width, size_.height);
}

// The button outlives this when its screen goes: it must no longer call back.
UnitButton::~UnitButton() {
  QObject::disconnect(clicked_);
  if (button_) button_->SetDrawHook({});
}

void UnitButton::Attach(platform::ButtonControl& button) {
  FitDensity();
  if (button_ && button_ != &button) button_->SetDrawHook({});
  button_ = &button;
  button.SetDrawHook([this](QPainter& painter, const platform::DrawItem& item) { Paint(painter, item); });
  // The click reaches the screen as a command first; the button itself then answers it, once
  // however often its screen is initialised.
  QObject::disconnect(clicked_);
  clicked_ = QObject::connect(&button, &QAbstractButton::clicked, &button, [this] { Pick(); });
  UpdateSpokenName();
}

void UnitButton::SetSpokenPrefix(std::u16string_view prefix) {
  spokenPrefix_ = std::u16string(prefix);
  UpdateSpokenName();
}

// "From unit: metres", kept to the unit shown.
void UnitButton::UpdateSpokenName() {
  if (!button_) return;
  std::u16string name = spokenPrefix_;
  if (category_ && unitIndex_ != -1) name += u" " + std::u16string(category_->UnitName(unitIndex_));
  button_->SetSpokenName(name);
}

void UnitButton::SetCategory(UnitCategory* category, int unitIndex) {
  category_ = category;
  SetUnitIndex(unitIndex);
}

void UnitButton::SetUnitIndex(int unitIndex) {
  unitIndex_ = unitIndex;
  if (button_) button_->update();
  UpdateSpokenName();
}

QPoint UnitButton::NameOrigin() const { return QPoint(platform::ScaledX(4), fieldHeight_ + platform::ScaledY(8)); }

void UnitButton::Paint(QPainter& painter, const platform::DrawItem& item) const {
  painter.save();
  const QRect rect = item.rect;
  painter.drawPixmap(rect.topLeft(), image_);
  if (item.focused) {
    painter.setPen(QPen(platform::SysColor(platform::SystemColor::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  // A name longer than its area ends with "..." before the arrow, never over it; it is cut to its
  // area, which a repaint of the field over the button's upper part does not reach.
  const int arrowLeft = rect.left() + rect.width() * kUnitButtonArrowLeft / kUnitButtonDesignSize.width;
  const QRect text(rect.topLeft() + NameOrigin(), QPoint(arrowLeft - platform::ScaledX(3), rect.bottom()));
  if (category_ && unitIndex_ != -1 && item.Paints(text)) {
    painter.setFont(font_);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(platform::SysColor(platform::SystemColor::WindowText));
    const QString name = painter.fontMetrics().elidedText(platform::ToQString(category_->UnitName(unitIndex_)),
                                                          Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
  }
  painter.restore();
}

void UnitButton::Pick() {
  if (!category_ || !button_) return;
  UnitListScreen list(*category_, unitIndex_);
  // Read as the button is, "From unit".
  std::u16string_view title = spokenPrefix_;
  if (title.ends_with(u':')) title.remove_suffix(1);
  list.SetSpokenTitle(title);
  list.RunModal();
  SetUnitIndex(list.SelectedIndex());
  if (!button_) return;
  if (platform::Window* screen = button_->OwnerPage()) {
    screen->PostMessage(WM_UNITPICKED, static_cast<platform::WParam>(unitIndex_), 0);
  }
}

}  // namespace mx::units
