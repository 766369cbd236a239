#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TLegacyPastureTarget;
class TUndoBoolean;
class TUndoSingleArray12;

// A pasture type in the form older program versions read: twelve values by calendar month per quantity. The farm's
// TPastureList owns the records; they are never in use, so they can always be deleted.
//
// Children (tagged id = index): Name 0, System 1, Controlled 2, UnControlled 3, QualGreen 4, QualDead 5, QualStem 6
// (MJ ME/kg DM, 0). Legacy record: a 4-byte 0 (from 6303), the name, both targets, the three energy arrays, System;
// files before 5538 hold no uncontrolled target (it comes from the name), files before 5450 96 further bytes after the
// controlled one.
class TLegacyPasture : public TFarmObject {
  UNDO_CLASS(TLegacyPasture, TFarmObject)
public:
  explicit TLegacyPasture(TUndoObject* AParent);
  ~TLegacyPasture() override;

  TLegacyPastureTarget& GetControlled() const { return *FControlled; }
  TLegacyPastureTarget& GetUnControlled() const { return *FUnControlled; }
  bool GetSystem() const;
  void SetSystem(bool AValue);
  float GetQualGreen(int AMonth, int APart = 0) const;  // MJ ME/kg DM
  float GetQualDead(int AMonth, int APart = 0) const;
  float GetQualStem(int AMonth, int APart = 0) const;
  // A negative value stores nothing and only announces a change.
  void SetQualGreen(int AMonth, int APart, float AValue);
  void SetQualDead(int AMonth, int APart, float AValue);
  void SetQualStem(int AMonth, int APart, float AValue);

  char GetCode() const override { return 'Y'; }
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void SetQual(TUndoSingleArray12& AArray, int AMonth, float AValue);

  std::unique_ptr<TUndoBoolean> FSystem;
  std::unique_ptr<TLegacyPastureTarget> FControlled;
  std::unique_ptr<TLegacyPastureTarget> FUnControlled;
  std::unique_ptr<TUndoSingleArray12> FQualGreen;  // MJ ME/kg DM
  std::unique_ptr<TUndoSingleArray12> FQualDead;  // MJ ME/kg DM
  std::unique_ptr<TUndoSingleArray12> FQualStem;  // MJ ME/kg DM
};
