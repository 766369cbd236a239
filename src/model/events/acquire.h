#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/mob_event.h"

class TMatingHistory;
class TUndoBoolean;
class TUndoByte;

// Where a purchase's animals came from. Stored as one byte; psWeanNotUsed is read as psTransfer.
enum TPurchaseSrc : uint8_t { psStore = 0, psWeanNotUsed = 1, psTransfer = 2, psInitial = 3 };

// The age group of a stock event.
enum TStockAge : uint8_t { saMain = 0, saMinor = 1 };

// A stock-in event: a base number of adults, the adult and offspring groups with their weights and prices, and the
// pregnancy and lactation states of the animals acquired. The base of purchases, transfers and weanings in, found
// animals and the mob's month opening and closing events.
//
// Children after the event's 13 (index, tag): Adult 13/12, Offspring 14/13, BuyDry 15/14, PurchaseSource 16/15,
// Number 17/16, Preg 18/17, Lact 19/18. The dairy mating history (Matings) is kept only in the legacy form of older
// versions. The legacy record after the event head: Number, Preg, Lact, Source, the adult and offspring groups; the
// 6.3.71 layout writes the older record (adult price, BuyDry, wool weight, number, source, unit, CV, live weight, two
// 4-byte zeros, the matings history), and the reader knows every older step. BuyDry and PurchaseSource, which the run's
// month events never set, are unmade slots until one is set or asked for as a child, as the event's rarely set ones.
class TAcquire : public TMobEvent {
  UNDO_CLASS(TAcquire, TMobEvent)
public:
  // Called before the base number changes; clearing AAllow drops the change.
  using TChangeNumberEvent = std::function<void(TAcquire* ASender, bool& AAllow)>;

  explicit TAcquire(TUndoObject* AParent);
  ~TAcquire() override;

  TAcquireAge& GetAdult() const { return const_cast<TAcquireAge&>(FAdult); }
  TAcquireAge& GetOffspring() const { return const_cast<TAcquireAge&>(FOffspring); }
  TAcquireRepro& GetPreg() const { return const_cast<TAcquireRepro&>(FPreg); }
  TAcquireRepro& GetLact() const { return const_cast<TAcquireRepro&>(FLact); }
  // Made for the caller when it is not: only the legacy form of older versions holds it.
  TMatingHistory& GetMatings() const;
  // saMain the adults, saMinor the offspring, anything else none.
  TAcquireAge* GetByAge(int AAge) const;

  int32_t GetBaseNumber() const;
  // A negative number is refused with a change notice. Once there are adults and their weight reads 0 (a species
  // without a default weight), the mob's default weight for the run's first month is taken, and a twentieth of it as
  // wool for sheep.
  void SetBaseNumber(int32_t AValue);
  TPurchaseSrc GetSource1() const;
  void SetSource1(TPurchaseSrc AValue);
  int32_t GetDries() const { return FDries; }
  void SetDries(int32_t AValue) { FDries = AValue; }
  bool GetBuyDry() const;
  const std::string& GetLegacyName() const;
  const TChangeNumberEvent& GetOnChangeNumber() const;
  void SetOnChangeNumber(TChangeNumberEvent AEvent);

  int32_t GetNumber() const;
  bool GetDry() const;
  float GetPriceTotal() const;
  float GetTotLiveWt() const;
  float GetTotWoolWt() const;
  float GetTotCarcWt() const;
  void Clear();
  // Adults := round(adults × factor), halves to even.
  void Scale(double AFactor);

  // The stock a run finds where it writes a month's opening or closing or a unit move.
  struct TRunStock {
    int32_t Number = 0;
    float LiveWt = 0, WoolWt = 0, LiveCV = 0;  // kg, kg, fraction
    float PregPct = 0, LactPct = 0;
    int32_t OffspringNumber = 0;
    float OffspringLiveWt = 0, OffspringLiveCV = 0;  // kg, fraction
  };
  // Writes the stock as the groups' and states' own setters would, one after the other (the adults' number, weight,
  // wool and CV, the pregnancy and lactation percentages, the offspring's number, weight and CV), and leaves every
  // part as they leave it. The offspring's number is the lactation percentage over the adults, so with any adults
  // the lactation percentage is written once, as that, and not first as LactPct. A stock the event holds already is
  // not written again: a pass that finds the stock of the last one changes nothing.
  void SetRunStock(const TRunStock& AStock);

  // The model price of one adult: the price schedule's class for the mob's stock at the event's month, as a purchase.
  virtual float BasePricePerHead() const;
  virtual std::string SourceAsString() const { return "Store"; }
  // Whether an adult or offspring weight above the mob's mature weight is cut to it: a purchase's (a class answer, as
  // the class reference would give; a run writes the weights of its month events at every step).
  virtual bool GetCutsToMatureWt() const { return false; }

  bool GetAny() const override;
  bool GetEmpty() const override { return GetNumber() == 0; }
  void SetEventDate(double AValue) override;
  bool GetHasMerge() const override { return true; }
  void MergeWith(const TMobEvent& AOther) override;

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 7; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

protected:
  // The model price of one adult from the mob's price schedule.
  float ScheduledPricePerHead(bool ATransfer) const;
  const TUnmadeForm* UnmadeForm(int AIndex) const override;

private:
  // What few acquisitions hold, and none of the run's month events: the unmade BuyDry and PurchaseSource slots, the
  // legacy matings, the legacy name and the number-change handler (the list's opening event's), in one block made
  // when the first of them is set or made.
  struct TRare;
  // The block for reading: an event without one reads a block that no event writes.
  const TRare& Rare() const;
  // The block for setting or making a part in, made when there is none.
  TRare& MadeRare() const;
  // The lactation percentage SetRunStock leaves with ABase adults.
  static float RunLactPct(const TRunStock& AStock, int32_t ABase);
  // Whether SetRunStock would change nothing but the groups' LiveWtM and LiveWtF.
  bool HoldsRunStock(const TRunStock& AStock) const;
  // SetRunStock's writes, setter after setter.
  void WriteRunStock(const TRunStock& AStock);
#ifndef NDEBUG
  // The values SetRunStock writes, as stored.
  std::vector<uint8_t> RunStockBytes() const;
#endif

  TAcquireAge FAdult{*this, true};
  TAcquireAge FOffspring{*this, false};
  TUndoInteger FNumber{this};
  TAcquireRepro FPreg{this};
  TAcquireRepro FLact{this};
  int32_t FDries = 0;
  mutable std::unique_ptr<TRare> FRare;  // made with its first part
};
