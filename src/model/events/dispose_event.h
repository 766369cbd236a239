#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/events/mating_link.h"
#include "model/events/mob_event.h"
#include "model/events/sale_rule.h"

class TDisposeAge;
class TUndoBoolean;
class TUndoByte;
class TUndoSingle;

// The group of a mob that a stock-out event draws from. Stored as one byte; 4, 7 and 8 are offspring sources.
enum TSaleSource : uint8_t {
  dpsAll = 0,
  dpsDry = 1,
  dpsLact = 2,
  dpsAdult = 3,
  dpsOffspringAll = 4,
  dpsPreg = 5,
  dpsEmpty = 6,
  dpsOffspringFemale = 7,
  dpsOffspringMale = 8,
};

bool IsOffspringSource(uint8_t ASource);

// A stock-out event: sales, losses, deaths and transfers out. It holds no fixed number of head but two drafting rules
// (Sell, how many to take; Keep, how many to leave), a rule type (which animals the rules take) and the group drawn
// from (Source); the mob's run drafts by them on every run and writes the model results into the adult and offspring
// groups, over which the user may enter actual values.
//
// Children after the event's 13 (index/tag): Adult 13/12, Offspring 14/13, RuleType 15/14, Sell 16/15, Keep 17/16,
// SellDry 18/17, Source 19/18, SoldPregPct 20/19, SoldLactPct 21/20, SoldFemPct 22/21.
// Legacy record after the event head, by version: nothing more up to 6127 (the sale reads its oldest layout itself);
// below 6392 the adult actual live weight; RuleType, Sell, Keep (above 6382); SellDry (6109-6386 and above 6407; a
// true flag makes the source dpsAdult); a comment starting "~" in 6387-6407 sets SellDry and loses the "~"; the adult
// number (6353-6391) and the offspring number (6386-6391); Source (above 6374); the pregnancy and lactation
// percentages (above 6385); the two groups (above 6391). A read Sell verb svDownToNotUsed is converted to a Keep rule.
// SoldFemPct is only in the tagged and JSON forms. Writing removes every leading "~" from the comment. The 6.3.71
// layout writes the adult actual weight, RuleType, Sell (a Sell of svAll with an active Keep in the older "sell down
// to" form, with the weight types exchanged, without changing the event), SellDry and the offspring number, and stops.
class TDisposeEvent : public TMobEvent {
  UNDO_CLASS(TDisposeEvent, TMobEvent)
public:
  explicit TDisposeEvent(TUndoObject* AParent);
  ~TDisposeEvent() override;

  TDisposeAge& GetAdult() const { return *FAdult; }
  TDisposeAge& GetOffspring() const { return *FOffspring; }
  TSaleRule& GetSell() const { return *FSell; }
  TSaleRule& GetKeep() const { return *FKeep; }
  // saMain the adults, saMinor the offspring, anything else none.
  TDisposeAge* GetSold(int AAge) const;

  TSaleRuleType GetRuleType() const;
  // A changed type: the weight types turn a Sell verb svNone into svNumber, rtRandom turns svNone and svCutOff into
  // svNumber.
  void SetRuleType(TSaleRuleType AValue);
  TSaleSource GetSource() const;
  // Any source but dpsPreg turns the calving-date rule types into rtRandom.
  void SetSource(TSaleSource AValue);
  // -1 for dpsAdult; writing an index outside 1-7 writes dpsAll.
  int GetSourceIndex() const;
  void SetSourceIndex(int AValue);
  // False for a mob that is not female; a true flag of a long-term mixed-age beef mob is cleared on reading.
  bool GetSellDry1() const;
  void SetSellDry1(bool AValue);
  float GetSoldPregPct() const;
  void SetSoldPregPct(float AValue);
  float GetSoldLactPct() const;
  void SetSoldLactPct(float AValue);
  float GetSoldFemPct() const;
  void SetSoldFemPct(float AValue);

  int32_t GetNumber() const;
  bool GetIsOffspring() const;
  bool GetIsEmptyDry() const;
  bool GetBounded() const;
  // The number shown in captions: the offspring's under an offspring source, else the adults' when above 0, else
  // the offspring's.
  int32_t CaptionNumber() const;
  float GetPriceTotal() const;
  float GetTotalLiveWt() const;
  float GetTotalCarcWt() const;
  float GetTotalWoolWt() const;
  float GetTotalLiveWtModel() const;
  float GetTotalCarcWtModel() const;
  std::string RuleAsString() const;
  // The dated caption, with " [CMR n]" when the Cashmanager RURAL record's number differs from the adult number.
  std::string CRSCaption() const;
  void ClearSold();
  // A permanent event's rules become plain numbers: the current number taken, and Kept for a Keep rule.
  void Simplify();
  // The model price of one animal of the drafted group; 0 here.
  virtual float BasePricePerHead() const { return 0; }
  // Reads only the event head of the legacy record (older deaths).
  void ReadBaseStream(TMemoryStream& AStream);

  // Written by the mob's run and the system events; not stored.
  int32_t Kept = 0;
  int32_t KeepTop = 0;
  TMatingLink Mating;  // the mating whose weaning or tailing made a system stock-out
  bool IsLactating = false;
  bool ShowSellDry = false;
  bool StabilityCheck = true;

  bool GetAny() const override;
  bool GetEmpty() const override { return GetNumber() == 0; }
  bool GetHasMerge() const override { return true; }
  // The Sell numbers add; the adult actual live weight is their weighted mean, or the other's when this has none.
  void MergeWith(const TMobEvent& AOther) override;

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 10; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TDisposeAge> FAdult;
  std::unique_ptr<TDisposeAge> FOffspring;
  std::unique_ptr<TUndoByte> FRuleType;
  std::unique_ptr<TSaleRule> FSell;
  std::unique_ptr<TSaleRule> FKeep;
  std::unique_ptr<TUndoBoolean> FSellDry;
  std::unique_ptr<TUndoByte> FSource;
  std::unique_ptr<TUndoSingle> FSoldPregPct;  // %
  std::unique_ptr<TUndoSingle> FSoldLactPct;  // %
  std::unique_ptr<TUndoSingle> FSoldFemPct;  // %
};
