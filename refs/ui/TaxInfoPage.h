#pragma once

// The tax information page (121) of the sales tax screen's "About": when each table was last
// brought up to date, under the three headings drawn bold. OK closes it.

#include "refs/ui/TaxInfoIds.h"

#include "screenparts/StandardScreen.h"

#include <QFont>

namespace mx::refs {

class TaxInfoPage : public StandardScreen, public TaxInfoIds {
 public:
  TaxInfoPage();

  const QFont& HeadingFont() const { return bold_; }

  MX_MESSAGE_MAP(TaxInfoPage, StandardScreen)

  void OnInitDialog(platform::Message& m);
  void OnLabelColors(platform::Message& m);
  void OnCancel();

 private:
  QFont bold_;
};

// Runs the page over the active window.
void RunTaxInfoPage();

}  // namespace mx::refs
