#pragma once

// The sales tax screen's sheets and About, and its tax information page, dialog 121, whose
// three headings are drawn bold.

namespace mx::refs {

struct TaxInfoIds {
  static constexpr int kStringCanada = 280;  // the sheets, in combo box order
  static constexpr int kStringUsa = 281;
  static constexpr int kStringEurope = 282;

  static constexpr int kDialog = 121;
  static constexpr int kCanadaHeading = 1083;
  static constexpr int kUsHeading = 1085;
  static constexpr int kEuropeHeading = 1087;
};

}  // namespace mx::refs
