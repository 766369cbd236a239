#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TUndoSingle;

// One month of the target as files before 6136 hold it, used only while such a file is read. Children (tagged id =
// index): Name 0, RangeAbove 1, RangeBelow 2, TargetCover 3, all kg DM/ha and 0 at first. Legacy form: the three
// values as 4-byte floats in that order, without the name.
class TOldTargetPoint : public TFarmObject {
  UNDO_CLASS(TOldTargetPoint, TFarmObject)
public:
  explicit TOldTargetPoint(TUndoObject* AParent);
  ~TOldTargetPoint() override;

  float GetRangeAbove() const;
  float GetRangeBelow() const;
  float GetTargetCover() const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FRangeAbove;  // kg DM/ha
  std::unique_ptr<TUndoSingle> FRangeBelow;  // kg DM/ha
  std::unique_ptr<TUndoSingle> FTargetCover;  // kg DM/ha
};
