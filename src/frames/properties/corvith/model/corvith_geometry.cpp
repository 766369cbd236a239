/*
 * Works out the places of three things in a planning cell: a caption's two lines, a crop's bar
 * within its month and the corner marker. Each function uses its arguments alone and keeps no
 * state.
 */
#include "frames/properties/corvith/model/corvith_geometry.h"

#include <algorithm>

#include "common/number_format.h"

TCaptionHalves SplitCaption(const std::string& AText) {
  const size_t n = AText.size();
  std::string first = AText.substr(0, n / 2);
  std::string second = AText.substr(n / 2);
  // Positions p are 1-based, counted from the first half's end back by up to five characters.
  for (int i = 0; i <= 5; ++i) {
    const int p = static_cast<int>(first.size()) - i;
    if (p <= 0) break;
    const auto at = static_cast<size_t>(p - 1);
    if (first[at] == ' ') {
      second = first.substr(at + 1) + second;
      first.resize(at);
      break;
    }
    // The same position is tried in the second half, from its far end towards its start: "Dairy
    // cows" is cut into "Dairy" and " cows", and at p = 1 the blank is dropped, which leaves
    // "Dairy" and "cows".
    if (second.size() >= static_cast<size_t>(p) && second[at] == ' ') {
      first += second.substr(0, at);
      second = second.substr(at + 1);
      break;
    }
  }
  return {first, second};
}

std::optional<TRect> CropBarRect(const TRect& ACell, double ADate1, double ADate2, double AMonthStart, int ADays) {
  const double monthEnd = AMonthStart + ADays - 1;
  if ((ADate1 < AMonthStart && ADate2 < AMonthStart) || (ADate1 > monthEnd && ADate2 > monthEnd)) return std::nullopt;
  // The last day has to land on share 1, so a 31-day month spans 30 and its 16th day lies at 0.5;
  // a one-day month would otherwise divide by zero.
  const double span = ADays > 1 ? ADays - 1 : 1;
  const auto share = [&](double ADate) { return std::clamp((ADate - AMonthStart) / span, 0.0, 1.0); };
  const int width = ACell.Width();
  const int inset = ACell.Height() / 4;
  return TRect{ACell.Left + RoundToInt32(share(ADate1) * width), ACell.Top + inset,
               ACell.Left + RoundToInt32(share(ADate2) * width), ACell.Bottom - inset};
}

std::array<TPoint, 3> MarkerTriangle(const TRect& ACell) {
  return {TPoint{ACell.Right - 8, ACell.Top}, TPoint{ACell.Right, ACell.Top}, TPoint{ACell.Right, ACell.Top + 8}};
}
