/*
 * Grows a filled area from one start pixel with an explicit stack instead of recursion, so a large
 * area cannot exhaust the call stack. Both public fills share one template and differ only in the
 * test that decides whether a pixel belongs to the area.
 */
#include "common/draw/flood_fill.h"

#include <utility>
#include <vector>

namespace {

// Visits each pixel at most once (a mark per pixel), so a fill colour that itself passes AInside still ends.
template <class TInside>
void Fill(TBitmap& ABitmap, int AX, int AY, TColour AFill, TInside AInside) {
  const int width = ABitmap.Width();
  const int height = ABitmap.Height();
  if (AX < 0 || AY < 0 || AX >= width || AY >= height) return;
  std::vector<bool> seen(static_cast<size_t>(width) * height, false);
  std::vector<std::pair<int, int>> pending{{AX, AY}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (x < 0 || y < 0 || x >= width || y >= height) continue;
    const size_t at = static_cast<size_t>(y) * width + x;
    // Several neighbours can stack the same pixel, so the mark drops the later copies. The colour
    // is tested before SetPixel below overwrites it.
    if (seen[at] || !AInside(ABitmap.Pixel(x, y))) continue;
    seen[at] = true;
    ABitmap.SetPixel(x, y, AFill);
    pending.push_back({x + 1, y});
    pending.push_back({x - 1, y});
    pending.push_back({x, y + 1});
    pending.push_back({x, y - 1});
  }
}

}  // namespace

void FloodFillToBorder(TBitmap& ABitmap, int AX, int AY, TColour ABorder, TColour AFill) {
  Fill(ABitmap, AX, AY, AFill, [ABorder](TColour APixel) { return APixel != ABorder; });
}

void FloodFillSurface(TBitmap& ABitmap, int AX, int AY, TColour ASurface, TColour AFill) {
  Fill(ABitmap, AX, AY, AFill, [ASurface](TColour APixel) { return APixel == ASurface; });
}
