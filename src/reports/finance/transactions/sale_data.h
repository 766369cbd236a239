#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TEnterprise;
class TMob;
class TMobEvent;
class TPlan;
class TSaleData;
class TSaleRow;
class TSpeciesGroup;

// Which stock transactions are gathered.
enum TTransType : uint8_t { ttSales, ttPurchases, ttDeaths };
// The class of a row: a live sale or purchase (transfers to or from other farms among them), a sale to slaughter
// priced by carcass weight, a transfer within the farm (another enterprise or farmlet), or a summary.
enum TSaleType : uint8_t { stStore, stWorks, stInternal, stTotal };
// The part of a row: the adults (or the only part), or the young.
enum TAgeType : uint8_t { atEwe, atLamb };

// One age part of a row: head, the money of the part as its event prices it ($) and the weight per head (kg; carcass
// weight for a works sale, live weight otherwise).
class TSaleSubRow {
public:
  explicit TSaleSubRow(TSaleRow* AParent) : Parent(AParent) {}

  float GetIncomePerHead() const { return Number > 0 ? Income / static_cast<float>(Number) : 0.0f; }
  float GetIncomePerKg() const {
    const float kg = GetTotWt();
    return kg > 0 ? Income / kg : 0.0f;
  }
  float GetTotWt() const { return Weight * static_cast<float>(Number); }
  int32_t GetNumberWithWt() const { return Weight > 0 ? Number : 0; }

  TSaleRow* Parent;  // owner
  int32_t Number = 0;
  float Income = 0;  // $
  float Weight = 0;  // kg per head
};

// One line of the transaction list: a data row made from one event (or one of its age parts), or a summary row of a
// class (RowType; stTotal sums all classes) whose GroupType is stTotal. The event and mob belong to the model; a row
// never outlives the fill that made it.
class TSaleRow {
public:
  explicit TSaleRow(TSaleData* AParent) : Parent(AParent), Ewes(this), Lambs(this) {}

  // Ewes for atEwe, Lambs for atLamb, none for another index.
  const TSaleSubRow* SubRows(int AAge) const;
  TSaleSubRow* SubRows(int AAge);
  std::string EntName() const;
  // The destination, source or reason column: a transfer's remote mob, "Farmlet Move", a death's first 20
  // characters of comment, or "Store" and the works label by the row's class.
  std::string DestName() const;
  TMob* Mob() const { return FMob; }
  bool First() const;
  bool Last() const;

  TMobEvent* Event = nullptr;  // none for summary rows
  TSaleType RowType = stStore;
  TSaleType GroupType = stStore;
  TSaleData* Parent;  // owner
  TSaleSubRow Ewes;
  TSaleSubRow Lambs;
  std::string MobName;
  bool IsDuplicate = false;

private:
  friend class TSaleData;
  TMob* FMob = nullptr;
};

// The stock transactions of one kind that the mobs of a selection record in the farm calendar's display range, one
// row per event (or per event and age part), owned in fill order until sorted, with sums and means per class. The
// fills make the mobs' all-units period lists run first, so that the events carry their model figures.
class TSaleData {
public:
  TSaleRow& Add();
  void Clear() { FRows.clear(); }
  int Count() const { return static_cast<int>(FRows.size()); }
  const TSaleRow& GetRow(int AIndex) const { return *FRows.at(static_cast<size_t>(AIndex)); }
  TSaleRow& GetRow(int AIndex) { return *FRows.at(static_cast<size_t>(AIndex)); }
  int IndexOf(const TSaleRow& ARow) const;

  // AUnit a farmlet index, or negative for the whole farm. With ASeparateLambs one row per event, the young in the
  // Lambs sub-row; without, a row for the adults and another for the young.
  void FillFromMob(TMob& AMob, int AUnit, TTransType ATransType, bool ASeparateLambs);
  void FillFromEnterprise(TEnterprise& AEnterprise, int AUnit, TTransType ATransType, bool ASeparateLambs);
  void FillFromGroup(TSpeciesGroup& AGroup, int AUnit, TTransType ATransType, bool ASeparateLambs);
  void FillFromPlan(TPlan& APlan, int AUnit, TTransType ATransType, bool ASeparateLambs);

  // A summary row for each class present (store, works, internal), and one of all classes when two or more are.
  void AddSummaryRows();
  // By group, class, event date and mob name; rows equal in all four keep their order.
  void SortByDate();
  void SortByMob() {}

  int GetCountByType(TSaleType AType) const;
  // Over the data rows of class AType (every data row for stTotal), the sub-row AAge of each.
  int32_t GetNumber(TSaleType AType, TAgeType AAge) const;
  int32_t GetNumberWithWt(TSaleType AType, TAgeType AAge) const;
  float GetTotWt(TSaleType AType, TAgeType AAge) const;
  float GetWeight(TSaleType AType, TAgeType AAge) const;  // kg per weighed head
  float GetIncome(TSaleType AType, TAgeType AAge) const;
  float GetIncomePerHead(TSaleType AType, TAgeType AAge) const;
  float GetIncomePerKg(TSaleType AType, TAgeType AAge) const;
  // The day number weighted by the rows' Ewes head, cut to the whole day; 0 without head.
  int GetMeanDate(TSaleType AType) const;
  // "[dd mmm yy]", or empty when the mean is 0.
  std::string GetMeanDateAsString(TSaleType AType) const;

  bool AnyCwt() const;
  bool AnyLwt() const;
  bool AnyLambs() const;
  bool AnyDuplicates() const;

  // "Works", or "Slaughter" for a UK farm: the destination of works rows.
  const std::string& GetWorksLabel() const { return FWorksLabel; }
  void SetWorksLabel(const std::string& ALabel) { FWorksLabel = ALabel; }

private:
  template <typename TGet>
  auto Sum(TSaleType AType, TAgeType AAge, TGet AGet) const;

  std::vector<std::unique_ptr<TSaleRow>> FRows;
  std::string FWorksLabel = "Works";
};
