#include "platform/qt/TextFitCheck.h"

#include "platform/qt/Controls.h"
#include "platform/qt/Page.h"
#include "platform/qt/Text.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

namespace mx::platform {
namespace {

std::string Described(const Control& control, std::u16string_view text) {
  return "control " + std::to_string(control.ControlId()) + " \"" + ToQString(text).toStdString() + "\"";
}

std::string Sizes(qreal needWidth, qreal needHeight, int width, int height) {
  return std::to_string(int(std::ceil(needWidth))) + "x" + std::to_string(int(std::ceil(needHeight))) + " in " +
         std::to_string(width) + "x" + std::to_string(height);
}

// A push button draws its label on one line, centred: in the desktop style's contents box, or
// within its one-pixel frame when its page gives it colours of its own.
std::optional<std::string> CutButton(ButtonControl& button) {
  if (button.IsOwnerDraw() || button.Text().empty()) return std::nullopt;
  const std::optional<ControlColors> colors = button.Colors();
  const QFont font = colors ? colors->font : button.font();
  int room = button.width() - 2;
  if (!colors) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
  }
  const int width = QFontMetrics(font).horizontalAdvance(WithoutPrefix(button.Text()));
  if (width <= room) return std::nullopt;
  return "button " + Described(button, button.Text()) + ": text " + std::to_string(width) + " wide in " +
         std::to_string(room);
}

// A check box or radio button draws its mark, a space and its label on one line; the style says
// how wide all of it is.
template <class Box>
std::optional<std::string> CutTwoState(Box& box, const char* kind) {
  if (box.Text().empty()) return std::nullopt;
  const int need = box.sizeHint().width();
  if (need <= box.width()) return std::nullopt;
  return std::string(kind) + " " + Described(box, box.Text()) + ": " + std::to_string(need) + " wide in " +
         std::to_string(box.width());
}

std::optional<std::string> CutLabel(LabelControl& label) {
  if (label.Text().empty()) return std::nullopt;
  const QRectF bounds = label.TextBounds();
  // Half a pixel of rounding is no cut.
  if (bounds.left() >= -0.5 && bounds.right() <= label.width() + 0.5 && bounds.bottom() <= label.height() + 0.5)
    return std::nullopt;
  return "static text " + Described(label, label.Text()) + ": text " +
         Sizes(bounds.right() - std::min<qreal>(bounds.left(), 0), bounds.bottom(), label.width(), label.height());
}

}  // namespace

std::vector<std::string> CutTexts(Page& page) {
  std::vector<std::string> cuts;
  const std::string where = "dialog " + std::to_string(page.DialogId()) + ", ";
  for (QWidget* widget : page.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&page)) continue;
    std::optional<std::string> cut;
    if (auto* label = dynamic_cast<LabelControl*>(widget)) cut = CutLabel(*label);
    else if (auto* button = dynamic_cast<ButtonControl*>(widget)) cut = CutButton(*button);
    else if (auto* check = dynamic_cast<CheckBoxControl*>(widget)) cut = CutTwoState(*check, "check box");
    else if (auto* radio = dynamic_cast<RadioButtonControl*>(widget)) cut = CutTwoState(*radio, "radio button");
    if (cut) cuts.push_back(where + *cut);
  }
  return cuts;
}

}  // namespace mx::platform
