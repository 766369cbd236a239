#include "export/dumps/column_dump_col_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/number_format.h"

namespace {

// Index searches divide values that are floats by powers of ten; a quotient a rounding error above a whole number
// still counts as that number.
constexpr double kSlack = 1e-6;

}  // namespace

TColumnDumpCol& TColumnDumpColList::Add() {
  static const char kSymbols[] = "o#~^@x-%$!&=";
  auto col = std::make_unique<TColumnDumpCol>();
  const int count = Count() + 1;
  col->SetSymbol(count <= 12 ? kSymbols[count - 1] : static_cast<char>(count + 84));
  FCols.push_back(std::move(col));
  return *FCols.back();
}

TColumnDumpCol& TColumnDumpColList::AddHeader() {
  FCols.insert(FCols.begin(), std::make_unique<TColumnDumpCol>());
  return *FCols.front();
}

TColumnDumpCol& TColumnDumpColList::GetColumn(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("TColumnDumpColList::GetColumn");
  return *FCols[static_cast<size_t>(AIndex)];
}

float TColumnDumpColList::GetMaxValue() const {
  if (FCols.empty()) return 0;
  float result = FCols.front()->GetMaxValue();
  for (const auto& col : FCols) result = std::max(result, col->GetMaxValue());
  return result;
}

float TColumnDumpColList::GetMinValue() const {
  float result = 0;
  for (const auto& col : FCols) result = std::min(result, col->GetMinValue());
  return result;
}

double TColumnDumpColList::GetAxisLabelGap() const {
  double range = static_cast<double>(GetMaxValue()) - GetMinValue();
  if (!(range > 0)) {
    // All values equal: no step would end the index searches. The gap is 1, unless the value lies beyond a million,
    // when the gap is found for the value's size so that the labels down to it stay few.
    const double size = std::fabs(static_cast<double>(GetMinValue()));
    if (size <= 1e6) return 1;
    range = size;
  }
  int k = 0;
  while (range > std::pow(10.0, k)) ++k;
  while (std::pow(10.0, k) > range) --k;
  const double p = std::pow(10.0, k);
  const double n = std::ceil(range / p - kSlack);
  return n <= 6 ? p : 2 * p;
}

int TColumnDumpColList::GetAxisLabelMaxIndex() const {
  const double max = GetMaxValue();
  if (max <= 0) return 0;
  return static_cast<int>(std::ceil(max / GetAxisLabelGap() - kSlack));
}

int TColumnDumpColList::GetAxisLabelMinIndex() const {
  const double min = GetMinValue();
  if (min >= 0) return 0;
  return static_cast<int>(std::floor(min / GetAxisLabelGap() + kSlack));
}

std::string TColumnDumpColList::GetAxisLabelFormat() const {
  const double gap = GetAxisLabelGap();
  if (gap >= 100) return "0";
  if (gap >= 10) return "0.0";
  if (gap >= 1) return "0.00";
  if (gap >= 0.1 - 1e-12) return "0.000";
  return "0.0000";
}

int TColumnDumpColList::GetAxisLabelWidth() const {
  const double gap = GetAxisLabelGap();
  const std::string format = GetAxisLabelFormat();
  const std::string top = FormatPattern(gap * GetAxisLabelMaxIndex(), format);
  const std::string bottom = FormatPattern(gap * GetAxisLabelMinIndex(), format);
  return static_cast<int>(std::max(top.size(), bottom.size())) + 2;
}

std::string TColumnDumpColList::GetAxisLabel(int AIndex) const {
  std::string label = FormatPattern(AIndex * GetAxisLabelGap(), GetAxisLabelFormat()) + " ";
  const size_t width = static_cast<size_t>(GetAxisLabelWidth());
  if (label.size() < width) label.insert(0, width - label.size(), ' ');
  return label;
}
