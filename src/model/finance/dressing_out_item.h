#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/core/farm_object.h"
#include "model/stock/livestock_species.h"

class TUndoInteger;
class TUndoSingle;

// What the percentages of a dressing-out table apply to: the live weight, or the body weight (live weight less
// wool). Stored as a byte.
enum TDressingOutRef : uint8_t { drLiveWt = 0, drBodyWt = 1 };

// The dressing-out percentages of one stock type: carcass weight as a percentage of live weight for six live-weight
// ranges, and one percentage for lambs at weaning. The ranges are contiguous: the setters keep the upper bound of
// range i equal to the lower bound of range i + 1, so six ranges are cut at five live weights (kg); range 6 is open
// above (upper bound 0). The caption and species are fixed at creation and not stored. The item reads the weight
// reference (live or body weight) of the table that owns it; outside a table it is live weight.
//
// Children after "Name": "Weaning", "Pct1".."Pct6", "Lwt11".."Lwt16" (lower bounds), "Lwt21".."Lwt26" (upper
// bounds). Legacy record, without the name: Weaning, the six percentages, the six lower and the six upper bounds, 4
// bytes each: 76 bytes.
class TDressingOutItem : public TFarmObject {
  UNDO_CLASS(TDressingOutItem, TFarmObject)
public:
  static constexpr int kRanges = 6;
  static constexpr int kRecordSize = 76;

  // AParent is the table (or any owner); ACode picks the default percentages (0 lamb, 1 sheep, 2-4 bull, steer,
  // heifer, 5 cow, 6-7 hind and stag), ASpecies the default cuts.
  TDressingOutItem(TUndoObject* AParent, TSpecies ASpecies, std::string ACaption, int ACode);
  ~TDressingOutItem() override;

  std::string GetCaption() const override { return FCaption; }
  TSpecies GetSpecies() const { return FSpecies; }

  // Ranges are numbered 1 to 6; another number is a programming error (std::out_of_range).
  float GetPct(int ARange) const;
  // Stores a percentage from 0 to 100; any other value is ignored.
  void SetPct(int ARange, float AValue);
  int32_t GetLwt1(int ARange) const;
  // Also moves the upper bound of the range below.
  void SetLwt1(int ARange, int32_t AValue);
  int32_t GetLwt2(int ARange) const;
  // Also moves the lower bound of the range above.
  void SetLwt2(int ARange, int32_t AValue);
  // Carcass weights at the lower and upper bounds of a range, kg.
  float GetCwt1(int ARange) const;
  float GetCwt2(int ARange) const;
  // "- 25 kg", "25 - 30 kg", "45 + kg".
  std::string GetRangeLabel(int ARange) const;
  float GetWeaning() const;
  void SetWeaning(float AValue);
  // Weaning, then each range's percentage and bounds, all through the setters.
  void CopyFrom(const TDressingOutItem& AItem);

  // Carcass weight (kg) of an animal of ALiveWt kg carrying AWoolWt kg of wool. A sheep item at weaning uses the
  // weaning percentage; otherwise the percentage of the range holding the reference weight (a weight on a cut belongs
  // to the lower range). When cuts out of order leave the weight in no range, the range with the largest lower bound
  // below it is used, range 1 when there is none.
  float GetCarcassWt(float ALiveWt, float AWoolWt, bool AIsWeaning) const;
  // The inverse: the live weight (kg) of a carcass of ACarcWt kg. 0 at weaning with a weaning percentage of 0, and
  // when no range has a percentage above 0.
  float GetLiveWt(float ACarcWt, float AWoolWt, bool AIsWeaning) const;

  int GetChildCount() const override { return TFarmObject::GetChildCount() + 1 + 3 * kRanges; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TDressingOutRef GetReference() const;
  TUndoSingle& Pct(int ARange) const;
  TUndoInteger& Lwt1(int ARange) const;
  TUndoInteger& Lwt2(int ARange) const;

  std::string FCaption;
  TSpecies FSpecies;
  std::array<std::unique_ptr<TUndoSingle>, kRanges> FPct;
  std::array<std::unique_ptr<TUndoInteger>, kRanges> FLwt1;  // kg
  std::array<std::unique_ptr<TUndoInteger>, kRanges> FLwt2;  // kg
  std::unique_ptr<TUndoSingle> FWeaning;
};
