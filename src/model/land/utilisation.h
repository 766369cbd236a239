#pragma once

#include <memory>

#include "model/core/farm_object.h"

class TUndoBoolean;
class TUndoSingleArray12;

// A utilisation profile: the pasture utilisation of each calendar month, in percent. The farm owns the profiles and
// each pastoral block refers to one; a System profile is one of the farm's defaults and cannot be deleted.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, System 1, ByMonth 2 (twelve
// values, children Item1 = January ... Item12). Legacy record: the name, the twelve values (4-byte floats, January
// first), System (1 byte).
class TUtilisation : public TFarmObject {
  UNDO_CLASS(TUtilisation, TFarmObject)
public:
  explicit TUtilisation(TUndoObject* AParent);
  ~TUtilisation() override;

  bool GetSystem() const;
  void SetSystem(bool AValue);
  // AMonth 1-12 (std::out_of_range otherwise).
  float GetByMonth(int AMonth) const;
  // Stores a value from 0 to 100 and, while the profile is in use, marks the derived data of every plan of the farm
  // stale (the farm's TouchAll). Any other value is refused: only a change notice goes out, so that an editor shows
  // the stored value again.
  void SetByMonth(int AMonth, float AValue);
  const TUndoSingleArray12& GetXmlByMonth() const { return *FByMonth; }

  // Asks the use query of the profile's list; no while there is none.
  bool GetIsInUse() const override;
  bool GetCanDelete() const override { return !GetSystem() && !GetIsInUse(); }
  char GetCode() const override { return '@'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoBoolean> FSystem;
  std::unique_ptr<TUndoSingleArray12> FByMonth;  // %
};
