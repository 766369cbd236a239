/*
 * Names new accounts, except while a read is filling the list. Each of the three read methods
 * holds FReading through a TFlagScope, and AddItem tests it first.
 */
#include "model/finance/account_list.h"

#include <string>

#include "common/flag_scope.h"
#include "model/finance/account.h"

TAccountList::TAccountList(TUndoObject* AParent) : TFarmList(AParent, &TAccount::ClassInfo()) {}

TUndoObject* TAccountList::AddItem() {
  if (FReading) return TStoreList::AddItem();
  // The name is chosen before the item joins the list, so the new account cannot clash with
  // itself.
  const std::string name = UniqueName("Account", true);
  TUndoObject* item = TStoreList::AddItem();
  static_cast<TAccount*>(item)->SetName(name);
  return item;
}

TAccount* TAccountList::GetAccount(int AIndex) const { return static_cast<TAccount*>(GetItem(AIndex)); }

TAccount* TAccountList::GetTheAccount() {
  if (GetCount() == 0) AddItem();
  return GetAccount(0);
}

void TAccountList::ReadStream(TMemoryStream& AStream) {
  TFlagScope reading(FReading);
  TFarmList::ReadStream(AStream);
}

void TAccountList::ReadStream2(TMemoryStream& AStream) {
  TFlagScope reading(FReading);
  TFarmList::ReadStream2(AStream);
}

char TAccountList::ReadJSON(TMemoryStream& AStream) {
  TFlagScope reading(FReading);
  return TFarmList::ReadJSON(AStream);
}
