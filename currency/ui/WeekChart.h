#pragma once

// The rates information screen's picture of the week: for each currency a small line of its
// seven days against the Canadian dollar, beside its code, with the week's highest and lowest
// rates, so that a steady rate and a moving one tell apart at a glance.

#include "currency/logic/RatesWeek.h"

#include <QFont>
#include <QRect>

#include <span>

class QPainter;

namespace mx::currency {

// Paints the weeks into the area, one cell each: in one column on a portrait page, in two on a
// wider one.
void PaintWeeks(QPainter& painter, const QRect& area, const QFont& font, std::span<const RatesWeek> weeks);

}  // namespace mx::currency
