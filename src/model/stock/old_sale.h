#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"
#include "model/stock/old_sale_rule.h"

class TUndoByte;

// One of the 24 half-monthly sale records of a mob in files older than version 5560: a rule drafting from the top
// with its exception, one from the bottom with its exception, a random rule, and a destination for each draft. The
// mob's reader reads them and hands the ones holding anything to TEventList::ConvertFixedSale; they live only during
// that read. The drafted numbers, weights and grades are working fields, never stored.
//
// Children "AboveRule", "BelowRule", "AboveXcpt", "BelowXcpt", "RandomRule", "AboveDest", "BelowDest", "RandomDest".
// Legacy record: the above and below rules with their exceptions, the random rule (files after 5170), the above and
// below destinations, the random destination (files after 5170); written whole.
//
// Text notation: the rules joined by " & ", each exception after " x " ("20 x 5 & <250 kg & ^10%"); the display
// text joins with " + " and shows an exception as " (except ...)".
class TOldSale : public TUndoObject {
  UNDO_CLASS(TOldSale, TUndoObject)
public:
  static constexpr int GradeCount = 10;

  explicit TOldSale(TUndoObject* AParent);
  ~TOldSale() override;

  TOldSaleRule& GetAboveRule() const { return *FAboveRule; }
  TOldSaleRule& GetAboveXcpt() const { return *FAboveXcpt; }
  TOldSaleRule& GetBelowRule() const { return *FBelowRule; }
  TOldSaleRule& GetBelowXcpt() const { return *FBelowXcpt; }
  TOldSaleRule& GetRandomRule() const { return *FRandomRule; }
  TOldSaleDest GetAboveDest() const;
  void SetAboveDest(TOldSaleDest AValue);
  TOldSaleDest GetBelowDest() const;
  void SetBelowDest(TOldSaleDest AValue);
  TOldSaleDest GetRandomDest() const;
  void SetRandomDest(TOldSaleDest AValue);

  // Whether the above, below or random rule holds anything (exceptions do not count); AnyStore and AnyWorks ask the
  // same of the rules going to store or to works.
  bool GetAny() const;
  bool GetAnyStore() const;
  bool GetAnyWorks() const;
  // Empties the five rules; the top goes to works and the bottom to store again, the random destination stays.
  void Clear();
  // Normalises the rules; an empty top (bottom) rule empties its exception.
  void Normalise();
  // The text notation, of the normalised sale.
  std::string GetAsString();
  std::string GetAsDisplayString();
  // Reads the text notation: clauses split at "&", each choosing its rule by its first character ("<" or "-" the
  // bottom, "^" the random rule, else the top), with an exception after "x". Raises TConvertError as the rules do.
  void SetAsString(std::string_view AText);

  // Working fields of a draft: head counts, mean live weights (kg), grades 1-10 (head, carcass kg), store numbers and
  // the event's day and month.
  int32_t AboveNum = 0, BelowNum = 0, RandomNum = 0;
  float AboveLwt = 0, BelowLwt = 0, RandomLwt = 0;
  int32_t GetGradeNum(int AGrade) const { return FGradeNum.at(static_cast<size_t>(AGrade - 1)); }
  void SetGradeNum(int AGrade, int32_t AValue) { FGradeNum.at(static_cast<size_t>(AGrade - 1)) = AValue; }
  float GetGradeCwt(int AGrade) const { return FGradeCwt.at(static_cast<size_t>(AGrade - 1)); }
  void SetGradeCwt(int AGrade, float AValue) { FGradeCwt.at(static_cast<size_t>(AGrade - 1)) = AValue; }
  int32_t StoreNum = 0;
  float StoreLwt = 0;
  int32_t EventDay = 0, EventMonth = 0;

  int32_t GetTotalNum() const { return AboveNum + BelowNum + RandomNum; }
  // The mean live weight of everything drafted; 0 when nothing was.
  float GetTotalLwt() const;
  // The head drafted to works.
  int32_t GetTotalWorks() const;
  // The half-month (1-24) of the event's date: days 1-15 the first half, 16-31 the second; 0 for another day.
  int GetEventHalfMonth() const;
  // The nearest half-month start: days 1-7 this month's first half, 8-22 its second, 23-31 next month's first.
  int GetNearestHalfMonth() const;
  // Makes the ten grade counts add up to the head drafted to works (a negative total counts as 0), taking heads off
  // or adding them one at a time over the grades held, in the order 7, 4, 1, 8, 5, 2, 9, 6, 3, 10 and round again.
  // Nothing when no grade holds anything.
  void FixGradeNumbers();

  int GetChildCount() const override { return 8; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // The rules are made before the destinations.
  std::unique_ptr<TOldSaleRule> FAboveRule;
  std::unique_ptr<TOldSaleRule> FAboveXcpt;
  std::unique_ptr<TOldSaleRule> FBelowRule;
  std::unique_ptr<TOldSaleRule> FBelowXcpt;
  std::unique_ptr<TOldSaleRule> FRandomRule;
  std::unique_ptr<TUndoByte> FAboveDest;
  std::unique_ptr<TUndoByte> FBelowDest;
  std::unique_ptr<TUndoByte> FRandomDest;
  std::array<int32_t, GradeCount> FGradeNum{};
  std::array<float, GradeCount> FGradeCwt{};
};
