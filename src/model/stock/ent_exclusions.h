#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/integer_list.h"
#include "model/core/farm_object.h"

class TUndoByte;

// What an enterprise leaves out of its results, by July-June year of the run: a bit per kind of result in a flag
// byte. extAll leaves out everything, so every kind reads true where it is set.
enum TExclusionType : uint8_t { extAll = 1, extFinancial = 2, extScan = 4, extBirth = 8, extWean = 16 };

// An enterprise's exclusions: four year slots, slot i for the i-th July-June year of the farm calendar's run. The
// list of those years is worked out from the run range before every use and is not stored. A year without a slot
// (outside the run, or past the fourth) reads false for every type and setting it changes nothing; no slot past the
// fourth exists. Outside a farm there is no run, so no year has a slot.
//
// Children after "Name": "Year0" to "Year3". Legacy record: the four flag bytes in slot order (no name).
class TEntExclusions : public TFarmObject {
  UNDO_CLASS(TEntExclusions, TFarmObject)
public:
  static constexpr int kSlots = 4;

  explicit TEntExclusions(TUndoObject* AParent);
  ~TEntExclusions() override;

  uint8_t GetYears(int ASlot) const;
  bool GetExclusion(TExclusionType AType, int AYear) const;
  // Sets or clears AType's bit for AYear as one undoable change.
  void SetExclusion(TExclusionType AType, int AYear, bool AValue);
  // The run gained a year (12 months; other counts do nothing): the last year's slot takes the flags of the year
  // before it, when the run now has two to four years.
  void Extend(int AMonths);
  // The first year was dropped (12 months; other counts do nothing): slots 0-2 take the flags of slots 1-3; slot 3
  // keeps its own.
  void Drop(int AMonths);

  int GetChildCount() const override { return TFarmObject::GetChildCount() + kSlots; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  // The slot of AYear, or -1 when it has none; rebuilds the year list first.
  int SlotOf(int AYear) const;
  void RebuildYears() const;

  std::array<std::unique_ptr<TUndoByte>, kSlots> FYears;
  mutable TIntegerList FYearList;
};
