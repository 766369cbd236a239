/*
 * Builds a card's display texts from its caption parts and its formatted value.
 */
#include "analysis/zelk_kpi.h"

#include "common/number_format.h"

std::string TZelkKpi::Caption() const { return Caption2.empty() ? Caption1 : Caption1 + " " + Caption2; }

std::string TZelkKpi::AsString() const { return Missing ? std::string() : FormatPattern(Value, Format); }
