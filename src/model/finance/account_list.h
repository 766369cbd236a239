#pragma once

#include "model/core/farm_list.h"

class TAccount;

// A plan's accounts (TAccount), which it owns. Accounts made by a read are not named: a legacy record holds none.
class TAccountList : public TFarmList {
  UNDO_CLASS(TAccountList, TFarmList)
public:
  explicit TAccountList(TUndoObject* AParent);

  // A new account named "Account", or "Account 2", 3, ... when the name is taken; no change notice.
  TUndoObject* AddItem() override;
  // The account at AIndex: std::out_of_range outside the list.
  TAccount* GetAccount(int AIndex) const;
  // The first account, made first when the list is empty.
  TAccount* GetTheAccount();

  void ReadStream(TMemoryStream& AStream) override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  bool FReading = false;
};
