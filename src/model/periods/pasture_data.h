#pragma once

#include <string>

#include "model/periods/cover_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/data_node.h"
#include "model/periods/growth_data.h"
#include "model/periods/node_block.h"

// The pasture results of a model record: children GreenCover, DeadCover, StemCover, MinCover, Accessibility (cover
// fields, kg DM), Growth and Cover; plus FinalCover (kg DM/ha), which is not a child. The covers per grazed hectare
// are derived on reading and readable by name (StartCover, StartCoverTotal, StartNonStem, StartPctGreen,
// StartPctDead, StartPctStem, FinishCover, FinishCoverTotal, FinishNonStem, MeanCover, FinalCover; without case).
class TPastureData : public TDataNode {
public:
  explicit TPastureData(TDataNodeParent AParent);
  ~TPastureData() override;

  TCoverField& GetGreenCover() const { return Cover(0); }
  TCoverField& GetDeadCover() const { return Cover(1); }
  TCoverField& GetStemCover() const { return Cover(2); }
  TCoverField& GetMinCover() const { return Cover(3); }
  TCoverField& GetAccessibility() const { return Cover(4); }
  TGrowthData& GetGrowth() const { return *FGrowth; }
  TCoverData& GetCover() const { return *FCover; }
  float GetFinalCover() const { return FFinalCover; }
  void SetFinalCover(float AValue) { FFinalCover = AValue; }

  // kg DM/ha of grazed area.
  float GetStartCover() const;
  // Scales the start values of the three pools to AValue; nothing when AValue is the current value or there is no
  // start cover.
  void SetStartCover(float AValue);
  float GetStartCoverTotal() const;  // kg DM
  float GetStartNonStem() const;
  float GetStartPctGreen() const;  // 0 without start cover
  float GetStartPctDead() const;
  float GetStartPctStem() const;
  float GetFinishCover() const;
  void SetFinishCover(float AValue);
  float GetFinishCoverTotal() const;
  float GetFinishNonStem() const;
  float GetMeanCover() const;

  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

  int GetChildCount() const override { return 7; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

private:
  TCoverField& Cover(int AIndex) const { return FCovers.Get<TCoverField>(AIndex); }
  float StartPct(const TCoverField& APool) const;
  void ScaleStartOrFinish(bool AStart, float AValue);

  TNodeBlockIn<5 * TNodeBlock::Room<TCoverField>(), 5> FCovers;
  TInnerNode<TGrowthData> FGrowth;
  TInnerNode<TCoverData> FCover;
  float FFinalCover = 0;  // kg DM/ha
};
