#pragma once

#include <string>

#include "model/periods/compound_field.h"
#include "model/periods/data_node.h"
#include "model/periods/node_block.h"
#include "model/periods/simple_field.h"

// The areas of a land record (ha, stored as area × days): its children in order Other (undeveloped land), Forestry,
// Pastoral, CashCrop, Conservation, FeedCrop, Nitrogen, RawCrop (crops before they are fitted into the pastoral area)
// and GrazeArea (compound). The readers give daily values; the writers store value × the node's days. Derived areas:
// Crop, Total, Farm, Effective and Pasture (also Graze), readable by those names too. The child Other also answers to
// "Undeveloped".
class TAreaData : public TDataNode {
public:
  explicit TAreaData(TDataNodeParent AParent);
  ~TAreaData() override;

  TSimpleField& GetOtherField() const { return Simple(0); }
  TSimpleField& GetForestryField() const { return Simple(1); }
  TSimpleField& GetPastoralField() const { return Simple(2); }
  TSimpleField& GetCashCropField() const { return Simple(3); }
  TSimpleField& GetConservationField() const { return Simple(4); }
  TSimpleField& GetFeedCropField() const { return Simple(5); }
  TSimpleField& GetNitrogenField() const { return Simple(6); }
  TSimpleField& GetRawCropField() const { return Simple(7); }
  TCompoundField& GetGrazeAreaField() const { return FChildren.Get<TCompoundField>(8); }

  float GetUndeveloped() const { return GetOtherField().GetDaily(); }
  void SetUndeveloped(float AValue) { Store(GetOtherField(), AValue); }
  float GetForestry() const { return GetForestryField().GetDaily(); }
  void SetForestry(float AValue) { Store(GetForestryField(), AValue); }
  float GetPastoral() const { return GetPastoralField().GetDaily(); }
  void SetPastoral(float AValue) { Store(GetPastoralField(), AValue); }
  float GetCashCrop() const { return GetCashCropField().GetDaily(); }
  void SetCashCrop(float AValue) { Store(GetCashCropField(), AValue); }
  float GetConservation() const { return GetConservationField().GetDaily(); }
  void SetConservation(float AValue) { Store(GetConservationField(), AValue); }
  float GetFeedCrop() const { return GetFeedCropField().GetDaily(); }
  void SetFeedCrop(float AValue) { Store(GetFeedCropField(), AValue); }
  float GetNitrogen() const { return GetNitrogenField().GetDaily(); }
  void SetNitrogen(float AValue) { Store(GetNitrogenField(), AValue); }
  float GetRawCrop() const { return GetRawCropField().GetDaily(); }
  void SetRawCrop(float AValue) { Store(GetRawCropField(), AValue); }

  float GetCrop() const;       // CashCrop + FeedCrop + Conservation
  float GetTotal() const;      // Pastoral + Forestry + Undeveloped
  float GetFarm() const;       // Pastoral
  float GetEffective() const;  // Farm − CashCrop, not below 0
  float GetPasture() const;    // Farm − all crops, not below 0
  float GetGraze() const { return GetPasture(); }
  // "A" Total, "E" Effective, "F" Farm, "G" Pasture; 0 for another code.
  float GetByCode(char ACode) const;

  // A child path first; then "crop", "total", "farm", "effective", "pasture" or "graze" (without case).
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  // The children's paths, then the derived names.
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

  TDataNode* GetChildByName(std::string_view AName) const override;
  int GetChildCount() const override { return FChildren.GetCount(); }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;
  // The children's shares straight from the block.
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;

private:
  TSimpleField& Simple(int AIndex) const { return FChildren.Get<TSimpleField>(AIndex); }
  void Store(TSimpleField& AField, float AValue) const;

  TNodeBlockIn<8 * TNodeBlock::Room<TSimpleField>() + TNodeBlock::Room<TCompoundField>(), 9> FChildren;
};
