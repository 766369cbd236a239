// A mob's event list read from outside bytes in each stored form at the file versions its legacy readers tell apart,
// then asked its set operations and written again in every form. The input's head (form, version) is laid out in
// tests/support/event_list_input.h. Only the read error may escape; anything else (a crash, a sanitizer report,
// another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "../tests/support/event_list_input.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "model/events/birth3.h"
#include "model/events/birth4.h"
#include "model/events/dispose_event.h"
#include "model/events/event_set.h"
#include "model/events/sale.h"
#include "model/events/mgt_event.h"
#include "model/events/remote_mob.h"
#include "model/events/sale_grades.h"
#include "model/events/shear.h"
#include "model/events/shed_move.h"
#include "model/events/transfer_out.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

namespace {

// Puts the questions in turn and drops the answers, since the run only needs each call to return.
// The target calls it for the whole list and again for the month sets, so an event can be asked
// more than once. The sale step near the end adds a grade, so sales do not stay as they were read.
void AskEventSet(const TEventSet& ASet) {
  ASet.TransactionCount();
  ASet.CountByStatus(esNew);
  ASet.DeathCount();
  ASet.ProblemWeightCount();
  ASet.AnyIncompleteSales();
  ASet.AnyOffspring();
  ASet.AnyWeaningsBetween(ASet.GetStartDate(), ASet.GetEndDate());
  ASet.HasAnyCompleteShearings();
  ASet.GetAnyMovesIntoUnit(1);
  for (const int age : {saMain, saMinor}) {
    ASet.PurchaseNumber(age);
    ASet.SaleNumber(age);
    ASet.TransferOutNumber1(age);
    ASet.LostNumber(age);
    ASet.DeathNumber1(age);
    ASet.DeathNumber2(age);
    ASet.AdjustNumber(age);
  }
  ASet.CloseNumber();
  ASet.BirthNumber();
  ASet.RecordedBirthsTo(static_cast<int>(ASet.GetEndDate()));
  ASet.PurchaseCostPerKgLwt();
  ASet.SaleIncome();
  ASet.SaleLwtPerHead();
  for (const int dest : {sdStore, sdWorks}) {
    for (int code = 0; code < 4; ++code) {
      ASet.GetAvgSaleWt(dest, code);
      ASet.GetAvgSalePrice(dest, code);
      ASet.GetSaleNumber1(dest, code);
    }
  }
  ASet.WorksCarcassWtPerHead();
  ASet.StoreSaleWtPerHead();
  ASet.GetWeightByCode(ASet.GetCode());
  // The day questions use each event's own date, so the day asked about is one on which the set
  // holds an event.
  for (const TMobEvent* e : ASet.GetEvents()) {
    ASet.SaleTypeOn(e->GetEventDate());
    ASet.SoldAllOn(e->GetEventDate());
    ASet.SalesOn(e->GetEventDate());
    ASet.PurchaseWtOn(e->GetEventDate());
    e->GetCaption();
    e->GetDatedCaption();
    if (e->InheritsFrom(TDisposeEvent::ClassInfo())) {
      const auto* disposal = static_cast<const TDisposeEvent*>(e);
      disposal->RuleAsString();
      disposal->CRSCaption();
      disposal->GetPriceTotal();
      disposal->GetTotalCarcWt();
    }
    if (e->InheritsFrom(TShear::ClassInfo())) {
      const auto* shear = static_cast<const TShear*>(e);
      shear->GetTotalPrice();
      shear->GetTotalShearCost();
      shear->GetResidualFleece();
    }
    if (e->InheritsFrom(TMgtEvent::ClassInfo())) {
      static_cast<const TMgtEvent*>(e)->SafeDateAsString();
      static_cast<const TMgtEvent*>(e)->ExpiryDateAsString();
    }
    if (e->InheritsFrom(TTransferOut::ClassInfo())) {
      const auto* out = static_cast<const TTransferOut*>(e);
      out->GetSameDayIndex();
      out->GetTransferred();
      out->GetDest().GetStatusAsString();
    }
    // These births are told apart by event type instead of class, and the static cast is
    // unchecked, so it holds only while an event reporting etBirth3 is a TBirth3.
    if (e->GetEventType() == etBirth3) {
      const auto* birth = static_cast<const TBirth3*>(e);
      birth->GetBirthWt();
      birth->GetRecordedCount();
    }
    if (e->GetEventType() == etBirth4) {
      const auto* record = static_cast<const TBirth4*>(e);
      record->GetNearestBirth3();
      record->GetBirthLabel();
      record->GetTailLabel();
      ASet.RecordedBirthsTo(e->GetDateInt());
    }
    if (e->InheritsFrom(TSale::ClassInfo())) {
      const auto* sale = static_cast<const TSale*>(e);
      sale->DestAsString();
      // GetGrades gives a changeable list even through the const pointer. The added grade leaves
      // FixNumbers something to work on when the sale was read with none.
      sale->GetGrades().Add().Number = 3;
      sale->GetGrades().FixNumbers(sale->GetAdult().GetNumber());
      sale->BasePricePerHead();
    }
  }
  ASet.WeaningDatesAfter(ASet.GetStartDate());
}

}  // namespace

FUZZ_TARGET(event_list)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  if (size < 2) return 0;
  // A first byte of 7 leaves 1 and picks the tagged reader; 9 leaves 0 and picks the legacy one.
  const int form = data[0] % 3;
  // The remainder keeps the index inside the version table. The guard lives until the function
  // returns, so the writes below run under it as well as the read.
  TStreamVersionGuard version(EventListVersions[data[1] % std::size(EventListVersions)]);
  TEventListHolder holder;
  TEventList& list = holder.Events();
  // The subtraction cannot wrap, as shorter inputs have already returned; an input of exactly two
  // bytes gives an empty stream.
  TMemoryStream stream(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  try {
    if (form == 0) list.ReadStream(stream);
    if (form == 1) list.ReadStream2(stream);
    if (form == 2) list.ReadJSON(stream);
  } catch (const TReadError&) {
    // A list read only in part is dropped here, so the steps below work on a list whose reader
    // finished.
    return 0;
  }
  AskEventSet(list.GetAll());
  for (int i = 0; i < list.GetCount(); ++i) {
    const TMobEvent* e = list.GetEvent(i);
    for (int sub = 0; sub < 4; ++sub) AskEventSet(*list.GetMonthByCode(e->GetMonthCode(), sub));
  }
  list.WeaningDatesAfter(0);
  list.WithholdOn(EncodeDate(2024, 1, 20));
  for (int i = 0; i < list.GetCount(); ++i) {
    TMobEvent* e = list.GetEvent(i);
    // The run's steps that the events take alone (the settings store is not asked).
    if (e->InheritsFrom(TShedMove::ClassInfo())) static_cast<TShedMove*>(e)->Apply(100, 10, 40);
    if (e->InheritsFrom(TTransferOut::ClassInfo())) static_cast<TTransferOut*>(e)->UpdateDestEvent();
  }
  // The steps that change the list come after the questions. RefreshSets follows the unit deletion
  // and precedes the next use of GetAll.
  list.SimplifyPastEvents();
  list.AdjustForUnitDeletion(1);
  list.RefreshSets();
  list.GetAll().ConsolidateWeanings();
  // The forms are appended to one stream that is not read back; only the writing is exercised.
  TMemoryStream out;
  list.WriteStream(out);
  list.WriteStream2(out);
  list.WriteJSON(out, "events", "", "", "");
  list.WriteXML(out, "Events", "", "");
  {
    TLegacyLayoutGuard layout(true, true, true);
    list.WriteStream(out);
  }
  return 0;
}
