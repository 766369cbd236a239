#pragma once

#include "model/periods/start_finish_field.h"

// A simple field with absolute values at the start and at the finish of the period (Start and Finish, Position
// ppStart and ppFinish, whose Total is the value itself, not multiplied by days).
class TCoverField : public TStartFinishField {
public:
  explicit TCoverField(TDataNodeParent AParent) : TStartFinishField(AParent) {}
  ~TCoverField() override;

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  // Scales the total only; the start and finish values stay.
  void ScaleBy(float AFactor) override;
};
