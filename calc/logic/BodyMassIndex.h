#pragma once

#include <string>

#include "calc/logic/Outcome.h"

// The body mass index from weight and height, classified by the WHO scale and by the lower
// cut-offs used for Asian populations.
namespace mx::calc {

// The unit combo's rows: kilograms and metres, or pounds and inches.
enum class BodyUnits { Metric, Imperial };

// The classes in the order of their texts, strings 380 to 387.
enum class BmiClass {
  SevereThinness,
  ModerateThinness,
  MildThinness,
  Normal,
  Overweight,
  ObeseClassOne,
  ObeseClassTwo,
  ObeseClassThree,
};

enum class BmiField { Weight, Height };

struct BmiInput {
  double weight = 0;
  double height = 0;
  BodyUnits units = BodyUnits::Metric;
};

struct BmiResult {
  std::u16string index;  // "%.1f"
  BmiClass who;
  BmiClass asian;
};

// The index w ÷ pow(h, 2), or (703 × w) ÷ pow(h, 2) in pounds and inches, shown to one decimal
// and classified on that shown value (an index shown "25.0" is overweight, never normal). A
// weight or height of 0 or below, or not finite, refuses its field; so does an index that is
// not finite (a height so small that the index overflows refuses the Height field).
Outcome<BmiResult, BmiField> CalculateBmi(const BmiInput& input);

}  // namespace mx::calc
