/*
 * Gives typed access to a list of older-form pasture records and creates new ones already filled
 * with default sward and energy rows.
 */
#include "model/land/pasture_list.h"

#include <typeinfo>

#include "model/land/legacy_pasture.h"
#include "model/land/legacy_pasture_target.h"
#include "model/land/pasture_defaults.h"

TPastureList::TPastureList(TUndoObject* AParent) : TFarmList(AParent, &TLegacyPasture::ClassInfo()) {}

TLegacyPasture* TPastureList::GetPasture(int AIndex) const {
  // The class test makes the static_cast below valid; a null item raises the same exception.
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TLegacyPasture::ClassInfo())) throw std::bad_cast();
  return static_cast<TLegacyPasture*>(item);
}

TUndoObject* TPastureList::AddItem() {
  auto* record = static_cast<TLegacyPasture*>(AddNamedItem("Pasture"));
  const TDefaultPasture& rows = DefaultPasture(dpMedium);
  const TEnergyRows& energy = DefaultEnergy();
  // Months count from 1 and the default rows from 0, so January takes entry 0 and December entry
  // 11.
  for (int m = 1; m <= 12; ++m) {
    record->GetControlled().SetGreen(m, 0, rows.Controlled.Green[m - 1]);
    record->GetControlled().SetStem(m, 0, rows.Controlled.Stem[m - 1]);
    record->GetUnControlled().SetGreen(m, 0, rows.Uncontrolled.Green[m - 1]);
    record->GetUnControlled().SetStem(m, 0, rows.Uncontrolled.Stem[m - 1]);
    record->SetQualDead(m, 0, energy.Dead[m - 1]);
    record->SetQualGreen(m, 0, energy.Green[m - 1]);
    record->SetQualStem(m, 0, energy.Stem[m - 1]);
  }
  return record;
}
