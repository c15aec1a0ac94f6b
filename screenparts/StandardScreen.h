#pragma once

// The frame of an entry screen: full screen with the OK button, a title band at the top
// showing the window text, the controls moved down below it, and the OK, Cancel, Done and
// Cancel-menu commands ending the screen, and F1 opening the help file at the screen's own
// section. A screen gets all of it by deriving from
// StandardScreen and naming it as the base of its message map; a screen that handles
// WM_INITDIALOG or WM_PAINT itself calls OnInitDialog or OnPaint of this class first.

#include "platform/qt/Accessibility.h"
#include "platform/qt/Page.h"

#include <string_view>

namespace mx {

class StandardScreen : public platform::Page, public platform::PaintedParts {
 public:
  enum class TitleBand { Shown, None };

  explicit StandardScreen(int dialogId, TitleBand band = TitleBand::Shown);
  explicit StandardScreen(const res::DialogTemplate& dialog, TitleBand band = TitleBand::Shown);

  // scaled(24), or 0 for a screen without a band.
  int TitleBandHeight() const;

  // The title band's text is the window text, at most this many characters.
  static constexpr int kMaxTitleLength = 48;

  // A screen reader meets the title band as static text.
  int PartCount() const override { return TitleBandHeight() > 0 ? 1 : 0; }
  platform::PaintedPart Part(int index) const override;
  QAccessible::Role WholeRole() const override { return QAccessible::Pane; }

  // The help file's section of the screen ("#unit"...), opened by F1; none passes the request
  // to the screen below. The text lives as long as the screen (a literal).
  void SetHelpAnchor(std::u16string_view anchor) { helpAnchor_ = anchor; }
  std::u16string_view HelpAnchor() const { return helpAnchor_; }

  MX_MESSAGE_MAP(StandardScreen, platform::Page)

 protected:
  void OnInitDialog(platform::Message& m);
  void OnPaint(platform::Message& m);
  void OnSettingChange(platform::Message& m);
  void OnHelp(platform::Message& m);
  void OnOk();
  void OnCancel();
  void OnDone();
  void OnMenuCancel();

 private:
  TitleBand band_;
  std::u16string_view helpAnchor_;
};

}  // namespace mx
