/*
 * Keeps the choice behind a transfer destination dialog as three names plus four pick lists
 * derived from them. Control runs from farm to enterprise to mob to farmlet: each fill step reads
 * what the level above shows, so a change at one level refills those below it and then updates
 * whether the choice can be confirmed. The lists carry text, while parallel pointer vectors lead
 * from a list position back to the model object. The model's destination is written only when the
 * choice is applied.
 */
#include "frames/events/rules/transfer_dest_state.h"

#include <algorithm>

#include "platform/canvas/system_colors.h"
#include "common/month_code.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/calendar/month_range.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/core/allocation.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"

namespace {

int DestIndexOfName(const std::vector<std::string>& AItems, const std::string& AName) {
  const auto it = std::find(AItems.begin(), AItems.end(), AName);
  return it == AItems.end() ? -1 : static_cast<int>(it - AItems.begin());
}

// Shows AName, appending it first when it is not empty and not offered.
void ShowDestName(TTransferDestState::TPickList& AList, const std::string& AName, bool AAppend) {
  // Appending comes before the lookup so that the new entry can be selected. Appended names sit
  // after the model's own entries and have no pointer in the parallel vector.
  if (AAppend && !AName.empty() && DestIndexOfName(AList.Items, AName) < 0) AList.Items.push_back(AName);
  AList.ItemIndex = DestIndexOfName(AList.Items, AName);
}

}  // namespace

std::string TTransferDestState::TPickList::Text() const {
  return ItemIndex >= 0 && ItemIndex < static_cast<int>(Items.size()) ? Items[static_cast<size_t>(ItemIndex)]
                                                                      : std::string();
}

TMob* TTransferDestState::HomeMob() const {
  // The result is null without a remote or when the parent is not a TMob, so callers test it.
  return FRemote ? dynamic_cast<TMob*>(FRemote->GetParentMob()) : nullptr;
}

TFarm* TTransferDestState::HomeFarm() const {
  const TMob* mob = HomeMob();
  return mob ? dynamic_cast<TFarm*>(mob->GetFarm()) : nullptr;
}

void TTransferDestState::SetRemote(TRemoteMob* AValue) {
  // Setting the same remote again must not reset what the user has chosen since.
  if (!AValue || AValue == FRemote) return;
  FRemote = AValue;
  // The month code is taken from the date only here; a later SetDate does not change it.
  FMonthCode = DateToMonthCode(FDate);
  if (FRemote->GetOffFarm()) {
    FLastFarm = FLastEnterprise = FLastMob = kOffFarm;
  } else {
    const TFarm* home = HomeFarm();
    const TMob* mob = HomeMob();
    const TEnterprise* enterprise = mob ? mob->GetEnterprise() : nullptr;
    FLastFarm = FRemote->GetFarm().GetName();
    // An empty farm or enterprise name in the reference stands for the mob's own. The mob name has
    // no such fallback, so an empty one leaves the choice incomplete.
    if (FLastFarm.empty() && home) FLastFarm = home->GetName();
    FLastEnterprise = FRemote->GetEnterprise().GetName();
    if (FLastEnterprise.empty() && enterprise) FLastEnterprise = enterprise->GetName();
    FLastMob = FRemote->GetMobPart().GetName();
  }
  // The order matters: enterprises depend on the farm shown, mobs on the enterprise shown, and
  // farmlets on the farm and mob shown.
  FillFarms();
  FillEnterprises();
  FillMobs();
  FillFarmlets();
  UpdateOK();
}

std::string TTransferDestState::GetCaption() const {
  return std::string(FOffspring ? "Wean" : "Transfer") + " Into:";
}

void TTransferDestState::SetLastFarm(const std::string& AValue) {
  if (AValue == FLastFarm) return;
  FLastFarm = AValue;
  FLastEnterprise.clear();
  FLastMob.clear();
}

void TTransferDestState::SetLastEnterprise(const std::string& AValue) {
  if (AValue == FLastEnterprise) return;
  FLastEnterprise = AValue;
  FLastMob.clear();
}

void TTransferDestState::SetLastMob(const std::string& AValue) { FLastMob = AValue; }

void TTransferDestState::FillFarms() {
  FFarms.clear();
  // "Off-Farm" takes item 0, so item i of this list belongs to FFarms[i - 1].
  FFarmList.Items = {kOffFarm};
  TFarm* home = HomeFarm();
  std::vector<TFarm*> open;
  // A home farm held by an open-farm list brings in all farms of that list; otherwise it is the
  // only candidate.
  if (const auto* list = home ? dynamic_cast<const TOpenFarmList*>(home->GetParent()) : nullptr) {
    for (int i = 0; i < list->GetCount(); ++i) open.push_back(list->GetFarm(i));
  } else if (home) {
    open.push_back(home);
  }
  for (TFarm* farm : open) {
    // A farm is offered only when it is active and its calendar run covers the transfer date.
    if (!farm->GetActive() || !farm->GetCalendar().GetRun().GetDateInRange(FDate)) continue;
    FFarms.push_back(farm);
    FFarmList.Items.push_back(farm->GetName());
  }
  ShowDestName(FFarmList, FLastFarm, true);
  FFarmList.ReadOnly = FIncoming;
}

TFarm* TTransferDestState::ShownFarm() const {
  const std::string shown = FFarmList.Text();
  if (shown.empty() || shown == kOffFarm) return nullptr;
  // The home farm is matched by name first. It is found even when the filter kept it out of FFarms
  // and its name was only appended, and it wins over another farm of the same name.
  if (TFarm* home = HomeFarm(); home && home->GetName() == shown) return home;
  const int index = FFarmList.ItemIndex - 1;
  // An appended name falls past the vector: with two farms offered it is item 3, index 2, and
  // gives null.
  return index >= 0 && index < static_cast<int>(FFarms.size()) ? FFarms[static_cast<size_t>(index)] : nullptr;
}

void TTransferDestState::FillEnterprises() {
  FEnterprises.clear();
  FEnterpriseList.Items.clear();
  const TMob* mob = HomeMob();
  TFarm* farm = ShownFarm();
  if (farm && mob && farm->GetPlan()) {
    const TEnterpriseList& enterprises = farm->GetPlan()->GetEnterprises();
    for (int i = 0; i < enterprises.GetCount(); ++i) {
      TEnterprise* enterprise = enterprises.GetEnterprise(i);
      // Only enterprises of the moving mob's species can receive it.
      if (enterprise->GetSpecies() != mob->GetSpecies()) continue;
      FEnterprises.push_back(enterprise);
      FEnterpriseList.Items.push_back(enterprise->GetName());
    }
  }
  // The remembered enterprise belongs to the remembered farm, so it is appended only while that
  // farm is the one shown.
  ShowDestName(FEnterpriseList, FLastEnterprise, FFarmList.Text() == FLastFarm);
  FEnterpriseList.Enabled = FLastFarm != kOffFarm;
  FEnterpriseList.ReadOnly = FIncoming;
}

TEnterprise* TTransferDestState::ShownEnterprise() const {
  const std::string shown = FEnterpriseList.Text();
  if (shown.empty()) return nullptr;
  const TMob* mob = HomeMob();
  TEnterprise* home = mob ? mob->GetEnterprise() : nullptr;
  // The home enterprise wins over a namesake, but only on the home farm; elsewhere the same name
  // means another enterprise.
  if (home && ShownFarm() == HomeFarm() && home->GetName() == shown) return home;
  const int index = FEnterpriseList.ItemIndex;
  return index >= 0 && index < static_cast<int>(FEnterprises.size()) ? FEnterprises[static_cast<size_t>(index)]
                                                                     : nullptr;
}

void TTransferDestState::FillMobs() {
  FMobs.clear();
  FMobList.Items.clear();
  const TMob* home = HomeMob();
  const TEnterprise* enterprise = ShownEnterprise();
  if (enterprise && home) {
    const double monthEnd = SubMonthEndDate(FMonthCode, 0);
    const TMobList& mobs = enterprise->GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i) {
      TMob* mob = mobs.GetMob(i);
      // A mob cannot be its own destination.
      if (mob == home) continue;
      const bool fits = FOffspring ? mob->GetCanBeWeaned(monthEnd, false)
                                   : mob->GetMobClass().IsLike(home->GetMobClass());
      const std::string name = mob->GetNames().GetMostRecent1(FMonthCode);
      // Entries are found by their text, so a mob without a name for this month cannot be offered.
      if (!fits || name.empty()) continue;
      FMobs.push_back(mob);
      FMobList.Items.push_back(name);
    }
  }
  const bool append = FFarmList.Text() == FLastFarm && FEnterpriseList.Text() == FLastEnterprise;
  // The remembered mob goes in before the new-mob entry, which has to stay last because
  // ChooseFarmlet overwrites the last item.
  if (append && !FLastMob.empty() && DestIndexOfName(FMobList.Items, FLastMob) < 0) FMobList.Items.push_back(FLastMob);
  FMobList.Items.push_back(kCreateNewMob);
  ShowDestName(FMobList, FLastMob, false);
  FMobList.Enabled = FLastFarm != kOffFarm;
  FMobList.ReadOnly = FIncoming;
}

TMob* TTransferDestState::ShownMob() const {
  const int index = FMobList.ItemIndex;
  // Appended names and the new-mob entry lie past FMobs and give null.
  return index >= 0 && index < static_cast<int>(FMobs.size()) ? FMobs[static_cast<size_t>(index)] : nullptr;
}

TPlan* TTransferDestState::FarmletPlan() const {
  const int index = FFarmList.ItemIndex - 1;
  // Requires a farm from FFarms, so "Off-Farm" and a name that was only appended offer no
  // farmlets, even where ShownFarm would find the home farm.
  if (index < 0 || index >= static_cast<int>(FFarms.size())) return nullptr;
  TFarm* farm = ShownFarm();
  return farm ? farm->GetPlan() : nullptr;
}

void TTransferDestState::FillFarmlets() {
  FFarmlets.clear();
  FFarmletList.Items.clear();
  FFarmletList.ItemIndex = -1;
  FFarmletList.Color = clWhite;
  const TPlan* plan = FarmletPlan();
  if (plan) {
    const TFarmletData& data = plan->GetFarmlets();
    for (int i = 0; i < data.Count(); ++i) {
      FFarmlets.push_back(data.GetUnit(i));
      FFarmletList.Items.push_back(data.GetUnit(i)->GetName());
    }
    if (TMob* mob = ShownMob()) {
      // The allocation's unit number is used directly as the farmlet's index, so FFarmlets must
      // keep the plan's order.
      const int unit = mob->GetAllocation().GetByDate(static_cast<int32_t>(FDate));
      if (unit >= 0 && unit < static_cast<int>(FFarmlets.size())) {
        FFarmletList.ItemIndex = unit;
        FFarmletList.Color = FFarmlets[static_cast<size_t>(unit)]->TreeColor();
      }
    }
  }
  // A farmlet can be picked only for a new mob; an existing mob shows the one it is allocated to
  // on the date.
  FFarmletList.ReadOnly = FIncoming || FLastMob != kCreateNewMob;
  FFarmletList.Visible = plan && plan->GetFarmlets().Count() > 1 && plan->GetShowFarmlets();
  FFarmletList.Enabled = !FLastEnterprise.empty() && !FLastMob.empty();
}

void TTransferDestState::UpdateOK() {
  // Off the farm needs nothing more; otherwise both lower levels must be named, and a farmlet list
  // that is shown and enabled must have a selection.
  FOKEnabled = FLastFarm == kOffFarm || (!FLastEnterprise.empty() && !FLastMob.empty());
  if (FFarmletList.Enabled && FFarmletList.Visible && FFarmletList.ItemIndex < 0) FOKEnabled = false;
}

void TTransferDestState::ChooseFarm(const std::string& AName) {
  // The remembered names change before the refills, which read them; a different farm has by then
  // cleared the enterprise and mob.
  SetLastFarm(AName);
  FFarmList.ItemIndex = DestIndexOfName(FFarmList.Items, AName);
  FillEnterprises();
  FillMobs();
  FillFarmlets();
  UpdateOK();
}

void TTransferDestState::ChooseEnterprise(const std::string& AName) {
  SetLastEnterprise(AName);
  FEnterpriseList.ItemIndex = DestIndexOfName(FEnterpriseList.Items, AName);
  FillMobs();
  FillFarmlets();
  UpdateOK();
}

void TTransferDestState::ChooseMob(const std::string& AName) {
  SetLastMob(AName);
  FMobList.ItemIndex = DestIndexOfName(FMobList.Items, AName);
  // The mob list itself does not depend on the mob chosen, so only the farmlets are refilled.
  FillFarmlets();
  UpdateOK();
}

void TTransferDestState::ChooseFarmlet(const std::string& AName) {
  const int index = DestIndexOfName(FFarmletList.Items, AName);
  if (index < 0 || FFarmletList.ReadOnly) return;
  SetLastMob(std::string(kCreateNewMob) + " (Create in " + AName + ")");
  // The new mob's entry is the list's last: it carries the farmlet chosen last.
  FMobList.Items.back() = FLastMob;
  FMobList.ItemIndex = static_cast<int>(FMobList.Items.size()) - 1;
  FFarmletList.ItemIndex = index;
  FFarmletList.Color = FFarmlets[static_cast<size_t>(index)]->TreeColor();
  // FillFarmlets is not called here: it would drop the selection and, as FLastMob is no longer the
  // plain new-mob text, make the list read-only. Without it the user can still pick another
  // farmlet.
  UpdateOK();
}

void TTransferDestState::ApplyDestination() {
  if (!FRemote || !FEvent || FIncoming) return;
  TRemoteMob& dest = FEvent->GetDest();
  // This must come before the names are stored, while the destination still refers to the old mob
  // whose transfer in has to go.
  if (auto* mob = dynamic_cast<TMob*>(dest.GetMob())) mob->GetEvents().GetAll().DeleteMatchingTransferIn(*FEvent);
  const bool offFarm = FLastFarm == kOffFarm;
  dest.GetFarm().SetName(offFarm ? std::string() : FLastFarm);
  dest.GetEnterprise().SetName(offFarm ? std::string() : FLastEnterprise);
  dest.GetMobPart().SetName(offFarm ? std::string() : FLastMob);
  dest.GetEvent().Touch();
}
