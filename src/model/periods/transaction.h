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

  // What AddShare works out of a pass and the two nodes' days, the same for every transaction the two nodes hold: a
  // stock record combines ten transactions with one.
  struct TShare {
    bool WholeAtStart;  // the two start together: an opening balance is carried whole
    bool WholeAtEnd;    // the two end together: a closing balance is carried whole
    bool SourceEmpty;   // the source has no days: nothing else is added
    double Factor;      // the receiver's days over the source's
  };
  static TShare ShareOf(const TAddFromPass& APass, float ADays, float ASourceDays) {
    const double sourceDays = ASourceDays;
    return {APass.ReceiverStart == APass.SourceStart, APass.ReceiverEnd == APass.SourceEnd, sourceDays == 0,
            sourceDays == 0 ? 0.0 : ADays / sourceDays};
  }

  // The steps of TDataNode's combinations: ADays are the receiver's days, ASourceDays the source's.
  void AddShare(const TTransaction& ASource, const TAddFromPass& APass, float ADays, float ASourceDays) {
    AddShare(ASource, ShareOf(APass, ADays, ASourceDays));
  }
  // Inline: every combination of every stock record takes ten.
  void AddShare(const TTransaction& ASource, const TShare& AShare) {
    if ((FIsInitial && AShare.WholeAtStart) || (FIsFinal && AShare.WholeAtEnd))
      AddScaled(ASource, 1);
    else if (!AShare.SourceEmpty)
      AddScaled(ASource, AShare.Factor);
  }
  void AddAdjacent(const TTransaction& ASource, bool AIsFirst, bool AIsLast);
  // The flags are kept by Clear and CopyFrom.
  void Clear();
  void CopyFrom(const TTransaction& ASource);
  // Raise std::logic_error unless ADays is positive, where the balance is not kept whole.
  void KeepFirst(float AKeep, float ADays);
  void KeepLast(float AKeep, float ADays);
  void ScaleBy(float AFactor) { Scale(AFactor); }
  // Adds ASource times AFactor.
  void AddScaled(const TTransaction& ASource, double AFactor) {
    FCount = static_cast<float>(FCount + AFactor * ASource.FCount);
    FTotLiveWt = static_cast<float>(FTotLiveWt + AFactor * ASource.FTotLiveWt);
    FTotCarcWt = static_cast<float>(FTotCarcWt + AFactor * ASource.FTotCarcWt);
    FTotWoolWt = static_cast<float>(FTotWoolWt + AFactor * ASource.FTotWoolWt);
  }

private:
  void Scale(double AFactor);

  bool FIsInitial = false;
  bool FIsFinal = false;
  float FCount = 0;
  float FTotLiveWt = 0;  // kg
  float FTotCarcWt = 0;  // kg
  float FTotWoolWt = 0;  // kg
};
