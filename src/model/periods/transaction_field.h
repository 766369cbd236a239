#pragma once

#include "model/periods/data_node.h"
#include "model/periods/transaction.h"

// A result node showing stock moving in or out over its days (see TTransaction): the node of a transaction it holds
// itself, or of one its owner holds (a stock record keeps its transactions' values and makes their nodes only when one
// is read), which then outlives it.
class TTransactionField : public TDataNode {
public:
  explicit TTransactionField(TDataNodeParent AParent) : TDataNode(AParent), FValues(&FOwn) {}
  TTransactionField(TDataNodeParent AParent, TTransaction& AValues) : TDataNode(AParent), FValues(&AValues) {}

  TTransaction& GetValues() const { return *FValues; }
  float GetCount() const { return FValues->GetCount(); }
  void SetCount(float AValue) { FValues->SetCount(AValue); }
  float GetTotLiveWt() const { return FValues->GetTotLiveWt(); }
  void SetTotLiveWt(float AValue) { FValues->SetTotLiveWt(AValue); }
  float GetTotCarcWt() const { return FValues->GetTotCarcWt(); }
  void SetTotCarcWt(float AValue) { FValues->SetTotCarcWt(AValue); }
  float GetTotWoolWt() const { return FValues->GetTotWoolWt(); }
  void SetTotWoolWt(float AValue) { FValues->SetTotWoolWt(AValue); }
  bool GetIsInitial() const { return FValues->GetIsInitial(); }
  void SetIsInitial(bool AValue) { FValues->SetIsInitial(AValue); }
  bool GetIsFinal() const { return FValues->GetIsFinal(); }
  void SetIsFinal(bool AValue) { FValues->SetIsFinal(AValue); }
  // Per head; 0 without head.
  float GetLiveWt() const { return FValues->GetLiveWt(); }
  float GetCarcWt() const { return FValues->GetCarcWt(); }
  float GetWoolWt() const { return FValues->GetWoolWt(); }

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
  TTransaction* FValues;  // FOwn, or the owner's
  TTransaction FOwn;
};
