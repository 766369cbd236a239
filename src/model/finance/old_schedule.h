#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/core/farm_object.h"
#include "model/stock/sex_type.h"
#include "model/stock/livestock_species.h"

class TUndoInteger;
class TUndoSingle;

// The works schedule of old farm files: up to twelve carcass-weight bands (Range of them in use, 1 to 12), each
// with a minimum carcass weight (kg) and a price ($/kg) for each two-month period of the year (1 Jan-Feb to 6
// Nov-Dec). Old files are read into it and converted into indicators, relativities and increments; no current form
// stores it, so it has no children beyond the name. Bands and periods are numbered from 1; another number is a
// programming error (std::out_of_range).
//
// Legacy record: the name, the twelve minimums, the 72 prices band by band, Range (4-byte integer). A stored Range
// outside 1 to 12 is not taken (the bands in use stay within the twelve there are).
class TOldSchedule : public TFarmObject {
  UNDO_CLASS(TOldSchedule, TFarmObject)
public:
  static constexpr int kBands = 12;
  static constexpr int kPeriods = 6;

  TOldSchedule(TUndoObject* AParent, TSpecies ASpecies);
  ~TOldSchedule() override;

  TSpecies GetSpecies() const { return FSpecies; }
  int GetRange() const;
  void SetRange(int AValue);  // 1 to 12; other values are ignored
  float GetMinCwt(int ABand) const;
  // Stores the minimum and pushes the bands above up to at least 1 kg over it.
  void SetMinCwt(int ABand, float AValue);
  float GetPrice(int ABand, int APeriod) const;
  void SetPrice(int ABand, int APeriod, float AValue);
  // The band's lower bound: 0 for band 1 or a band above Range.
  float GetCwt1(int ABand) const;
  // The band's upper bound: the next minimum below Range, else 0.
  float GetCwt2(int ABand) const;
  // The highest band in use whose minimum is at most AWt; 0 when none.
  int IndexForCwt(float AWt) const;
  float MeanPrice(int ABand) const;
  // The price for half-month AHalfMonth (1 to 24).
  float GetPriceByHM(int ABand, int AHalfMonth) const;
  // Live weights at the band's bounds by the farm's dressing-out item for the sex and age; 0 without one.
  float GetLwt1(int ABand, TSexType ASex, float AAge, bool AIsWeaning) const;
  float GetLwt2(int ABand, TSexType ASex, float AAge, bool AIsWeaning) const;
  // Empty above Range; else lower bound (empty for band 1), " - ", upper bound (empty for the last band in use), in
  // "0.0" for sheep, the general form for deer, "0" otherwise.
  std::string GetRangeLabel(int ABand) const;
  void CopyFrom(const TOldSchedule& ASchedule);
  void Scale(float AProportion);

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TUndoSingle& Min(int ABand) const;
  TUndoSingle& Price(int ABand, int APeriod) const;
  std::string FormatWt(float AValue) const;
  float LiveWtOf(float ACwt, TSexType ASex, float AAge, bool AIsWeaning) const;

  TSpecies FSpecies;
  std::array<std::unique_ptr<TUndoSingle>, kBands> FMinCwt;
  std::array<std::unique_ptr<TUndoSingle>, kBands * kPeriods> FPrice;
  std::unique_ptr<TUndoInteger> FRange;
};
