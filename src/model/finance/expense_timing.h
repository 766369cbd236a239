#pragma once

#include <array>
#include <string>

#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_single_list.h"
#include "model/finance/expense_kinds.h"

// When an expense category's money is paid: a frequency with the calendar month of the first payment (From, 1-12),
// or custom percentages of the annual amount by calendar month. Due months are those m with (m - From) a multiple of
// the step (1, 2, 3, 6 or 12 months), so any From gives a full cycle whose multipliers add up to 1.
//
// Children: "Frequency", "From", the carriers "PctByMonth1" ... "PctByMonth12" (the custom percentages as the tagged
// stream holds them), "PctByMonth2" (the custom list: element i-1 is calendar month i, missing months are 0). JSON
// leaves the carriers out. The tagged write first copies the list into the carriers and empties the list of a timing
// that is not custom (notices suppressed); its size is worked out the same way. Legacy record: Frequency, From, the
// twelve percentages; files of version 6409 and older hold the twelve percentages alone, which are skipped.
class TExpenseTiming : public TUndoObject {
  UNDO_CLASS(TExpenseTiming, TUndoObject)
public:
  static constexpr int kMonths = 12;

  // Marks the constructor of a timing made as a part of an object that is being built, which is no change.
  struct TBuiltQuietly {};

  // Monthly from July; the owners hear of the first From as from its setter.
  explicit TExpenseTiming(TUndoObject* AParent);
  // The same without the notice.
  TExpenseTiming(TUndoObject* AParent, TBuiltQuietly);
  ~TExpenseTiming() override;

  TExpFreq GetFrequency() const;
  // A different frequency is stored and From goes back to July; then, unless the frequency is custom, the custom
  // list is emptied (also when the frequency was already set).
  void SetFrequency(TExpFreq AValue);
  int GetFrom() const;
  void SetFrom(int AMonth);
  // Whether a payment falls in calendar month AMonth (never for a custom timing).
  bool GetByMonth(int AMonth) const;
  // The share of the annual amount paid in calendar month AMonth: 1/12, 1/6, 0.25, 0.5 or 1 in a due month, else 0;
  // the custom percentage / 100 for a custom timing.
  float GetMultiplier(int AMonth) const;
  // The custom percentage of a calendar month (above 12: less 12 until it is not); 0 past the list's end.
  float GetPctByMonth(int AMonth) const;
  // Stores a changed percentage, the list padded with zeros up to the month.
  void SetPctByMonth(int AMonth, float AValue);
  // Makes the custom percentages add up to 100: walking July to May, from the first month where the running sum of
  // the stored ones passes 100 on, each gets what the earlier reconciled months leave of 100 (at least 0); June
  // gets what July-May leave.
  void Reconcile();
  // "Monthly", "Custom", or the due months from July to June as short English month names joined by ", "; after the
  // fourth, ", ..." ends the text.
  std::string AsString() const;
  // The carriers to 0 but June's to 100; the custom list emptied.
  void Clear();

  int GetChildCount() const override { return 3 + kMonths; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  bool GetIncludeChildInJSON(int AIndex) const override;
  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  // A stream without the list, or whose list starts below 0, rebuilds the list from the carriers.
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;

private:
  // The carriers from the list, and the list emptied unless custom, before a tagged write or its size.
  void PrepareTaggedWrite() const;
  // The tagged read of the children; true when the stream held the custom list.
  bool ReadTaggedChildren(TMemoryStream& AStream);
  // The tagged read of the form every write makes: the fifteen parts in order, each leaf in its own size, the list's
  // size in one byte. False, with nothing read, for any other form.
  bool ReadWrittenForm(TMemoryStream& AStream);

  // Held in place: an expense year makes 32 timings, and a farm holds a year for every plan and season.
  TUndoByte FFrequency;
  TUndoInteger FFrom;
  std::array<TUndoSingle, kMonths> FCarriers;  // percent
  TUndoSingleList FPctByMonth;  // percent by calendar month
};
