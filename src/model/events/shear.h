#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mob_event.h"

class TMissingInteger;
class TMissingSingle;
class TUndoByte;

// How a mob is shorn. Stored as one byte.
enum TShearType : uint8_t { stNormal = 0, stSplitFlock = 1, stCrutch = 2 };

// A shearing (or crutching) of a sheep mob. Type 2, sort order 20. Holds what the farmer entered, each value
// optional: fleece weight per head (kg), head shorn, wool price ($/kg) and cost per head ($). The mob's run writes the
// head and fleece per head it meets (InitialCount, InitialFleece) and the model's fleece per head shorn; every figure
// the rest of the program reads is the "best" one, the entered value when present, else the model's. Products are
// formed in double and kept as singles.
//
// Children after the event's 13 (index/tag): ActualFleeceWeight 13/12, ActualNumberShorn 14/13, ActualPricePerKg
// 15/14, ActualShearCostPerHead 16/15, ShearType 17/16. Legacy record after the event head: above version 6500 the
// four actual values in their full optional form, otherwise each as a bare value that is present when above 0
// (ActualNumberShorn from 6135, the cost from 6202); then ShearType. The 6.3.71 layout writes the bare values.
class TShear : public TMobEvent {
  UNDO_CLASS(TShear, TMobEvent)
public:
  explicit TShear(TUndoObject* AParent);
  ~TShear() override;

  TMissingSingle& GetActualFleeceWeight() const { return *FActualFleeceWeight; }
  TMissingInteger& GetActualNumberShorn() const { return *FActualNumberShorn; }
  TMissingSingle& GetActualPricePerKg() const { return *FActualPricePerKg; }
  TMissingSingle& GetActualShearCostPerHead() const { return *FActualShearCostPerHead; }
  TShearType GetShearType() const;
  void SetShearType(TShearType AValue);
  bool GetSplitFlock() const { return GetShearType() == stSplitFlock; }
  bool GetCrutching() const { return GetShearType() == stCrutch; }

  // Written by the mob's run each time the shearing is applied; not stored.
  int32_t InitialCount = 0;  // head in the mob
  float InitialFleece = 0;  // kg per head before the shearing
  float ModelFleeceWeight = 0;  // kg per head shorn
  // Sets ModelFleeceWeight from InitialFleece by the shearing's type: all of it, 4/3 of it for a split flock (half
  // the mob carries the whole mob's share), a twentieth for a crutching.
  void UpdateModelFleeceWeight();

  // Half the mob (halves to even) for a split flock, else every head.
  int32_t GetModelNumberShorn() const;
  // The wool price of the mob's wool type and stock class; 0 for a mob that is not a sheep mob or has no prices.
  float GetModelPricePerKg() const;
  // The shearing or crutching cost per head of the mob's stock class; 0 without prices.
  float GetModelShearCostPerHead() const;
  int32_t GetBestNumberShorn() const;
  float GetBestFleeceWeight() const;
  float GetBestPricePerKg() const;
  float GetBestShearCostPerHead() const;
  float GetTotalFleece() const;  // kg
  float GetTotalFleeceModel() const;  // kg
  float GetTotalShearCost() const;
  float GetPricePerHead() const;
  float GetTotalPrice() const;
  // The fleece left per head of the mob after the shearing (kg).
  float GetResidualFleece() const;
  // Whether at least as many head were shorn as the model shears.
  bool GetComplete() const { return GetBestNumberShorn() >= GetModelNumberShorn(); }

  bool GetAny() const override { return true; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Shearing"; }
  TMobEventType GetEventType() const override { return etShear; }
  int GetSortOrder() const override { return 20; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 5; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TMissingSingle> FActualFleeceWeight;  // kg per head
  std::unique_ptr<TMissingInteger> FActualNumberShorn;
  std::unique_ptr<TMissingSingle> FActualPricePerKg;  // $/kg
  std::unique_ptr<TMissingSingle> FActualShearCostPerHead;  // $ per head
  std::unique_ptr<TUndoByte> FShearType;
};
