/*
 * Holds a plan's optional Overseer region as one undoable child and turns its code into a name.
 * FRegion carries both the exists flag and the number, and the name lookup, the child walk and the
 * legacy record all work on that one object.
 */
#include "model/land/overseer_plan_fields.h"

#include "common/series/missing_integer.h"

namespace {

// An entry's position is its region code minus 1, so reordering would rename the regions of saved
// plans. The upper bound in GetRegionAsString must match the length of this table.
const char* const kRegionNames[] = {"Northland",
                                    "Auckland",
                                    "Waikato / Coromandel",
                                    "Bay of Plenty",
                                    "Central Plateau",
                                    "King Country / Taihape",
                                    "Taranaki",
                                    "Manawatu / Wanganui",
                                    "Wellington",
                                    "East Coast North Island",
                                    "West Coast South Island",
                                    "Nelson",
                                    "Marlborough",
                                    "Canterbury",
                                    "Otago",
                                    "Southland",
                                    "High Country (> 300m)"};

}  // namespace

TOverseerPlanFields::TOverseerPlanFields(TUndoObject* AParent)
    : TFarmObject(AParent), FRegion(std::make_unique<TMissingInteger>(this)) {}

TOverseerPlanFields::~TOverseerPlanFields() = default;

std::string TOverseerPlanFields::GetRegionAsString() const {
  const int32_t region = FRegion->GetValue();
  // The range test keeps the index inside the table: code 14 reads entry 13, "Canterbury", while 0
  // and 18 give an empty string.
  if (!FRegion->GetExists() || region < 1 || region > 17) return std::string();
  return kRegionNames[region - 1];
}

TUndoObject* TOverseerPlanFields::GetChild(int AIndex) const {
  return AIndex == TFarmObject::GetChildCount() ? FRegion.get() : TFarmObject::GetChild(AIndex);
}

std::string TOverseerPlanFields::GetChildName(int AIndex) const {
  return AIndex == TFarmObject::GetChildCount() ? "Region" : TFarmObject::GetChildName(AIndex);
}

// The base reader is not called because the record holds no name; calling it would consume the
// region's bytes.
void TOverseerPlanFields::ReadStream(TMemoryStream& AStream) { FRegion->ReadStream(AStream); }

void TOverseerPlanFields::WriteStream(TMemoryStream& AStream) const { FRegion->WriteStream(AStream); }
