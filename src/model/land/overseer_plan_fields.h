#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TMissingInteger;

// What a plan keeps for its export to the Overseer nutrient model and the model itself does not hold: the plan's
// Overseer region (code 1-17), optional (a region left blank keeps the template's). The plan's child "Overseer".
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, Region 1 (its exists flag
// and value). Legacy record: Region alone, as the exists byte and the 4-byte value.
class TOverseerPlanFields : public TFarmObject {
  UNDO_CLASS(TOverseerPlanFields, TFarmObject)
public:
  explicit TOverseerPlanFields(TUndoObject* AParent);
  ~TOverseerPlanFields() override;

  TMissingInteger& GetRegion() const { return *FRegion; }
  // The region's name; empty when it is missing or outside 1-17.
  std::string GetRegionAsString() const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TMissingInteger> FRegion;
};
