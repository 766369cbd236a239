#pragma once

#include <string>

#include "model/finance/account_section.h"

class TAccountItem;

// The physical figures of an account, 6 lines without model values: areas (ha), labour units, paddocks and wool
// weight (kg). Children (after the name) and the legacy record run OwnerLabour, StaffLabour, TotalArea,
// LeaseholdArea, NumPaddocks, WoolWt, under those names.
class TAccountMisc : public TAccountSection {
  UNDO_CLASS(TAccountMisc, TAccountSection)
public:
  // The stored order.
  enum TMiscLine { mlOwnerLabour, mlStaffLabour, mlTotalArea, mlLeaseholdArea, mlNumPaddocks, mlWoolWt, mlLineCount };

  explicit TAccountMisc(TUndoObject* AParent);

  TAccountItem& Get(TMiscLine ALine) const { return *GetByIndex(ALine); }
  TAccountItem& GetTotalArea() const { return Get(mlTotalArea); }
  TAccountItem& GetLeaseHoldArea() const { return Get(mlLeaseholdArea); }
  TAccountItem& GetOwnerLabour() const { return Get(mlOwnerLabour); }
  TAccountItem& GetStaffLabour() const { return Get(mlStaffLabour); }
  TAccountItem& GetNumPaddocks() const { return Get(mlNumPaddocks); }
  TAccountItem& GetWoolWt() const { return Get(mlWoolWt); }

protected:
  std::string ItemName(int AIndex) const override;
};
