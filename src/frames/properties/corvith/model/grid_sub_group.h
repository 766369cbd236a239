#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frames/properties/corvith/model/grid_row.h"

class TCorvithInfo;
class TCrop;
class TFeed;
class TGridGroup;
class TMob;
class TPlan;
class TSupplement;

// One row of a mob's block: the flag of the farm's planning flags that shows it, its caption, type, units, decimals
// and whether it takes entries. A mob's rows come in this order; the first eight are its event rows.
struct TMobRowSpec {
  bool TCorvithInfo::*Flag;
  const char* Caption;
  TRowType Type;
  const char* Units;
  int Decimals;
  bool Editable;
};
constexpr int kMobEventRows = 8;
const std::array<TMobRowSpec, 13>& MobRowSpecs();

// A block of rows of the monthly planning grid under one caption (the area, the growth rates, one crop, one mob, one
// supplement, the supply or the demand). It owns its rows; its builders append the rows that the farm's planning
// flags switch on, so a sub-group whose flag is off stays with no rows.
class TGridSubGroup {
public:
  explicit TGridSubGroup(TGridGroup* AParent);
  ~TGridSubGroup();
  TGridSubGroup(const TGridSubGroup&) = delete;
  TGridSubGroup& operator=(const TGridSubGroup&) = delete;

  TGridGroup* Parent() const { return FParent; }
  TGridRow& Add();
  void Clear();
  int Count() const { return static_cast<int>(FRows.size()); }
  TGridRow* GetItem(int AIndex) const;

  // A suppressed sub-group contributes no rows to its group.
  bool Suppress() const { return FSuppress; }
  void SetSuppress(bool AValue);

  void LoadArea();
  void LoadGrowthRate();
  void LoadNitrogen();
  void LoadCrop();
  void LoadCover();
  void LoadMob();
  void LoadFeed();
  void LoadSupply();
  void LoadDemand();

  std::string Caption;
  TCrop* Crop = nullptr;
  TFeed* Feed = nullptr;
  TSupplement* Supp = nullptr;
  TMob* Mob = nullptr;

private:
  TPlan* Plan() const;
  const TCorvithInfo& Flags() const;
  TGridRow& AddRow(const std::string& ACaption, TRowType AType, const std::string& AUnits, int ADecimals,
                   bool AEditable);

  TGridGroup* FParent;
  std::vector<std::unique_ptr<TGridRow>> FRows;
  bool FSuppress = false;
};
