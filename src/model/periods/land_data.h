#pragma once

#include <string>

#include "model/periods/area_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/data_node.h"
#include "model/periods/node_block.h"
#include "model/periods/simple_field.h"

// The land results of a land period or set; children in order PGRAdjusted, PGRSimple (kg DM), NArea (ha), NAmount,
// NResponse (as the nitrogen records; these three are not multiplied by days), NGrowth (kg DM), TargetCover,
// TargetCoverMin, TargetCoverMax (cover fields, kg DM), PastureME (MJ ME) and Area (TAreaData).
class TLandData : public TDataNode {
public:
  explicit TLandData(TDataNodeParent AParent);
  ~TLandData() override;

  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }

  TSimpleField& GetPGRAdjusted() const { return Simple(0); }
  TSimpleField& GetPGRSimple() const { return Simple(1); }
  TSimpleField& GetNArea() const { return Simple(2); }
  TSimpleField& GetNAmount() const { return Simple(3); }
  TSimpleField& GetNResponse() const { return Simple(4); }
  TSimpleField& GetNGrowth() const { return Simple(5); }
  TCoverField& GetTargetCover() const { return FChildren.Get<TCoverField>(6); }
  TCoverField& GetTargetCoverMin() const { return FChildren.Get<TCoverField>(7); }
  TCoverField& GetTargetCoverMax() const { return FChildren.Get<TCoverField>(8); }
  TSimpleField& GetPastureME() const { return Simple(9); }
  TAreaData& GetArea() const { return FChildren.Get<TAreaData>(10); }

  // Clears the children and marks the node not intact.
  void Clear() override;
  // RawCrop := Crop; when the crops exceed a positive pastoral area they are scaled to fill it exactly.
  void ValidateAreas();
  // Daily pasture growth per grazed hectare with the nitrogen growth (kg DM/ha/day).
  float GetPGRWithN() const;

  // The daily start, mean or finish of Area's GrazeArea (ha).
  // The nodes below take their grazed areas from here.
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  float GetGrazeArea(TPeriodPos APos) const override;
  // Area's Farm, at any position.
  float GetFarmArea(TPeriodPos APos) const override;
  float GetHeadCount(TPeriodPos APos) const override;

  int GetChildCount() const override { return FChildren.GetCount(); }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TSimpleField& Simple(int AIndex) const { return FChildren.Get<TSimpleField>(AIndex); }

  TNodeBlockIn<7 * TNodeBlock::Room<TSimpleField>() + 3 * TNodeBlock::Room<TCoverField>() + TNodeBlock::Room<TAreaData>(), 11> FChildren;
  bool FIntact = false;
};
