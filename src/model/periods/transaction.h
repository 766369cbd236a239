#pragma once

#include "model/periods/data_node.h"

// The values of stock moving in or out over a result node's days, and their combination: head count and total live,
// carcass and wool weight (kg). An opening balance (IsInitial) belongs to the first day of its period, a closing
// balance (IsFinal) to the last, and is carried whole rather than pro rata where the combination operations meet that
// day. The node that holds or shows them gives the days: each step takes them as that node reads them.
class TTransaction {
public:
  float GetCount() const { return FCount; }
  void SetCount(float AValue) { FCount = AValue; }
  float GetTotLiveWt() const { return FTotLiveWt; }
  void SetTotLiveWt(float AValue) { FTotLiveWt = AValue; }
  float GetTotCarcWt() const { return FTotCarcWt; }
  void SetTotCarcWt(float AValue) { FTotCarcWt = AValue; }
  float GetTotWoolWt() const { return FTotWoolWt; }
  void SetTotWoolWt(float AValue) { FTotWoolWt = AValue; }
  bool GetIsInitial() const { return FIsInitial; }
  void SetIsInitial(bool AValue) { FIsInitial = AValue; }
  bool GetIsFinal() const { return FIsFinal; }
  void SetIsFinal(bool AValue) { FIsFinal = AValue; }
  // Per head; 0 without head.
  float GetLiveWt() const;
  float GetCarcWt() const;
  float GetWoolWt() const;

  // The steps of TDataNode's combinations: ADays are the receiver's days, ASourceDays the source's.
  void AddShare(const TTransaction& ASource, const TAddFromPass& APass, float ADays, float ASourceDays);
  void AddAdjacent(const TTransaction& ASource, bool AIsFirst, bool AIsLast);
  // The flags are kept by Clear and CopyFrom.
  void Clear();
  void CopyFrom(const TTransaction& ASource);
  // Raise std::logic_error unless ADays is positive, where the balance is not kept whole.
  void KeepFirst(float AKeep, float ADays);
  void KeepLast(float AKeep, float ADays);
  void ScaleBy(float AFactor) { Scale(AFactor); }
  // Adds ASource times AFactor.
  void AddScaled(const TTransaction& ASource, double AFactor);

private:
  void Scale(double AFactor);

  bool FIsInitial = false;
  bool FIsFinal = false;
  float FCount = 0;
  float FTotLiveWt = 0;  // kg
  float FTotCarcWt = 0;  // kg
  float FTotWoolWt = 0;  // kg
};
