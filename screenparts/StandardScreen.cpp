#include "screenparts/StandardScreen.h"

#include "screenparts/ScreenServices.h"
#include "platform/qt/Density.h"
#include "platform/qt/SystemMetrics.h"

#include <QPainter>

namespace mx {

using platform::Message;

StandardScreen::StandardScreen(int dialogId, TitleBand band) : Page(dialogId), band_(band) {}

StandardScreen::StandardScreen(const res::DialogTemplate& dialog, TitleBand band) : Page(dialog), band_(band) {}

std::span<const platform::MessageEntry<StandardScreen>> StandardScreen::Messages() {
  using namespace platform;
  static constexpr MessageEntry<StandardScreen> kMessages[] = {
      OnMessage(WM_INITDIALOG, &StandardScreen::OnInitDialog),
      OnMessage(WM_PAINT, &StandardScreen::OnPaint),
      OnMessage(WM_SETTINGCHANGE, &StandardScreen::OnSettingChange),
      OnMessage(WM_HELP, &StandardScreen::OnHelp),
      OnCommand(IDOK, &StandardScreen::OnOk),
      OnCommand(IDCANCEL, &StandardScreen::OnCancel),
      OnCommand(IDM_SHAREDDONE, &StandardScreen::OnDone),
      OnCommand(IDM_SHAREDCANCEL, &StandardScreen::OnMenuCancel),
  };
  return kMessages;
}

int StandardScreen::TitleBandHeight() const { return band_ == TitleBand::Shown ? platform::ScaledY(24) : 0; }

platform::PaintedPart StandardScreen::Part(int) const {
  return {.role = QAccessible::StaticText,
          .name = windowTitle().left(kMaxTitleLength),
          .description = {},
          .rect = QRect(0, 0, width(), TitleBandHeight()),
          .enabled = true,
          .focused = false};
}

void StandardScreen::OnInitDialog(Message&) {
  ShowFullScreen(true);
  if (const int band = TitleBandHeight(); band > 0) {
    for (QWidget* control : Items()) control->move(control->x(), control->y() + band);
  }
}

void StandardScreen::OnPaint(Message& m) {
  const int band = TitleBandHeight();
  if (band == 0) return;
  using platform::SysColor;
  using platform::SystemColor;
  QPainter& painter = *m.Data<QPainter>();
  painter.save();
  const QRect rect(0, 0, width(), band);
  painter.fillRect(rect, SysColor(SystemColor::ButtonHighlight));
  painter.setFont(platform::BoldSystemFont());
  painter.setPen(SysColor(SystemColor::Highlight));
  const QString title = windowTitle().left(kMaxTitleLength);
  const int left = platform::ScaledX(8);
  painter.drawText(QRect(left, 0, width() - left, band), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   title);
  const int rule = platform::ScaledY(1) >= 2 ? 2 : 1;
  painter.fillRect(QRect(0, band - rule, width(), rule), Qt::black);
  painter.restore();
}

// The input panel never covers the screen on a desktop with a keyboard: nothing moves.
void StandardScreen::OnSettingChange(Message&) {}

void StandardScreen::OnHelp(Message& m) {
  if (helpAnchor_.empty()) {
    m.handled = false;
    return;
  }
  ShowHelp(helpAnchor_);
}

void StandardScreen::OnOk() { EndDialog(platform::IDOK); }
void StandardScreen::OnCancel() { EndDialog(platform::IDCANCEL); }
void StandardScreen::OnDone() { EndDialog(platform::IDOK); }
void StandardScreen::OnMenuCancel() { EndDialog(platform::IDCANCEL); }

}  // namespace mx
