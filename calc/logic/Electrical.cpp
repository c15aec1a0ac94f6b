#include "calc/logic/Electrical.h"

#include <cmath>
#include <optional>

namespace mx::calc {

namespace {

using enum ElectricalQuantity;
using Refused = std::optional<ElectricalQuantity>;

struct FormulaRow {
  ElectricalFields fields;
  Refused (*refused)(const ElectricalInput&);
  double (*value)(const ElectricalInput&);
};

Refused Never(const ElectricalInput&) { return std::nullopt; }

// By formula row; the refusal is tested before anything is computed.
constexpr FormulaRow kFormulas[kElectricalFormulaCount] = {
    {{{Watts, Ohms}, Volts},
     [](const ElectricalInput& in) -> Refused { return in.watts < 0 ? Refused(Watts) : in.ohms < 0 ? Refused(Ohms) : std::nullopt; },
     [](const ElectricalInput& in) { return std::sqrt(in.watts * in.ohms); }},
    {{{Watts, Amperes}, Volts},
     [](const ElectricalInput& in) -> Refused { return in.amperes <= 0 ? Refused(Amperes) : std::nullopt; },
     [](const ElectricalInput& in) { return in.watts / in.amperes; }},
    {{{Amperes, Ohms}, Volts}, Never, [](const ElectricalInput& in) { return in.amperes * in.ohms; }},
    {{{Volts, Amperes}, Ohms},
     [](const ElectricalInput& in) -> Refused { return in.amperes == 0 ? Refused(Amperes) : std::nullopt; },
     [](const ElectricalInput& in) { return in.volts / in.amperes; }},
    {{{Volts, Watts}, Ohms},
     [](const ElectricalInput& in) -> Refused { return in.watts == 0 ? Refused(Watts) : std::nullopt; },
     [](const ElectricalInput& in) { return std::pow(in.volts, 2) / in.watts; }},
    {{{Watts, Amperes}, Ohms},
     [](const ElectricalInput& in) -> Refused { return in.amperes == 0 ? Refused(Amperes) : std::nullopt; },
     [](const ElectricalInput& in) { return in.watts / std::pow(in.amperes, 2); }},
    {{{Volts, Ohms}, Amperes},
     [](const ElectricalInput& in) -> Refused { return in.ohms == 0 ? Refused(Ohms) : std::nullopt; },
     [](const ElectricalInput& in) { return in.volts / in.ohms; }},
    {{{Watts, Volts}, Amperes},
     [](const ElectricalInput& in) -> Refused { return in.volts == 0 ? Refused(Volts) : std::nullopt; },
     [](const ElectricalInput& in) { return in.watts / in.volts; }},
    {{{Watts, Ohms}, Amperes},
     [](const ElectricalInput& in) -> Refused { return in.ohms <= 0 ? Refused(Ohms) : in.watts < 0 ? Refused(Watts) : std::nullopt; },
     [](const ElectricalInput& in) { return std::sqrt(in.watts / in.ohms); }},
    {{{Volts, Amperes}, Watts}, Never, [](const ElectricalInput& in) { return in.volts * in.amperes; }},
    {{{Amperes, Ohms}, Watts}, Never, [](const ElectricalInput& in) { return std::pow(in.amperes, 2) * in.ohms; }},
    {{{Volts, Ohms}, Watts},
     [](const ElectricalInput& in) -> Refused { return in.ohms == 0 ? Refused(Ohms) : std::nullopt; },
     [](const ElectricalInput& in) { return std::pow(in.volts, 2) / in.ohms; }},
};

}  // namespace

const ElectricalFields& ElectricalFieldsFor(ElectricalFormula formula) {
  return kFormulas[static_cast<int>(formula)].fields;
}

Outcome<ElectricalResult, ElectricalQuantity> CalculateElectrical(ElectricalFormula formula,
                                                                  const ElectricalInput& input) {
  const FormulaRow& row = kFormulas[static_cast<int>(formula)];
  if (const Refused field = row.refused(input)) return Refuse(*field);
  return ElectricalResult{row.fields.output, row.value(input)};
}

}  // namespace mx::calc
