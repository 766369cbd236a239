#include "model/finance/account_list.h"

#include <string>

#include "model/finance/account.h"

TAccountList::TAccountList(TUndoObject* AParent) : TFarmList(AParent, &TAccount::ClassInfo()) {}

namespace {

// Marks a list as reading for its lifetime.
class TReadingMark {
public:
  explicit TReadingMark(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TReadingMark() { FFlag = false; }
  TReadingMark(const TReadingMark&) = delete;
  TReadingMark& operator=(const TReadingMark&) = delete;

private:
  bool& FFlag;
};

}  // namespace

TUndoObject* TAccountList::AddItem() {
  if (FReading) return TStoreList::AddItem();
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
  TReadingMark reading(FReading);
  TFarmList::ReadStream(AStream);
}

void TAccountList::ReadStream2(TMemoryStream& AStream) {
  TReadingMark reading(FReading);
  TFarmList::ReadStream2(AStream);
}

char TAccountList::ReadJSON(TMemoryStream& AStream) {
  TReadingMark reading(FReading);
  return TFarmList::ReadJSON(AStream);
}
