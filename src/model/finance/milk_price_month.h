#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TMilkPriceYear;
class TUndoSingle;

// One month of a full milk price season: the price per kilogram of milk solids paid for it, the milk solids as a
// percentage of the milk volume and the protein-to-fat ratio of the solids. The calendar month and whether it falls
// in the year after the season's are set by the season after making or reading its months and are not stored.
//
// Children after "Name": "Solids", "SolidsPct", "CCR". Legacy record: two spare values (written as 0), Solids,
// SolidsPct (from 6327), CCR (from 6328).
class TMilkPriceMonth : public TFarmObject {
  UNDO_CLASS(TMilkPriceMonth, TFarmObject)
public:
  explicit TMilkPriceMonth(TUndoObject* AParent);
  ~TMilkPriceMonth() override;

  float GetSolids() const;
  void SetSolids(float AValue);
  float GetSolidsPct() const;
  void SetSolidsPct(float AValue);
  float GetCCR() const;
  void SetCCR(float AValue);
  int GetMonth() const { return FMonth; }
  void SetMonth(int AValue) { FMonth = AValue; }
  bool GetNextYear() const { return FNextYear; }
  void SetNextYear(bool AValue) { FNextYear = AValue; }
  int GetIndex() const { return FIndex; }
  void SetIndex(int AValue) { FIndex = AValue; }

  // The season that owns the month's list; nullptr outside one.
  TMilkPriceYear* GetSeason() const;
  // The season's Year (Year1), plus 1 in the next year; 0 outside a season.
  int GetYear() const;
  int GetYear1() const;
  // Year1 × 100 + Month (wide: a damaged file may hold any year).
  int64_t GetMonthCode1() const;
  // "Jun 08", or "Jun" while the year is not above 0; empty for a month outside 1-12.
  std::string GetCaption() const override;
  // The fat and protein prices per kg that make a kilogram of solids of 1 part fat to CCR parts protein worth
  // Solids, the fat priced at the season's VCR times the protein (a full season's; 0.36 elsewhere).
  float GetFat() const;
  float GetPro() const;
  // The milk volume that carries ASolids of milk solids; 0 while SolidsPct is not above 0.
  float ExpectedVolume(float ASolids) const;
  void Clear();

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void SaveSnapshot() override;
  void Purge(double ABefore) override;
  void Undo(double ABackTo) override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  float GetVCR() const;

  std::unique_ptr<TUndoSingle> FFatNotUsed;
  std::unique_ptr<TUndoSingle> FProteinNotUsed;
  std::unique_ptr<TUndoSingle> FSolids;     // $/kg milk solids
  std::unique_ptr<TUndoSingle> FSolidsPct;  // % of milk volume
  std::unique_ptr<TUndoSingle> FCCR;        // protein / fat
  int FMonth = 0;                           // 1-12
  int FIndex = 0;                           // kept, never set or read
  bool FNextYear = false;
};
