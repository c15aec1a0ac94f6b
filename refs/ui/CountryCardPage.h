#pragma once

// One country's card: its name as the title, then one row a fact, a socket row with the
// socket's pictures; scrolled as a list. A tap or Enter on the sales tax row of Canada or the
// USA opens that sheet. Done (or Escape) goes back.

#include "refs/CountryCardRows.h"
#include "refs/CountryCards.h"
#include "refs/ui/CodeListIds.h"
#include "refs/ui/PictureList.h"
#include "refs/ui/ReferenceScreen.h"

#include <string_view>
#include <vector>

namespace mx::refs {

// The help section of the card and of its list of countries.
inline constexpr std::u16string_view kCountryCardHelpAnchor = u"#card";

class CountryCardPage : public ReferenceScreen, public CodeListIds {
 public:
  explicit CountryCardPage(const CountryCard& card);

  const std::vector<CardRow>& Rows() const { return rows_; }

 protected:
  void OnInitDialog(platform::Message& m);
  int FillRows(GradientList& rows, platform::ListViewControl& list) override;
  void Choose() override;

  MX_MESSAGE_MAP(CountryCardPage, ReferenceScreen)

 private:
  const CountryCard& card_;
  std::vector<CardRow> rows_;
  std::vector<PictureEntry> entries_;  // one a row; their texts are the rows'
  PictureList pictures_;
};

}  // namespace mx::refs
