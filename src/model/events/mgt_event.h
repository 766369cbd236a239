#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/events/mob_event.h"

class TMissingInteger;
class TUndoInteger;
class TUndoSingle;
class TUndoString;

// An animal-health or other management treatment of the mob: what was done, the product, its batch and expiry, the
// rate, the head treated and the withholding days after it. It changes nothing in the run; the event list asks it
// whether the mob is under withholding on a day. Type 18, sort order 51. None of its values is checked.
//
// Children after the event's 13 (index/tag): Batch 13/12, NumberTreated 14/13, Treatment 15/14, Product 16/15, Rate
// 17/16, Cost 18/17, Income 19/18, WithholdingDays 20/19, ExpiryDate 21/20 (whole days, optional). Legacy record after
// the event head: NumberTreated, Treatment, Product, Rate, Cost, Income, WithholdingDays, Batch (read above 6311),
// ExpiryDate in its full optional form (read above 6500); all nine are always written.
class TMgtEvent : public TMobEvent {
  UNDO_CLASS(TMgtEvent, TMobEvent)
public:
  explicit TMgtEvent(TUndoObject* AParent);
  ~TMgtEvent() override;

  std::string GetBatch() const;
  void SetBatch(std::string_view AValue);
  int32_t GetNumberTreated() const;
  void SetNumberTreated(int32_t AValue);
  std::string GetTreatment() const;
  void SetTreatment(std::string_view AValue);
  std::string GetProduct() const;
  void SetProduct(std::string_view AValue);
  float GetRate() const;
  void SetRate(float AValue);
  int32_t GetWithholdingDays() const;
  void SetWithholdingDays(int32_t AValue);
  TMissingInteger& GetExpiryDate() const { return *FExpiryDate; }
  // "dd mmm yy", or empty when there is no expiry date.
  std::string ExpiryDateAsString() const;
  // The first day free of withholding.
  double GetSafeDate() const;
  // "dd mmm yy", or empty without withholding days.
  std::string SafeDateAsString() const;
  // Whether a day lies in the withholding period: after the treatment day, up to the last day withheld.
  bool WithholdsOn(double ADate) const;

  bool GetAny() const override { return true; }
  std::string GetCaption() const override;
  std::string GetDescription() const override { return "Management"; }
  TMobEventType GetEventType() const override { return etMgte; }
  int GetSortOrder() const override { return 51; }

  int GetChildCount() const override { return TMobEvent::GetChildCount() + 9; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoString> FBatch;
  std::unique_ptr<TUndoInteger> FNumberTreated;
  std::unique_ptr<TUndoString> FTreatment;
  std::unique_ptr<TUndoString> FProduct;
  std::unique_ptr<TUndoSingle> FRate;
  std::unique_ptr<TUndoSingle> FCost;  // stored only
  std::unique_ptr<TUndoSingle> FIncome;  // stored only
  std::unique_ptr<TUndoInteger> FWithholdingDays;
  std::unique_ptr<TMissingInteger> FExpiryDate;  // whole days
};
