/*
 * Groups an account's start month and duration with its income, expenses, opening and closing
 * capital and miscellaneous parts. Each part is owned here and has the account as its parent. The
 * parts can be reached in two ways, by child index and name or through the binary stream, and each
 * way relies on its own fixed order. The stream also carries two further integers that the child
 * lookup does not offer.
 */
#include "model/finance/account.h"

#include "common/persist/undo_integer.h"
#include "model/finance/account_capital.h"
#include "model/finance/account_expenses.h"
#include "model/finance/account_income.h"
#include "model/finance/account_misc.h"

namespace {

// Must keep the order of the cases in GetChild, since a name and its object are matched by index
// alone.
const char* const kAccountChildNames[] = {"StartMonth", "Duration", "Income", "Expenses", "Open", "Close", "Misc"};

}  // namespace

TAccount::TAccount(TUndoObject* AParent)
    : TFarmObject(AParent),
      FStartMonth(std::make_unique<TUndoInteger>(this)),
      FDuration(std::make_unique<TUndoInteger>(this)),
      FIncome(std::make_unique<TAccountIncome>(this)),
      FExpenses(std::make_unique<TAccountExpenses>(this)),
      FOpen(std::make_unique<TAccountCapital>(this)),
      FClose(std::make_unique<TAccountCapital>(this)),
      FMisc(std::make_unique<TAccountMisc>(this)),
      FFutureExpansion1(std::make_unique<TUndoInteger>(this)),
      FFutureExpansion2(std::make_unique<TUndoInteger>(this)) {
  // Opening and closing capital are of the same type, and this flag tells each object which of the
  // two it is.
  FOpen->SetIsOpen(true);
  FClose->SetIsOpen(false);
}

TAccount::~TAccount() = default;

int32_t TAccount::GetStartMonth() const { return FStartMonth->GetValue(); }

void TAccount::SetStartMonth(int32_t AValue) { FStartMonth->SetValue(AValue); }

int32_t TAccount::GetDuration() const { return FDuration->GetValue(); }

void TAccount::SetDuration(int32_t AValue) { FDuration->SetValue(AValue); }

TUndoObject* TAccount::GetChild(int AIndex) const {
  // Counts from the end of the base children: with one of them, index 5 gives 4, the opening
  // capital. Indexes outside 0 to 6 go to the base class.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FStartMonth.get();
    case 1:
      return FDuration.get();
    case 2:
      return FIncome.get();
    case 3:
      return FExpenses.get();
    case 4:
      return FOpen.get();
    case 5:
      return FClose.get();
    case 6:
      return FMisc.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TAccount::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  // The lower bound matters: a base child gives a negative number, which must not index the table.
  return i >= 0 && i < 7 ? kAccountChildNames[i] : TFarmObject::GetChildName(AIndex);
}

// No names or markers are read here, so position alone decides which part gets which bytes. The
// order must equal that of WriteStream, and a part added or moved in one but not the other shifts
// all that follows.
void TAccount::ReadStream(TMemoryStream& AStream) {
  FStartMonth->ReadStream(AStream);
  FDuration->ReadStream(AStream);
  FIncome->ReadStream(AStream);
  FExpenses->ReadStream(AStream);
  FOpen->ReadStream(AStream);
  FClose->ReadStream(AStream);
  FMisc->ReadStream(AStream);
  // These must be read even though no child index leads to them, or whatever comes next in the
  // stream would start at the wrong place.
  FFutureExpansion1->ReadStream(AStream);
  FFutureExpansion2->ReadStream(AStream);
}

// Does not call the base class, and neither does ReadStream; adding the call to one alone would
// break the match between them.
void TAccount::WriteStream(TMemoryStream& AStream) const {
  FStartMonth->WriteStream(AStream);
  FDuration->WriteStream(AStream);
  FIncome->WriteStream(AStream);
  FExpenses->WriteStream(AStream);
  FOpen->WriteStream(AStream);
  FClose->WriteStream(AStream);
  FMisc->WriteStream(AStream);
  // Written last to fill the two places that ReadStream expects at the end.
  FFutureExpansion1->WriteStream(AStream);
  FFutureExpansion2->WriteStream(AStream);
}
