#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mob_event.h"

class TUndoInteger;
class TUndoSingle;

// The cutting of antler velvet from a deer mob. Type 15, sort order 50. Holds what the farmer entered, each value 0
// when not given: velvet weight per head (kg), head velvetted, price ($/kg) and cost per head ($). The mob's run
// writes the head in the mob and their mean live weight at the event (kg); an old file's velvet record may leave a
// one-off yield multiplier (Adjust) that the first run spends through AdjustYield. None of those three is stored.
// Every figure the rest of the program reads is the "best" one: the entered value when not 0, else the model's.
// Model prices come from the mob's pricing query (0 without one). Products are formed in double and kept as singles.
//
// Children after the event's 13 (index/tag): ActualVelvetWeight 13/12, ActualNumberVelveted 14/13,
// ActualPricePerKg 15/14, ActualCostPerHead 16/15. Legacy record after the event head: the four values as a single,
// an integer and two singles.
class TVelvet : public TMobEvent {
  UNDO_CLASS(TVelvet, TMobEvent)
public:
  explicit TVelvet(TUndoObject* AParent);
  ~TVelvet() override;

  float GetActualVelvetWeight() const;
  void SetActualVelvetWeight(float AValue);
  int32_t GetActualNumberVelveted() const;
  void SetActualNumberVelveted(int32_t AValue);
  float GetActualPricePerKg() const;
  void SetActualPricePerKg(float AValue);
  float GetActualCostPerHead() const;
  void SetActualCostPerHead(float AValue);

  // Written by the mob's run; not stored.
  int32_t ModelNumberVelveted = 0;
  float LiveWt = 0;  // kg per head
  // A one-off yield multiplier from an old file; 0 or 1 when there is none.
  float Adjust = 0;

  // The model's velvet per head (kg): 0.048 kg per month of age, for stags over 20 months more or less by how far
  // their live weight lies from the weight of their age (a mixed-age mob counts as 48 months and 190 kg), never
  // below 0, times the mob's AdjustVelvet.
  float GetModelVelvetWeight() const;
  // The farm's velvet price for the mob's age in whole months (999 for a mixed-age mob).
  float GetModelPricePerKg() const;
  // The plan's velvetting cost per head for the event's month.
  float GetModelCostPerHead() const;
  float GetBestVelvetWeight() const;
  int32_t GetBestNumberVelveted() const;
  float GetBestPricePerKg() const;
  float GetBestCostPerHead() const;
  float GetTotalVelvet() const;       // kg
  float GetTotalVelvetModel() const;  // kg
  float GetTotalCost() const;
  float GetPricePerHead() const;
  float GetTotalPrice() const;
  // Velvet weight per head of the mob taken off its live weight (kg): the best weight times the share velvetted.
  float GetAvgVelvetRemoved() const;
  // Turns an old file's multiplier into an entered weight, once, unless a weight was entered.
  void AdjustYield();

  bool GetAny() const override { return true; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Velveting"; }
  TMobEventType GetEventType() const override { return etVelvet; }
  int GetSortOrder() const override { return 50; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoSingle> FActualVelvetWeight;  // kg per head
  std::unique_ptr<TUndoInteger> FActualNumberVelveted;
  std::unique_ptr<TUndoSingle> FActualPricePerKg;  // $/kg
  std::unique_ptr<TUndoSingle> FActualCostPerHead;  // $ per head
};

// Enters the velvet event in the event list's factory.
void RegisterVelvetEvent();
