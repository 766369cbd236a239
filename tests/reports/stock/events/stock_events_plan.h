/*
 * Builds stock events on the mobs of a test plan, so that report tests can state a transfer,
 * death, loss, find, treatment or unit move in one call. Most builders go through the Add
 * template, which creates the event and sets its date and comment; they then fill in the numbers
 * and refresh the mob's event sets. The refresh comes last so that it sees the finished event.
 * References returned are to events held by the mob's event list, so a test can go on to set
 * further fields.
 */
#pragma once

#include <cstdint>
#include <string>

#include "common/day_number.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/found.h"
#include "model/events/lost.h"
#include "model/events/mgt_event.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "support/enterprise_plan.h"

// A real plan for the event reports, run and display July 2022 - June 2023, with builders of the events those reports
// list. Each builder refreshes the mob's event sets, as an edit does.
class TStockEventsPlan : public TEnterprisePlan {
public:
  // Starts in month 202207, written as year * 100 + month, and runs 12 months.
  TStockEventsPlan() : TEnterprisePlan(202207, 12) {}

  // Leaves the event sets unrefreshed, since the caller still has numbers to set; whoever calls it
  // directly must call RefreshSets afterwards. TEvent must be the class its own ClassInfo
  // describes, or the cast is wrong.
  template <typename TEvent>
  static TEvent& Add(TMob& AMob, double ADate, const std::string& AComment = "") {
    auto& event = *static_cast<TEvent*>(AMob.GetEvents().AddEvent(&TEvent::ClassInfo()));
    event.SetEventDate(ADate);
    event.SetComment(AComment);
    return event;
  }

  static TDeath& AddDeath(TMob& AMob, double ADate, int32_t AAdults, int32_t AOffspring, const std::string& AComment) {
    TDeath& death = Add<TDeath>(AMob, ADate, AComment);
    death.GetAdult().SetActualNum(AAdults);
    death.GetOffspring().SetActualNum(AOffspring);
    AMob.GetEvents().RefreshSets();
    return death;
  }
  static TLost& AddLost(TMob& AMob, double ADate, int32_t AAdults, const std::string& AComment) {
    TLost& lost = Add<TLost>(AMob, ADate, AComment);
    lost.GetAdult().SetActualNum(AAdults);
    AMob.GetEvents().RefreshSets();
    return lost;
  }
  // Animals found, like those transferred in, take their count through SetNumber, whereas deaths,
  // losses and transfers out use SetActualNum.
  static TFound& AddFound(TMob& AMob, double ADate, int32_t AAdults, const std::string& AComment) {
    TFound& found = Add<TFound>(AMob, ADate, AComment);
    found.GetAdult().SetNumber(AAdults);
    AMob.GetEvents().RefreshSets();
    return found;
  }
  static TTransferOut& AddOut(TMob& AMob, double ADate, int32_t AAdults, int32_t AOffspring, const std::string& ADest) {
    TTransferOut& out = Add<TTransferOut>(AMob, ADate);
    out.GetAdult().SetActualNum(AAdults);
    out.GetOffspring().SetActualNum(AOffspring);
    out.GetDest().SetName(ADest);
    AMob.GetEvents().RefreshSets();
    return out;
  }
  static TTransferIn& AddIn(TMob& AMob, double ADate, int32_t AAdults, int32_t AOffspring, const std::string& ASource) {
    TTransferIn& in = Add<TTransferIn>(AMob, ADate);
    in.GetAdult().SetNumber(AAdults);
    in.GetOffspring().SetNumber(AOffspring);
    in.GetSourceEvent().SetName(ASource);
    AMob.GetEvents().RefreshSets();
    return in;
  }
  static TMgtEvent& AddTreatment(TMob& AMob, double ADate, const std::string& ATreatment, int32_t AWithholdingDays) {
    TMgtEvent& treatment = Add<TMgtEvent>(AMob, ADate);
    treatment.SetTreatment(ATreatment);
    treatment.SetWithholdingDays(AWithholdingDays);
    AMob.GetEvents().RefreshSets();
    return treatment;
  }
  // The mob moves into unit AUnit on ADate.
  static void MoveToUnit(TMob& AMob, double ADate, int32_t AUnit) {
    // Created by event type rather than class info, so the cast relies on etUnitMove2 yielding a
    // TUnitMove2.
    auto& move = *static_cast<TUnitMove2*>(AMob.GetEvents().AddByType(etUnitMove2));
    move.SetEventDate(ADate);
    move.SetDestIndex(AUnit);
    AMob.GetEvents().RefreshSets();
  }
  // Units 0 and 1 besides the whole farm.
  void AddUnits() {
    while (Plan.GetFarmlets().GetList().GetCount() < 2) Plan.GetFarmlets().GetList().AddItem();
  }

  static double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }
};
