#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TPaddock;

// How clicks on the paddock map select tiles: one at a time; one, or more with Shift or Ctrl held; or each click
// toggling a tile and a drag selecting every tile it passes over.
enum TPdkMultiSelect { pmsNone, pmsShift, pmsDrag };

// One tile of the paddock map: a paddock of the block (not owned), whether it is selected, and where the last
// layout put it in the drawing area (pixels; right and bottom edges are the next tile's left and top edges).
class TPaddockMapItem {
public:
  TPaddockMapItem(std::string AName, TPaddock* APaddock) : FName(std::move(AName)), FPaddock(APaddock) {}

  const std::string& GetName() const { return FName; }
  TPaddock* GetPaddock() const { return FPaddock; }
  bool GetSelected() const { return FSelected; }
  void SetSelected(bool AValue) { FSelected = AValue; }
  int GetX1() const { return FX1; }
  int GetX2() const { return FX2; }
  int GetY1() const { return FY1; }
  int GetY2() const { return FY2; }
  void SetRect(int AX1, int AY1, int AX2, int AY2) {
    FX1 = AX1;
    FY1 = AY1;
    FX2 = AX2;
    FY2 = AY2;
  }
  // Strictly inside: a point on a border line belongs to no tile.
  bool Encloses(int AX, int AY) const { return FX1 < AX && AX < FX2 && FY1 < AY && AY < FY2; }

private:
  std::string FName;
  TPaddock* FPaddock;  // not owned
  bool FSelected = false;
  int FX1 = 0;
  int FX2 = 0;
  int FY1 = 0;
  int FY2 = 0;
};

// The tiles of the paddock map in block order, owned, and the grid they are laid out in. The grid is chosen so that
// tiles come out as near square as the drawing area allows; it is recomputed whenever the area changes size.
class TPaddockMap {
public:
  // Width and height (pixels) of the area tiles are laid out in, from the drawing area's client size.
  struct TArea {
    int W;
    int H;
  };
  static TArea AreaOf(int AClientWidth, int AClientHeight);
  // The rows and columns for ACount tiles in an area of aspect AAspect (width ÷ height). The search tries row counts
  // from 1 on and keeps the one before the first whose tiles are further from square than the last one's; a row
  // count that would leave a whole row empty never ends the search on the next one. Row counts past ACount + 1 are
  // not tried: an area that has not chosen by then takes ACount rows of one column. No tiles: one row, one column.
  struct TGrid {
    int Rows;
    int Cols;
  };
  static TGrid ChooseGrid(int ACount, float AAspect);

  TPaddockMapItem& Add(std::string AName, TPaddock* APaddock);
  void Clear() { FList.clear(); }
  int Count() const { return static_cast<int>(FList.size()); }
  TPaddockMapItem& GetItem(int AIndex) const { return *FList.at(AIndex); }
  void DeselectAll();
  TPaddockMapItem* FirstSelected() const;
  int SelCount() const;
  float SelArea() const;  // ha
  TPaddockMapItem* GetByXY(int AX, int AY) const;

  int GetColCount() const { return FColCount; }
  int GetRowCount() const { return FRowCount; }
  // Chooses the grid for a drawing area of this client size.
  void Arrange(int AClientWidth, int AClientHeight);
  // Places every tile in the grid, row by row from the top left, over a drawing area of this client size.
  void LayOut(int AClientWidth, int AClientHeight);
  // What a tile shows: the paddock's name, or its abbreviation when the name (ANameWidth pixels wide) does not fit
  // the tile less 8 pixels and the abbreviation is not empty.
  static std::string Caption(const TPaddockMapItem& AItem, int ANameWidth);

private:
  std::vector<std::unique_ptr<TPaddockMapItem>> FList;
  int FColCount = 1;
  int FRowCount = 1;
};
