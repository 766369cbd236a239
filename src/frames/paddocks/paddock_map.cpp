/*
 * Holds the tiles of a paddock map, their selection, the grid they stand in and their pixel
 * rectangles. Tiles are added first; Arrange then turns the tile count and client size into rows
 * and columns, and LayOut turns those into the rectangles that GetByXY searches. Both steps pass
 * the client size through AreaOf, so grid and rectangles describe the same area. Adding tiles
 * calls for a new Arrange, because LayOut fills just the cells of the grid it finds.
 */
#include "frames/paddocks/paddock_map.h"

#include <cmath>

#include "model/land/paddock.h"

TPaddockMap::TArea TPaddockMap::AreaOf(int AClientWidth, int AClientHeight) {
  const int h = AClientHeight - 2;
  // A drawing area shorter than two pixels is taken as one pixel high, so the aspect stays finite.
  return {AClientWidth - 1, h < 1 ? 1 : h};
}

// Six tiles at aspect 1.5: one row gives a ratio of 0.25, inverted to 4; two rows of three give
// 1.0; three rows of two give 2.25, which is worse, so two rows are kept.
TPaddockMap::TGrid TPaddockMap::ChooseGrid(int ACount, float AAspect) {
  if (ACount <= 0) return {1, 1};
  float previous = 0.0f;
  int rows = ACount;
  for (int r = 1; r <= ACount + 1; ++r) {
    const int c = (ACount + r - 1) / r;
    // Tile width over tile height, that is AAspect * r / c. Inverting values below 1 lets tall and
    // wide tiles be compared on one scale.
    float shape = (AAspect / static_cast<float>(c)) / (1.0f / static_cast<float>(r));
    if (shape < 1.0f) shape = 1.0f / shape;
    if (r > 1 && shape > previous) {
      rows = r - 1;
      break;
    }
    // Five tiles in four rows of two leave the last row empty (8 >= 5 + 2), so 999 stands in for
    // that ratio.
    previous = c * r >= ACount + c ? 999.0f : shape;
  }
  return {rows, (ACount + rows - 1) / rows};
}

TPaddockMapItem& TPaddockMap::Add(std::string AName, TPaddock* APaddock) {
  // Tiles are held by pointer, so the returned reference stays good while the list grows, until
  // Clear.
  FList.push_back(std::make_unique<TPaddockMapItem>(std::move(AName), APaddock));
  return *FList.back();
}

void TPaddockMap::DeselectAll() {
  for (const auto& item : FList) item->SetSelected(false);
}

TPaddockMapItem* TPaddockMap::FirstSelected() const {
  for (const auto& item : FList)
    if (item->GetSelected()) return item.get();
  return nullptr;
}

int TPaddockMap::SelCount() const {
  int count = 0;
  for (const auto& item : FList)
    if (item->GetSelected()) ++count;
  return count;
}

float TPaddockMap::SelArea() const {
  float area = 0.0f;
  for (const auto& item : FList)
    if (item->GetSelected() && item->GetPaddock() != nullptr) area += item->GetPaddock()->GetArea();
  return area;
}

TPaddockMapItem* TPaddockMap::GetByXY(int AX, int AY) const {
  for (const auto& item : FList)
    if (item->Encloses(AX, AY)) return item.get();
  return nullptr;
}

void TPaddockMap::Arrange(int AClientWidth, int AClientHeight) {
  const TArea area = AreaOf(AClientWidth, AClientHeight);
  const TGrid grid = ChooseGrid(Count(), static_cast<float>(area.W) / static_cast<float>(area.H));
  FRowCount = grid.Rows;
  FColCount = grid.Cols;
}

void TPaddockMap::LayOut(int AClientWidth, int AClientHeight) {
  const TArea area = AreaOf(AClientWidth, AClientHeight);
  // Halves round to even, as every rounding of the program's drawing does.
  const auto at = [](int ASize, int AIndex, int AOf) {
    // Neighbours compute their shared edge from the same index, so rounding leaves no gap: 100
    // pixels in 8 columns puts edge 1 at 12 (12.5) and edge 3 at 38 (37.5).
    return static_cast<int>(std::nearbyint(static_cast<double>(ASize) * AIndex / AOf));
  };
  for (int row = 0; row < FRowCount; ++row)
    for (int col = 0; col < FColCount; ++col) {
      const int index = col + row * FColCount;
      if (index >= Count()) continue;
      GetItem(index).SetRect(at(area.W, col, FColCount), at(area.H, row, FRowCount), at(area.W, col + 1, FColCount),
                             at(area.H, row + 1, FRowCount));
    }
}

std::string TPaddockMap::Caption(const TPaddockMapItem& AItem, int ANameWidth) {
  if (ANameWidth > AItem.GetX2() - AItem.GetX1() - 8 && AItem.GetPaddock() != nullptr) {
    std::string abbrev = AItem.GetPaddock()->GetAbbrev();
    if (!abbrev.empty()) return abbrev;
  }
  return AItem.GetName();
}
