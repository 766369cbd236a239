#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TDisposeEvent;
class TEventPricingQuery;
class TMissingInteger;
class TMissingSingle;
class TMobOwnerQuery;
class TUndoByte;
class TUndoInteger;
class TUndoSingle;

// One age group of a stock-out event, adults or offspring (fixed at creation): the number of head the mob's run
// drafted (ModelNum) and its model weights, and the actual number, weights and price the user may enter over them.
// Weights are kg per head; an actual weight of 0 means not given. The price's unit is UserField (TPriceUserField).
// A works group (IsWorks) is weighed and priced by carcass weight, any other by live weight. The parent is its event.
//
// Children (tagged id = index): ActualCarcWt 0, ActualLiveWt 1, ActualNum 2, ActualPrice 3, Number 4, UserField 5.
// Legacy record: the same in order, ActualNum read above version 6393 and left out of the 6.3.71 layout. After a
// tagged or JSON read ActualNum is absent unless the group belongs to a transfer out of offspring.
class TDisposeAge : public TUndoObject {
  UNDO_CLASS(TDisposeAge, TUndoObject)
public:
  TDisposeAge(TUndoObject* AParent, bool AIsAdult);
  explicit TDisposeAge(TUndoObject* AParent) : TDisposeAge(AParent, true) {}
  ~TDisposeAge() override;

  bool GetIsAdult() const { return FIsAdult; }
  TDisposeEvent* GetOwner() const;

  // ActualNum when given, else ModelNum.
  int32_t GetNumber() const;
  bool GetAny() const { return GetNumber() > 0; }
  bool GetNone() const { return GetNumber() == 0; }
  std::string NumberAsString() const;
  int32_t GetModelNum() const;
  // A changed number of a live, permanent, non-death event whose StabilityCheck is on is reported to the mob's run.
  void SetModelNum(int32_t AValue);

  bool GetIsWorks() const;
  float GetActualCarcWt() const;
  void SetActualCarcWt(float AValue);
  float GetActualLiveWt() const;
  void SetActualLiveWt(float AValue);
  // The actual carcass weight of a works group, the actual live weight of any other.
  float GetActualWt() const;
  void SetActualWt(float AValue);
  int32_t GetActualNum() const;
  void SetActualNum(int32_t AValue);
  bool GetHasActualNum() const;
  float GetActualPrice() const;
  void SetActualPrice(float AValue);
  bool GetHasActualPrice() const;
  uint8_t GetUserField() const;
  void SetUserField(uint8_t AValue);
  TMissingInteger& GetActualNumLeaf() const { return *FActualNum; }
  TMissingSingle& GetActualPriceLeaf() const { return *FActualPrice; }

  float GetCarcWt() const;
  float GetLiveWt() const;
  float GetDerivedCarcWt() const;
  float GetDerivedLiveWt() const;
  // The carcass weight of a works group, else the live weight.
  float GetWeight() const;
  float GetModelWt() const;
  float GetTotalLiveWt() const { return static_cast<float>(GetNumber()) * GetLiveWt(); }
  float GetTotalCarcWt() const { return static_cast<float>(GetNumber()) * GetCarcWt(); }
  float GetTotalWoolWt() const { return static_cast<float>(GetNumber()) * WoolWt; }
  float GetTotalWeight() const { return static_cast<float>(GetNumber()) * GetWeight(); }
  float GetTotalLiveWtModel() const { return static_cast<float>(GetNumber()) * ModelLiveWt; }
  float GetTotalCarcWtModel() const { return static_cast<float>(GetNumber()) * ModelCarcWt; }

  float GetActualPricePerKg() const;
  float GetActualPricePerHead() const;
  float GetActualPriceTotal() const;
  void SetActualPricePerKg(float AValue);
  void SetActualPricePerHead(float AValue);
  void SetActualPriceTotal(float AValue);
  float GetModelPricePerHead() const;
  float GetModelPricePerKg() const;
  float GetModelPriceTotal() const;
  float GetPricePerHead() const;
  float GetPricePerKg() const;
  float GetPriceTotal() const;

  // The model values to 0 (the number without reporting it).
  void Clear();
  void ClearActuals();

  // Written by the mob's run, not stored.
  float ModelLiveWt = 0;  // kg per head
  float ModelCarcWt = 0;  // kg per head
  float WoolWt = 0;  // kg per head
  float WeightCV = 0;  // coefficient of variation of the drafted live weights

  int GetChildCount() const override { return 6; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  // What converts this group's weights: the event's mob and its pricing query (both none when there is no pricing),
  // the age (months) and the weaning flag.
  struct TWeightConversion {
    const TMobOwnerQuery* Mob = nullptr;
    const TEventPricingQuery* Pricing = nullptr;
    int Age = 3;
    bool AtWeaning = true;
  };
  TWeightConversion Conversion() const;
  void DropActualNumAfterRead();

  bool FIsAdult;
  std::unique_ptr<TUndoSingle> FActualCarcWt;  // kg
  std::unique_ptr<TUndoSingle> FActualLiveWt;  // kg
  std::unique_ptr<TMissingInteger> FActualNum;
  std::unique_ptr<TMissingSingle> FActualPrice;
  std::unique_ptr<TUndoInteger> FNumber;  // the model number
  std::unique_ptr<TUndoByte> FUserField;
};
