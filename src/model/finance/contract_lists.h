#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/core/farm_object.h"
#include "model/finance/contract_display_list.h"

class TContract;
class TContractList;
class TGrazingAgeContract;
class TStockUserQuery;
enum TContractType : uint8_t;

// The farm's grazing contracts, its child "Contracts": one owning list per kind (by age, by month, by weight gain, by
// dry matter by age and by month) and NotUsed, a list of weight-gain contracts kept for old files' legacy records
// only; and the two display lists of grazing and dry-matter contracts, rebuilt after any change. Every change marks
// the farm's financial results stale (the farm's TouchFinancial). It holds the stock-user query its contracts ask
// whether they are in use, and through which a deleted contract is detached from its mobs (not owned; none by
// default).
//
// Children after "Name": "ByAge", "ByMonth", "ByWeightGain", "ByDMAge", "ByDMMonth". Legacy record: ByAge, NotUsed,
// ByDMAge, ByWeightGain, and from 6306 on ByDMMonth, ByMonth (each a 32-bit count and the items); reading an older
// record empties the month lists.
class TContractLists : public TFarmObject {
  UNDO_CLASS(TContractLists, TFarmObject)
public:
  explicit TContractLists(TUndoObject* AParent);
  ~TContractLists() override;

  TContractList& GetByAge() const { return *FByAge; }
  TContractList& GetByDMAge() const { return *FByDMAge; }
  TContractList& GetNotUsed() const { return *FNotUsed; }
  TContractList& GetByWeightGain() const { return *FByWeightGain; }
  TContractList& GetByDMMonth() const { return *FByDMMonth; }
  TContractList& GetByMonth() const { return *FByMonth; }
  // 0 ByAge, 1 ByMonth, 2 ByWeightGain, 3 ByDMAge, 4 ByDMMonth; nullptr otherwise.
  TContractList* GetListByIndex(int AIndex) const;
  // The list of a contract type; nullptr for ctNotUsed and any other value.
  TContractList* GetListByType(TContractType AType) const;
  // ByAge and ByMonth contracts (ByDMAge and ByDMMonth), sorted by name; rebuilt when not intact.
  TContractDisplayList& GetGrazing();
  TContractDisplayList& GetDryMatter();
  TStockUserQuery* GetStockUserQuery() const { return FStockUserQuery; }
  void SetStockUserQuery(TStockUserQuery* AQuery) { FStockUserQuery = AQuery; }

  // Empties every list but NotUsed.
  void Clear();
  // A new farm's contracts: by age and by month in New Zealand, three by month in the United Kingdom.
  void AddDefaultContracts();
  // "None", then the contracts of ByAge, ByDMAge, ByWeightGain, ByDMMonth and ByMonth.
  void FillItemList(TContractItems& AList) const;
  // The first contract of the name in ByAge, ByMonth, ByWeightGain, ByDMAge, ByDMMonth; nullptr when absent.
  TContract* FindByName(std::string_view AName) const;
  // This farm's contract of AContract's kind and name; nullptr for none, for a NotUsed kind or when absent.
  TContract* FindLike(const TContract* AContract) const;
  // The first ByAge contract whose fees all equal APrice, else a new one named "Fixed $2.50 / week" with them.
  TGrazingAgeContract* FindOrCreateFixedPriceGrazingContract(float APrice);
  // AName less its trailing blanks and digits, then " 1", " 2"... : the first no contract of either list bears.
  static std::string UniqueName2(std::string_view AName, const TContractList& AList1, const TContractList& AList2);

  void Change() override;
  int GetChildCount() const override { return TFarmObject::GetChildCount() + 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void Rebuild(TContractDisplayList& AList, const TContractList& AFirst, const TContractList& ASecond);

  std::unique_ptr<TContractList> FByAge;
  std::unique_ptr<TContractList> FByDMAge;
  std::unique_ptr<TContractList> FNotUsed;
  std::unique_ptr<TContractList> FByWeightGain;
  std::unique_ptr<TContractList> FByDMMonth;
  std::unique_ptr<TContractList> FByMonth;
  TContractDisplayList FGrazing;
  TContractDisplayList FDryMatter;
  TStockUserQuery* FStockUserQuery = nullptr;
};
