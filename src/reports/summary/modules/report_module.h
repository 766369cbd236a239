#pragma once

#include <memory>
#include <vector>

#include "reports/summary/modules/rm_col.h"

class TStoreObject;

// A small rectangular table of pre-filled cells that a summary view lays into its grid's data band with its first
// cell at (X1, Y1). The module owns its columns and they their cells; every column holds the same number of cells, so
// RowCount is column 0's. Data is the selected object the module describes (the set of open farms, a farm or a plan),
// not owned. Operations taking (AC, AR) take grid coordinates. A builder (a subclass's Build) starts with Clear, which
// also puts the origin back to (0, 0), so the view sets the origin after every build.
class TReportModule {
public:
  TRMCol& Add() { return *FList.emplace_back(std::make_unique<TRMCol>()); }
  // Frees every column and cell and puts the origin back to (0, 0); Data stays.
  void Clear();
  void SetOrigin(int AX, int AY) {
    FX1 = AX;
    FY1 = AY;
  }
  // The column at local index AIndex; std::out_of_range outside the module.
  TRMCol& GetCol(int AIndex) const { return *FList.at(static_cast<size_t>(AIndex)); }
  // The cell at grid (AC, AR), null outside the module.
  TRMCell* GetCell(int AC, int AR) const;
  int ColCount() const { return static_cast<int>(FList.size()); }
  int Count() const { return ColCount(); }
  int RowCount() const { return FList.empty() ? 0 : FList.front()->Count(); }
  int X1() const { return FX1; }
  int Y1() const { return FY1; }
  int X2() const { return FX1 + ColCount() - 1; }
  int Y2() const { return FY1 + RowCount() - 1; }
  bool GetIncludes(int AC, int AR) const { return InColumns(AC) && InRows(AR); }
  // The grid cell sits directly above the module's top row, below its bottom row, left of its first column or right
  // of its last one.
  bool GetJustAbove(int AC, int AR) const { return AR + 1 == FY1 && InColumns(AC); }
  bool GetJustBelow(int AC, int AR) const { return AR == Y2() + 1 && InColumns(AC); }
  bool GetJustLeft(int AC, int AR) const { return AC + 1 == FX1 && InRows(AR); }
  bool GetJustRight(int AC, int AR) const { return AC == X2() + 1 && InRows(AR); }

  TStoreObject* GetData() const { return FData; }
  void SetData(TStoreObject* AData) { FData = AData; }

  // AColCount columns of ARowCount default cells each, after a Clear: how a builder starts.
  void MakeCells(int AColCount, int ARowCount);
  // The cell at local (AC, AR); std::out_of_range outside the module.
  TRMCell& Local(int AC, int AR) const { return GetCol(AC).GetCell(AR); }

private:
  bool InColumns(int AC) const { return FX1 <= AC && AC <= X2(); }
  bool InRows(int AR) const { return FY1 <= AR && AR <= Y2(); }

  std::vector<std::unique_ptr<TRMCol>> FList;
  int FX1 = 0;
  int FY1 = 0;
  TStoreObject* FData = nullptr;
};

class TReportCell;

// The outline rule of every view that owns modules, for one grid cell at (AC, AR) that has its basic look with all
// four sides hidden: each module that includes the cell applies its own cell; a cell just left of a module shows its
// right side, just right its left side, just above its bottom side, just below its top side. So each module is boxed
// by its neighbours while its own cells decide the inner lines. Null modules are skipped.
void ApplyModules(TReportCell& ACell, int AC, int AR, const std::vector<const TReportModule*>& AModules);
