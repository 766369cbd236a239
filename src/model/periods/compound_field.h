#pragma once

#include "model/periods/start_finish_field.h"

// A simple field with rates at the start and at the finish of the period (Start and Finish, Position ppStart and
// ppFinish), each stored as rate × days so that its Daily is the rate.
class TCompoundField : public TStartFinishField {
public:
  explicit TCompoundField(TDataNodeParent AParent) : TStartFinishField(AParent) {}
  ~TCompoundField() override;

  // Sets Total, Start.Total and Finish.Total to one value.
  void SetAllTotals(float AValue);

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;
};
