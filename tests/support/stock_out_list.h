#pragma once

#include "common/day_number.h"
#include "model/events/acquire_age.h"
#include "model/events/adjust_field.h"
#include "model/events/adjust_not_used.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/lost.h"
#include "model/events/old_scan.h"
#include "model/events/purchase.h"
#include "model/events/sale.h"
#include "model/events/sale_grades.h"
#include "model/events/transfer_in.h"
#include "model/events/weight.h"

// One event of each kind a list stores beside the stock-in events' own lists, for the round trips and the event-list
// fuzz seeds (run range July 2023 - June 2024): a purchase and an off-farm transfer in, a works sale of all but 50
// with grades and actual values, a death killed for use, a loss of offspring, an operative weighing, an adjustment of
// the offspring and an old scan (which the read clean-up removes). Answers the sale.
inline TSale& FillStockOutList(TEventList& AList) {
  auto* purchase = static_cast<TAcquire*>(AList.AddByType(etPurchase));
  purchase->SetEventDate(EncodeDate(2023, 9, 4));
  purchase->GetAdult().SetNumber(20);
  purchase->GetAdult().SetLiveWt(45);
  auto* in = static_cast<TTransferIn*>(AList.AddByType(etTransferIn));
  in->SetEventDate(EncodeDate(2023, 10, 2));
  in->GetAdult().SetNumber(12);

  auto* sale = static_cast<TSale*>(AList.AddByType(etSale));
  sale->SetEventDate(EncodeDate(2023, 10, 15));
  sale->SetDest(sdWorks);
  sale->SetRuleType(rtAboveWt);
  sale->GetSell().SetVerb(svAll);
  sale->GetKeep().SetActive(true);
  sale->GetKeep().SetVerb(svNumber);
  sale->GetKeep().SetNumber(50);
  sale->SetComment("Prime, \"heavy\" lot");
  sale->SetSoldPregPct(80);
  sale->SetSoldFemPct(40);
  sale->GetAdult().SetModelNum(14);
  sale->GetAdult().SetActualCarcWt(22.5f);
  sale->GetAdult().SetActualPricePerHead(120);
  sale->GetAdult().SetActualNum(13);
  TSaleGrade& light = sale->GetGrades().Add();
  light.Number = 6;
  light.CarcassWt = 20;
  TSaleGrade& heavy = sale->GetGrades().Add();
  heavy.Number = 8;
  heavy.CarcassWt = 24;

  auto* death = static_cast<TDeath*>(AList.AddByType(etDeath));
  death->SetEventDate(EncodeDate(2023, 11, 16));
  death->GetSell().SetNumber(3);
  death->SetReason(drKilledForUse);
  auto* lost = static_cast<TLost*>(AList.AddByType(etLost));
  lost->SetEventDate(EncodeDate(2023, 12, 5));
  lost->SetSource(dpsOffspringAll);
  lost->GetSell().SetNumber(2);

  auto* weight = static_cast<TWeight*>(AList.AddByType(etWeight));
  weight->SetEventDate(EncodeDate(2024, 1, 10));
  weight->SetLiveWeight(52.5f);
  weight->SetEstimate(true);
  weight->SetNumberWeighed(30);
  weight->SetOperative(true);
  auto* adjust = static_cast<TAdjustNotUsed*>(AList.AddByType(etAdjustNotUsed));
  adjust->SetEventDate(EncodeDate(2024, 2, 1));
  adjust->GetNumber().SetAction(aaAdd);
  adjust->GetNumber().SetAmount(4);
  adjust->GetWeight().SetAction(aaReset);
  adjust->GetWeight().SetAmount(50);
  adjust->SetReason(arFound);
  adjust->SetApplyTo(1);
  auto* scan = static_cast<TOldScan*>(AList.AddByType(etOldScan));
  scan->SetEventDate(EncodeDate(2024, 3, 1));
  scan->SetCount(0, 10);
  scan->SetCount(1, 50);
  scan->SetCount(2, 40);
  AList.RefreshSets();
  return *sale;
}
