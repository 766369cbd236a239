/*
 * Names the physical lines, which get no handler and so read 0 while following the model.
 */
#include "model/finance/account_misc.h"

namespace {

// Indexed by TMiscLine, so both orders must match.
const char* const kMiscNames[] = {"OwnerLabour", "StaffLabour", "TotalArea", "LeaseholdArea", "NumPaddocks",
                                  "WoolWt"};

}  // namespace

TAccountMisc::TAccountMisc(TUndoObject* AParent) : TAccountSection(AParent, mlLineCount) {}

std::string TAccountMisc::ItemName(int AIndex) const { return kMiscNames[AIndex]; }
