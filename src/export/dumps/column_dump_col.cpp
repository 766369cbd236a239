/*
 * Turns a column's header and value texts into what the writers need: header lines with a common
 * width, and numbers read back from the texts. Widths count characters, not bytes, so padded cells
 * line up when texts hold accented letters. The numeric readers parse the texts on each call,
 * while the split header and width are stored and go stale once header or rows change.
 */
#include "export/dumps/column_dump_col.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "common/persist/undo_object.h"
#include "common/persist/value_text.h"

// UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes, counts 1.
int TextWidth(const std::string& AText) {
  int width = 0;
  for (const char c : AText)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  return width;
}

std::string PadRight(const std::string& AText, int AWidth) {
  // Without the lower bound of 0 a longer text would give a negative count, which as size_t is
  // huge.
  return AText + std::string(static_cast<size_t>(std::max(0, AWidth - TextWidth(AText))), ' ');
}

std::string Quoted(const std::string& AText) { return value_text::InQuotes(json_text::Escape(AText)); }

std::string PadLeft(const std::string& AText, int AWidth) {
  return std::string(static_cast<size_t>(std::max(0, AWidth - TextWidth(AText))), ' ') + AText;
}

// Call after the rows are filled, since their texts count towards the width. "land.area" gives
// "land" and "area"; an empty header gives one empty part.
void TColumnDumpCol::SplitHeader() {
  FHeaderRows.clear();
  std::string rest = FHeader;
  for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1))
    FHeaderRows.push_back(rest.substr(0, dot));
  FHeaderRows.push_back(rest);
  FMaxWidth = 0;
  for (const auto* list : {&FHeaderRows, &FRows})
    for (const std::string& text : *list) FMaxWidth = std::max(FMaxWidth, TextWidth(text));
}

std::string TColumnDumpCol::GetCamelCaseHeader() const {
  std::string header = FHeader;
  if (!header.empty() && header[0] >= 'A' && header[0] <= 'Z') header[0] = static_cast<char>(header[0] - 'A' + 'a');
  return header;
}

std::string TColumnDumpCol::GetLegend() const { return std::string(1, FSymbol) + " " + FHeader; }

float TColumnDumpCol::GetValue(int AIndex) const {
  if (AIndex < 0 || AIndex >= static_cast<int>(FRows.size())) return 0;
  double value = 0;
  if (!TryParseNumber(FRows[static_cast<size_t>(AIndex)], value) || !std::isfinite(static_cast<float>(value)))
    return 0;
  return static_cast<float>(value);
}

float TColumnDumpCol::GetMaxValue() const {
  if (FRows.empty()) return 0;
  // Starting from row 0 instead of 0 keeps an all-negative column's maximum negative: -5 and -3
  // give -3.
  float result = GetValue(0);
  for (int i = 1; i < static_cast<int>(FRows.size()); ++i) result = std::max(result, GetValue(i));
  return result;
}

float TColumnDumpCol::GetMinValue() const {
  if (FRows.empty()) return 0;
  float result = GetValue(0);
  for (int i = 1; i < static_cast<int>(FRows.size()); ++i) result = std::min(result, GetValue(i));
  return result;
}
