#pragma once

#include <cstddef>
#include <string>

#include "model/core/farm_list.h"

class TScheduleIncrement;

// The carcass-weight bands of a works price class, in ascending order of their minimums: the first band starts at
// 0 kg and each further one at least 1 kg above the one before (every change of a minimum restores this, which may
// push all later bands up). The last band is open above. Caption and LwtFormat (the number format of the band
// weights, "0" unless the owner sets another) are set by the owner and not stored. A new list holds one band from
// 0 kg with no increment. Stored as a list of TScheduleIncrement.
class TScheduleIncrementList : public TFarmList {
  UNDO_CLASS(TScheduleIncrementList, TFarmList)
public:
  explicit TScheduleIncrementList(TUndoObject* AParent);

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(std::string AValue) { FCaption = std::move(AValue); }
  const std::string& GetLwtFormat() const { return FLwtFormat; }
  void SetLwtFormat(std::string AValue) { FLwtFormat = std::move(AValue); }

  // Appends a band from 0 kg with no increment.
  TScheduleIncrement* AddIncrement();
  TScheduleIncrement* GetIncrement(int AIndex) const;
  void EnsureMinWtsAreInOrder();
  // The last band whose minimum is at most AWt kg; nullptr when none is (an empty list, or a weight below the first
  // band).
  TScheduleIncrement* FindByCwt(float AWt) const;
  // Band AIndex's increment; nothing for a position outside the list.
  void SetIncrement(int AIndex, float AValue);
  // The grid's entry of a band minimum: 0 or less deletes band AIndex; a positive value at AIndex = Count appends a
  // band from it; a positive value for an existing band sets its minimum. Anything else does nothing.
  void SetMinCwt(int AIndex, float AValue);
  void Scale(float AProportion);

  // The default bands; each first clears the list.
  void InitialiseForBull();
  void InitialiseForSteer();
  void InitialiseForHeifer();
  void InitialiseForCow();
  void InitialiseForLamb();
  void InitialiseForSheep();
  void InitialiseForHind();
  void InitialiseForStag();

private:
  struct TBand {
    float MinCwt;
    float Increment;
  };
  template <size_t N>
  void Initialise(const TBand (&ABands)[N]);

  std::string FCaption;
  std::string FLwtFormat = "0";
};
