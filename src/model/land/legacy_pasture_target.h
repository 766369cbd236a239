#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TUndoSingleArray12;
struct TSwardRows;

// The sward make-up of an older pasture record: green and dead percentages by calendar month (1-12), stem making up
// the rest, with the rules of TPastureTarget (the part argument is ignored). Children (tagged id = index): Name 0
// (always empty), Green 1, Dead 2 (twelve values each, 65 and 35). Legacy form: the green then the dead values,
// January first.
class TLegacyPastureTarget : public TFarmObject {
  UNDO_CLASS(TLegacyPastureTarget, TFarmObject)
public:
  explicit TLegacyPastureTarget(TUndoObject* AParent);
  ~TLegacyPastureTarget() override;

  float GetGreen(int AMonth, int APart = 0) const;  // %
  float GetDead(int AMonth, int APart = 0) const;  // %
  float GetStem(int AMonth, int APart = 0) const { return 100 - (GetGreen(AMonth, APart) + GetDead(AMonth, APart)); }
  void SetGreen(int AMonth, int APart, float AValue);
  void SetStem(int AMonth, int APart, float AValue);
  // See TPastureTarget::SetUncontrolledDefault.
  void SetUncontrolledDefault();
  void SetRows(const TSwardRows& ARows);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingleArray12> FGreen;  // %
  std::unique_ptr<TUndoSingleArray12> FDead;  // %
};
