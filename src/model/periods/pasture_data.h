#pragma once

#include <cstdint>
#include <string>

#include "model/periods/cover_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/data_node.h"
#include "model/periods/growth_data.h"
#include "model/periods/value_nodes.h"

// The pasture results of a model record: children GreenCover, DeadCover, StemCover, MinCover, Accessibility (cover
// fields, kg DM), Growth and Cover; plus FinalCover (kg DM/ha), which is not a child. The covers per grazed hectare
// are derived on reading and readable by name (StartCover, StartCoverTotal, StartNonStem, StartPctGreen,
// StartPctDead, StartPctStem, FinishCover, FinishCoverTotal, FinishNonStem, MeanCover, FinalCover; without case).
//
// Every model record of every block-day holds one, and the model writes and combines its five cover fields by value:
// their values are kept in the record, and their nodes are made on the first getter, GetChild, path or listing that
// reaches one. From then on the nodes hold the values, and they live as long as the record. Either way every answer
// and every combination is the same: the covers' days, grazed areas and denominators are the record's own, and each
// combination takes the children in child order.
class TPastureData : public TDataNode {
public:
  // The five cover fields, in child order.
  enum TCover : std::uint8_t { pcGreen, pcDead, pcStem, pcMin, pcAccessibility };
  using TCoverValues = TStartFinishField::TValues;

  explicit TPastureData(TDataNodeParent AParent);
  ~TPastureData() override;

  TCoverField& GetGreenCover() const { return CoverNode(pcGreen); }
  TCoverField& GetDeadCover() const { return CoverNode(pcDead); }
  TCoverField& GetStemCover() const { return CoverNode(pcStem); }
  TCoverField& GetMinCover() const { return CoverNode(pcMin); }
  TCoverField& GetAccessibility() const { return CoverNode(pcAccessibility); }
  // A cover's values, read or written without making the covers' nodes: what its node's GetValues and SetValues
  // read and write.
  TCoverValues GetCoverValues(TCover ACover) const;
  void SetCoverValues(TCover ACover, const TCoverValues& AValues);
  TGrowthData& GetGrowth() const { return *FGrowth; }
  TCoverData& GetCover() const { return *FCover; }
  float GetFinalCover() const { return FFinalCover; }
  void SetFinalCover(float AValue) { FFinalCover = AValue; }

  // kg DM/ha of grazed area.
  float GetStartCover() const;
  // Scales the start values of the three pools to AValue; nothing when AValue is the current value or there is no
  // start cover. Each pool's mean over the days (its Total) moves with its start by half the change, as the mean of
  // a start and finish does, so a cover fitted to a measurement gives the same mean cover in every report.
  void SetStartCover(float AValue);
  float GetStartCoverTotal() const;  // kg DM
  float GetStartNonStem() const;
  float GetStartPctGreen() const;  // 0 without start cover
  float GetStartPctDead() const;
  float GetStartPctStem() const;
  float GetFinishCover() const;
  void SetFinishCover(float AValue);  // as SetStartCover, for the finish values
  float GetFinishCoverTotal() const;
  float GetFinishNonStem() const;
  float GetMeanCover() const;

  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

  int GetChildCount() const override { return 7; }
  std::string GetChildName(int AIndex) const override;
  TDataNode* GetChild(int AIndex) const override;

  void SetDays(float ADays) override;
  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

private:
  static constexpr int kCoverCount = 5;

  // A cover's node; all five are made on the first call.
  TCoverField& CoverNode(TCover ACover) const { return FCovers.Node(*this, ACover); }
  // ASource as a record of this class; a programming error when it is not one.
  const TPastureData& Source(const TDataNode& ASource) const;
  // What a cover's node reads per grazed hectare: its start or finish value over the grazed area there, and its
  // total as a daily value per grazed hectare.
  float StartPerGrazeHa(TCover ACover) const;
  float FinishPerGrazeHa(TCover ACover) const;
  float DailyPerGrazeHa(TCover ACover) const;
  float StartPct(TCover ACover) const;
  void ScaleStartOrFinish(bool AStart, float AValue);

  // Set while SetDays passes the days down: a cover whose node is not made takes them from here when read. First, so
  // that it takes room the base node leaves unused at its end.
  mutable bool FPassingDays = false;
  TValueNodes<TCoverField, kCoverCount> FCovers;
  TInnerNode<TGrowthData> FGrowth;
  TInnerNode<TCoverData> FCover;
  float FFinalCover = 0;  // kg DM/ha
};
