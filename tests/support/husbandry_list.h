#pragma once

#include "common/day_number.h"
#include "common/series/missing_integer.h"
#include "common/series/missing_single.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/mgt_event.h"
#include "model/events/remote_mob.h"
#include "model/events/shear.h"
#include "model/events/shed_move.h"
#include "model/events/transfer_cache.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"

// One of each transfer, shearing, management, housing and unit-move event for the round trips and the event-list
// fuzz seeds (run range July 2023 - June 2024): a transfer out of adults to a named mob with its cache and an actual
// price, a transfer out of the offspring, a shearing with actual values, a treatment with withholding and expiry, a
// housing move out with a live weight and a move to unit 2.
inline void FillHusbandryList(TEventList& AList) {
  auto* out = static_cast<TTransferOut*>(AList.AddByType(etTransferOut));
  out->SetEventDate(EncodeDate(2023, 9, 12));
  out->GetDest().SetName("Sheep: Hoggets");
  out->GetSell().SetVerb(svNumber);
  out->GetSell().SetNumber(40);
  out->GetAdult().SetModelNum(40);
  out->GetAdult().SetActualPricePerHead(95);
  out->GetActualInternalPrice().SetValue(95);
  out->GetCacheMain().Set(40, 48.5f, 0.12f, 2.5f);
  out->GetCacheOffspring().Set(3, 20, 0.2f, 0.5f);
  auto* wean = static_cast<TTransferOut*>(AList.AddByType(etTransferOut));
  wean->SetEventDate(EncodeDate(2023, 12, 1));
  wean->SetSource(dpsOffspringAll);
  wean->GetDest().SetName("Lambs");
  wean->GetSell().SetVerb(svAll);
  wean->GetOffspring().SetActualNum(55);

  auto* shear = static_cast<TShear*>(AList.AddByType(etShear));
  shear->SetEventDate(EncodeDate(2023, 11, 6));
  shear->SetShearType(stSplitFlock);
  shear->GetActualNumberShorn().SetValue(60);
  shear->GetActualFleeceWeight().SetValue(4.2f);
  auto* mgt = static_cast<TMgtEvent*>(AList.AddByType(etMgte));
  mgt->SetEventDate(EncodeDate(2024, 1, 15));
  mgt->SetTreatment("Drench");
  mgt->SetProduct("Matrix");
  mgt->SetBatch("B7");
  mgt->SetNumberTreated(120);
  mgt->SetRate(2.5f);
  mgt->SetWithholdingDays(14);
  mgt->GetExpiryDate().SetAsDate(EncodeDate(2025, 6, 30));
  auto* shed = static_cast<TShedMove*>(AList.AddByType(etShedMove));
  shed->SetEventDate(EncodeDate(2024, 5, 1));
  shed->SetDirection(sdMoveOut);
  shed->SetMeasure(smNumber);
  shed->SetValue(25);
  shed->SetLiveWt(52);
  auto* move = static_cast<TUnitMove2*>(AList.AddByType(etUnitMove2));
  move->SetEventDate(EncodeDate(2024, 2, 1));
  move->SetDestIndex(2);
}
