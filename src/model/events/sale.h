#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/dispose_event.h"

class TSaleGrades;
class TUndoByte;

// Where sold animals go. Stored as one byte.
enum TSaleDest : uint8_t { sdStore = 0, sdWorks = 1, sdTransfer = 2 };

// A sale of animals, to store, to works or as a transfer. Type 0; sort order 30 (offspring) or 35, and 32 or 37 for
// a sale of all but the animals kept. The destination is set by species and age when the sale is made and when its
// date is first set; later date changes keep it. A works sale is priced by its carcass-weight grades (rebuilt by the
// mob's run, never stored), any other from its price class with the store charges.
//
// Children after the stock-out event's (index/tag): Dest 23/22. Legacy record after the stock-out event's: below
// version 6392 the adult actual price (a bare single below 6356) and, above 6207, its unit; Dest; a works sale's
// weight read below 6392 is its carcass weight. The oldest layout (up to 6127) holds the adult price, a weight, Dest,
// an index (above 6126), RuleType, Sell, SellDry (above 6108) and, up to 6120, a Keep rule that takes the Sell verb.
// The 6.3.71 layout writes the adult actual price and its unit before Dest.
class TSale : public TDisposeEvent {
  UNDO_CLASS(TSale, TDisposeEvent)
public:
  explicit TSale(TUndoObject* AParent);
  ~TSale() override;

  TSaleDest GetDest() const;
  void SetDest(TSaleDest AValue);
  // "Store", the farm's works label, or nothing for a transfer.
  std::string DestAsString() const;
  std::string DestAsShortString() const;
  float GetActualSoldWt() const;
  // The price per head of the sale's price class (the mob's stock, works classes for a works sale) at a weight (kg)
  // in the event's month, with the sale charges; 0 when the mob has no prices to ask.
  float ClassPricePerHead(float AWeight) const;
  // Made on first use.
  TSaleGrades& GetGrades() const;
  int32_t TempIndex = -1;

  TMobEventType GetEventType() const override { return etSale; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Sale"; }
  int GetSortOrder() const override;
  void SetEventDate(double AValue) override;
  bool CanMerge(const TMobEvent& AOther) const override;
  float BasePricePerHead() const override;

  int GetChildCount() const override { return TDisposeEvent::GetChildCount() + 1; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  void SetDefaultDest();

  std::unique_ptr<TUndoByte> FDest;
  mutable std::unique_ptr<TSaleGrades> FGrades;
};
