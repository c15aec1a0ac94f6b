#pragma once

// The calculator screens' strings: the refusal they add to "Invalid value.", the tip message,
// the rows of their formula and unit combos, the body mass index classes and their soft-key
// labels.

#include "platform/core/ResourceTypes.h"
#include "platform/core/TableLookup.h"

namespace mx::res {

inline constexpr StringEntry kCalcStrings[] = {
    {15, u"Full"},  // the antenna's whole wavelength
    {20, u"The number is too large."},
    {29, u"Total to pay: %.02f\r\nTip amount: %.02f\r\nAmount per person: %.02f"},

    // The circle screen's formulas and angle units.
    {200, u"Circumference"},
    {201, u"Area"},
    {202, u"Arc Length"},
    {203, u"Degree/Radian Conversion"},
    {204, u"sin (x)"},
    {205, u"cos (x)"},
    {206, u"tan (x)"},
    {207, u"cosec (x)"},
    {208, u"sec (x)"},
    {209, u"cot (x)"},
    {210, u"Cylinder Volume"},
    {211, u"Cylinder Surface Area"},
    {212, u"Cone Volume"},
    {213, u"Sphere Volume"},
    {214, u"Sphere Surface Area"},
    {220, u"Degree"},
    {221, u"Radian"},

    // The electrical screen's formulas.
    {250, u"Volts using Watts and Ohms"},
    {251, u"Volts using Watts and Amperes"},
    {252, u"Volts using Amperes and Ohms"},
    {253, u"Ohms using Volts and Amperes"},
    {254, u"Ohms using Volts and Watts"},
    {255, u"Ohms using Watts and Amperes"},
    {256, u"Amperes using Volts and Ohms"},
    {257, u"Amperes using Watts and Volts"},
    {258, u"Amperes using Watts and Ohms"},
    {259, u"Watts using Volts and Amperes"},
    {260, u"Watts using Amperes and Ohms"},
    {261, u"Watts using Volts and Ohms"},

    // The area/volume screen's formulas.
    {300, u"Rectangle Area"},
    {301, u"Rectangle Perimeter"},
    {302, u"Rectangular Prism Volume"},
    {303, u"Rectangular Prism Surface Area"},
    {304, u"Triangle Area"},
    {305, u"Pyramid Volume (Rectangular Base)"},

    // The body mass index screen's units and classes.
    {372, u"Metric"},
    {373, u"Imperial"},
    {380, u"Underweight (Severe thinness)"},
    {381, u"Underweight (Moderate thinness)"},
    {382, u"Underweight (Mild thinness)"},
    {383, u"Normal"},
    {384, u"Overweight (Pre-obese)"},
    {385, u"Obese class I"},
    {386, u"Obese class II"},
    {387, u"Obese class III"},

    // Soft-key labels.
    {40009, u"Clear All"},
    {40091, u"Calculate"},
};
static_assert(detail::SortedById<StringEntry>(kCalcStrings));

}  // namespace mx::res
