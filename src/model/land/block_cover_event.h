#pragma once

#include <memory>
#include <string>

#include "model/core/farm_object.h"

class TUndoDate;
class TUndoSingle;

// One dated cover (kg DM/ha) of a pastoral block in the older format (an item of TBlockCoverEventList). Computed
// (kg DM/ha) is a working value, not stored.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0 (left out of JSON when
// empty), EventDate 1, Cover 2. The list lives in the block's tagged stream and JSON only.
class TBlockCoverEvent : public TFarmObject {
  UNDO_CLASS(TBlockCoverEvent, TFarmObject)
public:
  explicit TBlockCoverEvent(TUndoObject* AParent);
  ~TBlockCoverEvent() override;

  double GetEventDate() const;
  void SetEventDate(double AValue);
  // The whole days of EventDate (limited to the 32-bit range).
  int GetDateInt() const;
  float GetCover() const;
  void SetCover(float AValue);
  float GetComputed() const { return FComputed; }
  void SetComputed(float AValue) { FComputed = AValue; }
  // Cover when above 0, else Computed.
  float GetBestCover() const;
  bool GetIsComputed() const;

  // "dd mmm yy Cover", then the best cover as " 0" when above 0.
  std::string GetCaption() const override;
  bool GetCanDelete() const override { return false; }
  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoDate> FEventDate;  // day number
  std::unique_ptr<TUndoSingle> FCover;  // kg DM/ha
  float FComputed = 0;  // kg DM/ha
};
