/*
 * Turns one mob period into the totals of a stock record. ReadFillInputs collects supplement and
 * pasture figures from the mob's intake and plan, ReadFigures collects the period's own numbers,
 * weights and transactions, and FillFromFigures works from those two structures alone, without
 * going back to the mob. Daily figures per head are multiplied by head and days before they are
 * stored. Order matters inside the fill: the field diet is written first, then read back for the
 * diet that includes the shed and for the minimum cover.
 */
#include <cstdint>

#include "model/core/allocation.h"
#include "model/feed/diet_item.h"
#include "model/feed/mob_intake.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/stock_supplement.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period.h"
#include "model/stock/single_precision.h"

namespace {

constexpr int kFieldLocation = 0;
constexpr int kShedLocation = 1;

// The transactions a fill books, in the order of TStockFillFigures.
constexpr TStockTransaction kBookedTransactions[TStockFillFigures::kTransactions] = {
    stInitial, stBought, stSold, stFinal, stWeanIn, stWeanOut, stTrIn, stTrOut, stDied};

// Writes the ME and DM of one part of a diet together, both narrowed to single precision.
void SetSubIntake(TDietField& ADiet, TDietPart APart, TIntakeUtil AUtil, double AME, double ADM) {
  ADiet.SetPartTotal(APart, AUtil, icME, Single(AME));
  ADiet.SetPartTotal(APart, AUtil, icDM, Single(ADM));
}

// The arguments run start, mean, finish, but the record takes mean, start, finish; the swap
// happens here.
void SetPositionTotals(TStockSubData& ARecord, TStockSubData::TCompound AColumn, double AStart, double AMean,
                       double AFinish) {
  ARecord.SetCompoundValues(AColumn, {Single(AMean), Single(AStart), Single(AFinish)});
}

}  // namespace

// The allocation unit is the one on the period's first day, and the plan is asked about that unit
// for the whole period even if the mob moves later.
TStockFillInputs TStockSubData::ReadFillInputs(TMobPeriod& APeriod) {
  TMob& mob = APeriod.GetMob();
  const TMobIntake& intake = mob.GetIntake();
  TMobPlanCostQuery* plan = mob.GetPlanCosts();
  const int code = APeriod.GetMonthCode();
  const int sub = APeriod.GetSubCode();
  const int startDay = APeriod.GetStartDateInt();
  const int endDay = APeriod.GetEndDateInt();
  TStockFillInputs in;
  in.Unit = mob.GetAllocation().GetByDate(startDay);
  in.SuppMEEaten = intake.GetSuppMEEaten(kFieldLocation, code, sub);
  in.SuppQuality = intake.GetSuppQuality(kFieldLocation, code, sub);
  in.SuppUtilisation = intake.GetSuppUtilisation(kFieldLocation, code, sub);
  in.ShedUtilisation = intake.GetSuppUtilisation(kShedLocation, code, sub);
  // A mob may have no plan; the shares and the unit and farm figures then keep the defaults of
  // TStockFillInputs, and HasPlan tells the fill not to use the qualities and utilisations.
  in.HasPlan = plan != nullptr;
  if (plan) {
    plan->GetDemandShares(in.Unit, startDay, endDay, in.UnitShare, in.FarmShare);
    in.UnitQuality = plan->GetUnitSuppQuality(in.Unit, startDay, endDay);
    in.UnitUtilisation = plan->GetUnitSuppUtilisation(in.Unit, startDay, endDay);
    in.FarmQuality = plan->GetFarmSuppQuality(code);
    in.FarmUtilisation = plan->GetFarmSuppUtilisation(code);
  }
  if (const TDietItem* item = intake.GetPasture()) {
    in.HasPasture = true;
    in.PastureQuality = item->GetQuality(code, sub);
    in.PastureUtilisation = item->GetUtilisation();
  }
  return in;
}

// Wool is read for sheep only and velvet for deer only; for other species those fields keep their
// defaults.
TStockFillFigures TStockSubData::ReadFigures(TMobPeriod& APeriod) {
  TStockFillFigures f;
  f.Species = APeriod.GetMob().GetSpecies();
  f.Number = APeriod.GetNumber();
  f.NumShed = APeriod.GetNumShed();
  f.NumField = APeriod.GetNumField();
  f.StartLiveWt = APeriod.GetStartLiveWt();
  f.MeanLiveWt = APeriod.GetMeanLiveWt();
  f.EndLiveWt = APeriod.GetEndLiveWt();
  f.BodyWtGain = APeriod.GetBodyWtGain();
  f.DailyMEPerHead = APeriod.GetDailyMEPerHead(efTotal, ppMean, false);
  f.DailyMEWastePerHead = APeriod.GetDailyMEWastePerHead(ppMean);
  f.MainPct = APeriod.GetMainPct();
  f.ShedDailyMEPerHead = APeriod.GetSuppShed().GetDailyMEPerHead();
  f.ShedDailyDMPerHead = APeriod.GetSuppShed().GetDailyDMPerHead();
  f.PotDailyDMPerHead = APeriod.GetPotDailyDMForLWGPerHead(ppMean);
  // Index 0 is start, 1 mean and 2 finish, the order in which the fill hands them to
  // SetPositionTotals.
  f.Accessibility[0] = APeriod.GetAccessibility(ppStart);
  f.Accessibility[1] = APeriod.GetAccessibility(ppMean);
  f.Accessibility[2] = APeriod.GetAccessibility(ppFinish);
  f.DailyDM = APeriod.GetDailyDM(ppMean);
  const bool sheep = f.Species == spSheep;
  for (int i = 0; i < TStockFillFigures::kTransactions; ++i) {
    const TStockTransaction kind = kBookedTransactions[i];
    f.TransactionNumber[i] = APeriod.GetTotalNumber(kind);
    f.TransactionLiveWt[i] = APeriod.GetTotalLiveWt(kind);
    f.TransactionCarcassWt[i] = APeriod.GetTotalCarcassWt(kind);
    if (sheep) f.TransactionWoolWt[i] = APeriod.GetTotalWoolWt(kind);
  }
  if (sheep) f.WoolShorn = APeriod.GetWoolShorn();
  if (f.Species == spDeer) f.Velvet = APeriod.GetVelvet();
  return f;
}

void TStockSubData::FillFromMobPeriod(TMobPeriod& APeriod) {
  // The plan's answers first: they may run what the period's figures come from.
  const TStockFillInputs inputs = ReadFillInputs(APeriod);
  FillFromFigures(ReadFigures(APeriod), inputs);
}

// For a caller that already holds the inputs. They must have been read before this call, because
// the plan's answers may run what the period's figures come from.
void TStockSubData::FillFromMobPeriod(TMobPeriod& APeriod, const TStockFillInputs& AInputs) {
  FillFromFigures(ReadFigures(APeriod), AInputs);
}

void TStockSubData::FillFromFigures(const TStockFillFigures& AFigures, const TStockFillInputs& AInputs) {
  const TStockFillFigures& f = AFigures;
  // The length is the record's own, not the period's, so it must be in place before the fill.
  const double days = GetDays();
  const double number = f.Number;
  const double numShed = f.NumShed;
  const double numField = f.NumField;
  // The weight for per-head figures: 100 head over 30 days give 3000 head days, and a mean live
  // weight of 50 is stored as 150000. Dividing by head days gives the daily figure per head back.
  const double headDays = number * days;

  // The compound columns are written by value, which leaves their nodes unmade.
  SetPositionTotals(*this, cmNumber, headDays, headDays, headDays);
  SetPositionTotals(*this, cmNumShed, numShed * days, numShed * days, numShed * days);
  SetPositionTotals(*this, cmLiveWt, f.StartLiveWt * headDays, f.MeanLiveWt * headDays, f.EndLiveWt * headDays);
  SetSimpleTotal(scBodyWtGain, Single(f.BodyWtGain * headDays));

  // The field demand is met first by the mob's own supplements, then by its unit's, then by the whole farm's; pasture
  // covers what is left.
  const double demand = f.DailyMEPerHead * days * numField;
  TStockSupplement mobSupp, unitSupp, farmSupp;
  mobSupp.SetMEDemand(Single(demand));
  // The eaten ME becomes a share of the demand: 2 per head a day against a demand of 10 gives 0.2.
  // With no demand there is nothing to divide by, and the proportion stays as constructed.
  if (demand > 0) mobSupp.SetProportion(Single(AInputs.SuppMEEaten * days * numField / demand));
  mobSupp.SetQual(AInputs.SuppQuality);
  mobSupp.SetUtil(AInputs.SuppUtilisation);
  double rest = demand - mobSupp.GetMEEaten();

  // The unit's share applies to what the mob's own supplement left, and the farm's share to what
  // the unit's left. With a demand of 30000 and 6000 eaten from the mob's own, the unit's
  // supplement starts from 24000.
  unitSupp.SetMEDemand(Single(rest));
  unitSupp.SetProportion(AInputs.UnitShare);
  if (AInputs.HasPlan) {
    unitSupp.SetQual(AInputs.UnitQuality);
    unitSupp.SetUtil(AInputs.UnitUtilisation);
  }
  rest -= unitSupp.GetMEEaten();

  farmSupp.SetMEDemand(Single(rest));
  farmSupp.SetProportion(AInputs.FarmShare);
  if (AInputs.HasPlan) {
    farmSupp.SetQual(AInputs.FarmQuality);
    // The farm's utilisation arrives as a percentage, so 80 becomes 0.8; the mob's and the unit's
    // are passed on as they come.
    farmSupp.SetUtil(Single(AInputs.FarmUtilisation / 100.0));
  }

  // The waste is known as ME; dividing by the standard quality, ME per unit of DM, turns it into
  // dry matter. It covers all head, shed included.
  SetSimpleTotal(scDMWaste, Single(f.DailyMEWastePerHead * headDays / TStockSupplement::kStandardQuality));

  TDietField& field = GetDemandField();
  const TStockSupplement* layers[] = {&mobSupp, &unitSupp, &farmSupp};
  // Summed in double and narrowed once when stored, so the three layers do not each add a
  // rounding.
  double meEaten = 0, dmEaten = 0, meRemoved = 0, dmRemoved = 0;
  for (const TStockSupplement* layer : layers) {
    meEaten += layer->GetMEEaten();
    dmEaten += layer->GetDMEaten();
    meRemoved += layer->GetMERemoved();
    dmRemoved += layer->GetDMRemoved();
  }
  SetSubIntake(field, dpSupplement, iuEaten, meEaten, dmEaten);
  SetSubIntake(field, dpSupplement, iuRemoved, meRemoved, dmRemoved);

  // The diets' values are written and read by name, which leaves their parts' nodes unmade.
  const auto fieldValue = [&field](TDietPart APart, TIntakeUtil AUtil, TIntakeCode ACode) {
    return field.GetPartTotal(APart, AUtil, ACode);
  };
  // Uses the stored single-precision supplement figure, not meEaten, so pasture and supplement add
  // up to the demand as the record holds them.
  const double pastureME = demand - fieldValue(dpSupplement, iuEaten, icME);
  if (pastureME >= 0) {
    // Without a pasture item the pasture is taken at the standard quality with nothing wasted.
    double quality = AInputs.HasPasture ? AInputs.PastureQuality : 0;
    double utilisation = AInputs.HasPasture ? AInputs.PastureUtilisation : 0;
    // A pasture item that reports 0 gets the same fallback, which also keeps the divisions below
    // away from zero.
    if (quality == 0) quality = TStockSupplement::kStandardQuality;
    if (utilisation == 0) utilisation = 1;
    // Utilisation is the eaten part of what is removed. With 12000 ME, quality 10 and utilisation
    // 0.8, eaten DM is 1200, removed ME 15000 and removed DM 1500.
    SetSubIntake(field, dpPasture, iuEaten, pastureME, pastureME / quality);
    SetSubIntake(field, dpPasture, iuRemoved, pastureME / utilisation, pastureME / (quality * utilisation));
  } else {
    // The supplements offered more than the demand: they meet it all.
    field.SetPartTotal(dpPasture, iuEaten, icME, 0);
    field.SetPartTotal(dpSupplement, iuEaten, icME, Single(demand));
  }
  field.SetMainPct(f.MainPct);

  const double shedME = f.ShedDailyMEPerHead * numShed * days;
  const double shedDM = f.ShedDailyDMPerHead * numShed * days;
  double shedUtil = AInputs.ShedUtilisation;
  // A utilisation of zero or less counts as nothing wasted, so the removed feed equals the eaten
  // feed and the division holds. At 0.75, 600 ME eaten in the shed means 800 removed.
  if (shedUtil <= 0) shedUtil = 1;
  TDietField& all = GetDemandInclShed();
  // The field diet must be complete by now, since its stored values are the base to which the
  // shed's feed is added.
  SetSubIntake(all, dpSupplement, iuEaten, fieldValue(dpSupplement, iuEaten, icME) + shedME,
               fieldValue(dpSupplement, iuEaten, icDM) + shedDM);
  SetSubIntake(all, dpSupplement, iuRemoved, fieldValue(dpSupplement, iuRemoved, icME) + shedME / shedUtil,
               fieldValue(dpSupplement, iuRemoved, icDM) + shedDM / shedUtil);
  // The shed adds supplement only, so pasture is carried over from the field diet unchanged.
  SetSubIntake(all, dpPasture, iuEaten, fieldValue(dpPasture, iuEaten, icME), fieldValue(dpPasture, iuEaten, icDM));
  SetSubIntake(all, dpPasture, iuRemoved, fieldValue(dpPasture, iuRemoved, icME),
               fieldValue(dpPasture, iuRemoved, icDM));
  all.SetMainPct(f.MainPct);

  SetSimpleTotal(scDMPot, Single(f.PotDailyDMPerHead * headDays));
  SetPositionTotals(*this, cmDMK, f.Accessibility[0] * headDays, f.Accessibility[1] * headDays,
                    f.Accessibility[2] * headDays);
  // The least cover the mob needs: its pasture share of the day's intake over the pasture it can reach.
  const double accessible = GetCompoundDailyPerHead(cmDMK, ppMean);
  SetSimpleTotal(scMinCovX,
                 accessible > 1e-6 ? Single(field.GetNetXDailyPerHead() * f.DailyDM * days / accessible) : 0);

  const bool sheep = f.Species == spSheep;
  // Names the same nine movements as kBookedTransactions in the record's own enum. The two lists
  // are paired by position; the assertion checks only their length, so a change of order must be
  // made in both.
  constexpr TTransactionKind kBooked[] = {tkInitial, tkBought,     tkSold,        tkFinal, tkWeanIn,
                                          tkWeanOut, tkTransferIn, tkTransferOut, tkDied};
  static_assert(sizeof(kBooked) / sizeof(kBooked[0]) == TStockFillFigures::kTransactions);
  for (int i = 0; i < TStockFillFigures::kTransactions; ++i) {
    TTransaction& booked = GetTransaction(kBooked[i]);
    booked.SetCount(static_cast<float>(f.TransactionNumber[i]));
    booked.SetTotLiveWt(f.TransactionLiveWt[i]);
    booked.SetTotCarcWt(f.TransactionCarcassWt[i]);
    if (sheep) booked.SetTotWoolWt(f.TransactionWoolWt[i]);
  }
  // The figures carry no adjustment, so this transaction is zeroed and a refill leaves nothing of
  // an earlier one behind.
  TTransaction& adjust = GetTransaction(tkAdjust);
  adjust.SetCount(0);
  adjust.SetTotLiveWt(0);
  adjust.SetTotCarcWt(0);
  if (sheep) adjust.SetTotWoolWt(0);

  const double dailyDM = f.DailyDM;
  // Head days and the dry matter of the period; DailyDM is multiplied by days alone, not by head.
  const TStockSpeciesData::TValues species{Single(headDays), Single(dailyDM * days)};
  switch (f.Species) {
    case spSheep:
      SetSpeciesValues(sdSheep, species);
      SetSimpleTotal(scWoolShorn, f.WoolShorn);
      break;
    case spBeef: SetSpeciesValues(sdBeef, species); break;
    case spDeer:
      SetSpeciesValues(sdDeer, species);
      SetSimpleTotal(scVelvet, f.Velvet);
      break;
    // Dairy has no species values here, so nothing is written for it.
    case spDairy:
      break;
  }
}
