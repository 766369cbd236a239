#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class THist;
class TUndoBoolean;
class TUndoInteger;
class TUndoList;
class TUndoSingle;
class TUndoString;

// One bin of a stored histogram: its index and the head count in it (fractional unless the histogram is discrete).
// Children Field0 Amount, Field1 Index; legacy record: Index (4 bytes), then Amount (4 bytes).
class TUndoHistItem : public TUndoObject {
  UNDO_CLASS(TUndoHistItem, TUndoObject)
public:
  explicit TUndoHistItem(TUndoObject* AParent);
  ~TUndoHistItem() override;

  int32_t GetIndex() const;
  void SetIndex(int32_t AValue);
  float GetAmount() const;
  void SetAmount(float AValue);
  // Amount x index.
  double GetProduct() const;
  void ScaleBy(double AFactor);

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FAmount;
  std::unique_ptr<TUndoInteger> FIndex;
};

// A live-weight histogram kept as undoable data: the non-empty bins as (index, head count) items in the order they
// were added, at most one per index, and the settings that turn an index into a weight. Not centred, bin b stands for
// (b + 0.5) x UnitsPerBin, centred for b x UnitsPerBin; the carry (in bins) is the part of the mean the bins do not
// show. A discrete histogram holds whole animals: whatever changes its counts ends by rounding them (Discretise),
// which repairs the total with draws of the program-wide generator under a fixed seed, so the same input always
// gives the same bins. The working distribution of the model is THist; the two copy into each other.
//
// Children Field0-Field6: CenterBin, Carry, Discrete, Header, Units, UnitsPerBin, the bins. Legacy stream: Carry,
// CenterBin, Discrete, Header, Units, UnitsPerBin, then the bins (a 32-bit count, each bin's record); a count that
// does not fit the bytes left raises TReadError before any bin is made. Setting the mean, a normal fill and the
// rounding of a discrete histogram need a bin width above 0: with another width they raise std::invalid_argument
// before anything changes.
class TUndoHist : public TUndoObject {
  UNDO_CLASS(TUndoHist, TUndoObject)
public:
  explicit TUndoHist(TUndoObject* AParent);
  ~TUndoHist() override;

  void Clear();
  // The head count of a bin; 0 when it has no item.
  float GetData(int32_t AIndex) const;
  // A non-zero amount updates the bin's item or appends one; exactly 0 removes the bin's item.
  void SetData(int32_t AIndex, float AAmount);
  int GetItemCount() const;
  const TUndoHistItem& GetItem(int AIndex) const;
  // The sum of the head counts; setting it scales every bin (when the count is above 0), then Discretise.
  float GetCount() const;
  void SetCount(float ATotal);
  // The smallest and largest index held; 0 when there is none.
  int32_t GetMinBin() const;
  int32_t GetMaxBin() const;
  // The mean weight: the bins' mean plus the carry. Setting it moves the bins by whole indexes and keeps the rest,
  // between -1 and 1 bin, in the carry.
  float GetMean() const;
  void SetMean(float AValue);
  // Fills the histogram with ANumber animals normally distributed around AMean (standard deviation AStDev, all in
  // the bin of the mean when AStDev is 0), then Discretise.
  void SetNormal(float AMean, float AStDev, float ANumber);
  // Rounds a discrete histogram to whole animals, keeping its rounded count and its mean; nothing otherwise.
  void Discretise();

  bool GetCenterBin() const;
  void SetCenterBin(bool AValue);
  float GetCarry() const;
  bool GetDiscrete() const;
  // Stores the flag, then Discretise.
  void SetDiscrete(bool AValue);
  std::string GetHeader() const;
  void SetHeader(const std::string& AValue);
  std::string GetUnits() const;
  void SetUnits(const std::string& AValue);
  float GetUnitsPerBin() const;  // weight units per bin
  void SetUnitsPerBin(float AValue);

  // Takes AHist's settings and bins and its mean, then Discretise.
  void CopyFromHist(const THist& AHist);
  // Gives AHist this histogram's settings, bins and mean.
  void CopyIntoHist(THist& AHist) const;

  int GetChildCount() const override { return 7; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  TUndoHistItem* FindItem(int32_t AIndex) const;
  // The mean of the bins alone, without the carry.
  double RawMean() const;
  void CheckBinWidth() const;

  std::unique_ptr<TUndoBoolean> FCenterBin;
  std::unique_ptr<TUndoSingle> FCarry;  // bins
  std::unique_ptr<TUndoList> FData;
  std::unique_ptr<TUndoBoolean> FDiscrete;
  std::unique_ptr<TUndoString> FHeader;
  std::unique_ptr<TUndoString> FUnits;
  std::unique_ptr<TUndoSingle> FUnitsPerBin;
};
