/*
 * Stores a profile's twelve monthly percentages and its System flag, and touches the farm's plans
 * when a month changes while the profile is in use. Whether it is in use is found through the
 * parent list's query.
 */
#include "model/land/utilisation.h"

#include "common/persist/undo_boolean.h"
#include "common/series/undo_single_array12.h"
#include "model/land/utilisation_list.h"
#include "model/land/utilisation_use_query.h"

TUtilisation::TUtilisation(TUndoObject* AParent)
    : TFarmObject(AParent),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FByMonth(std::make_unique<TUndoSingleArray12>(this)) {}

TUtilisation::~TUtilisation() = default;

bool TUtilisation::GetSystem() const { return FSystem->GetValue(); }

void TUtilisation::SetSystem(bool AValue) { FSystem->SetValue(AValue); }

float TUtilisation::GetByMonth(int AMonth) const { return FByMonth->GetValue(AMonth); }

void TUtilisation::SetByMonth(int AMonth, float AValue) {
  // Written as a negated range test so that NaN is refused too; 0 and 100 are accepted, 100.5 is
  // not.
  if (!(AValue >= 0 && AValue <= 100)) {
    Change();
    return;
  }
  FByMonth->SetValue(AMonth, AValue);
  // The value is stored either way; only a profile in use affects the plans.
  if (!GetIsInUse()) return;
  if (TFarmObject* farm = GetFarm()) farm->TouchAll();
}

bool TUtilisation::GetIsInUse() const {
  // A profile whose parent is not a utilisation list counts as not in use.
  const auto* list = dynamic_cast<const TUtilisationList*>(GetParent());
  const TUtilisationUseQuery* query = list ? list->GetUseQuery() : nullptr;
  return query && query->GetIsInUse(*this);
}

TUndoObject* TUtilisation::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FSystem.get();
    case 1:
      return FByMonth.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TUtilisation::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "System";
    case 1:
      return "ByMonth";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

// The months come before System here, the reverse of the child order, and must match WriteStream.
void TUtilisation::ReadStream(TMemoryStream& AStream) {
  TFarmObject::ReadStream(AStream);
  FByMonth->ReadStream(AStream);
  FSystem->ReadStream(AStream);
}

void TUtilisation::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  FByMonth->WriteStream(AStream);
  FSystem->WriteStream(AStream);
}
