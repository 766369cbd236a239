#pragma once

#include "model/periods/data_node.h"

// Stock moving in or out over the node's days: head count and total live, carcass and wool weight (kg). An opening
// balance (IsInitial) belongs to the first day of its period, a closing balance (IsFinal) to the last, and is carried
// whole rather than pro rata where the combination operations meet that day.
class TTransactionField : public TDataNode {
public:
  explicit TTransactionField(TDataNodeParent AParent) : TDataNode(AParent) {}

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

  void AddShare(const TDataNode& ASource, const TAddFromPass& APass) override;
  // The reverse of AddFrom.
  void SubtractFrom(const TDataNode& ASource);
  void AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) override;
  // The flags are kept by Clear and CopyFrom.
  void Clear() override;
  void CopyFrom(const TDataNode& ASource) override;
  void KeepFirst(float ADays) override;
  void KeepLast(float ADays) override;
  void ScaleBy(float AFactor) override;

  // Exactly "Count", "LiveWt", "CarcWt", "WoolWt", "TotLiveWt", "TotCarcWt" or "TotWoolWt"; any other text gives
  // false and leaves AOutput as it was.
  bool StringByName(std::string_view APath, std::string& AOutput) const override;
  void ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                      bool AHelp) const override;

private:
  void AddScaled(const TTransactionField& ASource, double AFactor);
  void Scale(double AFactor);

  // The flags first, so that they take room the base node leaves unused at its end.
  bool FIsInitial = false;
  bool FIsFinal = false;
  float FCount = 0;
  float FTotLiveWt = 0;  // kg
  float FTotCarcWt = 0;  // kg
  float FTotWoolWt = 0;  // kg
};
