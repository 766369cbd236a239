#pragma once

#include <string>

#include "common/series/daily_single.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/sale.h"
#include "model/events/sale_rule.h"
#include "model/events/shear.h"
#include "model/events/transfer_out.h"
#include "model/events/weight.h"
#include "model/stock/mob.h"
#include "period_builder.h"

// The mob AIndex of the mob-run benchmarks over the two years from July 2020: a sheep mob for an even index, else a
// beef mob (AMob must be of that species), 100 + AIndex head, with a mating, a sale of 10, a transfer out of 5 (to the
// mob named ATransferDest, "[farm] enterprise: mob"; off the farm when empty), a weighing and (sheep) a shearing each
// year. Its events' sets are rebuilt and its gain table kept (SaveBWGs).
inline void SetUpRunBenchMob(TMob& AMob, int AIndex, const std::string& ATransferDest = {}) {
  const bool sheep = AIndex % 2 == 0;
  TAcquireAge& adult = AMob.GetEvents().GetInitialEvent().GetAdult();
  adult.SetNumber(100 + AIndex);
  adult.SetLiveWt(sheep ? 50.0f : 450.0f);
  adult.SetLiveCV(0.1f);
  adult.SetWoolWt(sheep ? 3.0f : 0.0f);
  AMob.GetBWG().SetDailyByMonth(202007, 0, sheep ? 0.05f : 0.5f);
  for (int year = 2020; year <= 2021; ++year) {
    TMating& mating = *AMob.GetMatings()->AddMating();
    mating.SetMateDate(D(year + 1, sheep ? 3 : 11, sheep ? 20 : 10) - 365);
    auto& sale = static_cast<TSale&>(*AMob.GetEvents().AddEvent(&TSale::ClassInfo()));
    sale.SetEventDate(D(year, 12, 5));
    sale.SetRuleType(rtAboveWt);
    sale.GetSell().SetVerb(svNumber);
    sale.GetSell().SetNumber(10);
    auto& transfer = static_cast<TTransferOut&>(*AMob.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
    transfer.SetEventDate(D(year + 1, 2, 12));
    transfer.SetRuleType(rtRandom);
    transfer.GetSell().SetVerb(svNumber);
    transfer.GetSell().SetNumber(5);
    if (!ATransferDest.empty()) transfer.GetDest().SetName(ATransferDest);
    auto& weighing = static_cast<TWeight&>(*AMob.GetEvents().AddEvent(&TWeight::ClassInfo()));
    weighing.SetEventDate(D(year, 10, 14));
    weighing.SetLiveWeight(sheep ? 55.0f : 480.0f);
    weighing.SetOperative(true);
    if (sheep) {
      auto& shear = static_cast<TShear&>(*AMob.GetEvents().AddEvent(&TShear::ClassInfo()));
      shear.SetEventDate(D(year, 9, 25));
    }
  }
  AMob.GetEvents().RefreshSets();
  AMob.SaveBWGs();
}
