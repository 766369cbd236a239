/*
 * Collects mobs from the model, links them by transfers and ageing, finds the feedback paths and
 * places the mobs on a circle. The mobs must be added before BuildLinks, which joins only mobs
 * found in FMobs, and EstablishLoops needs those links in place. Rebuilding the links drops their
 * FLoop marks, so the loops must then be established again. PositionMobs needs no links, only the
 * mobs, the centre and the radius.
 */
#include "reports/stock/links/link_mob_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/core/allocation.h"
#include "model/core/allocation_cache.h"
#include "model/core/livestock_group.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/remote_mob.h"
#include "model/events/transfer_out.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace mob_links {

// Each mob is its own heap object, so the returned reference and the FDest pointers of links stay
// valid while FMobs grows; Clear ends them.
TLinkMob& TLinkMobList::Add() { return *FMobs.emplace_back(std::make_unique<TLinkMob>()); }

void TLinkMobList::AddMobsFromEnterprise(TEnterprise& AEnterprise, int AUnit) {
  TAuxMobList& visible = AEnterprise.GetMobs().GetVisible();
  for (int i = 0; i < visible.GetCount(); ++i) {
    TMob* mob = visible.GetMob(i);
    if (!mob || !mob->GetAllocation().GetDisplay().GetIncludes(AUnit)) continue;
    TLinkMob& item = Add();
    item.FName = mob->GetName();
    item.FMob = mob;
    item.FSpecies = AEnterprise.GetSpecies();
  }
}

void TLinkMobList::AddMobsFromGroup(TSpeciesGroup& AGroup, int AUnit) {
  // Mobs added before this call keep their species; only those from this index on take the
  // group's.
  const size_t first = FMobs.size();
  for (int i = 0; i < AGroup.GetCount(); ++i) AddMobsFromEnterprise(*AGroup.GetEnterprise(i), AUnit);
  for (size_t i = first; i < FMobs.size(); ++i) FMobs[i]->FSpecies = AGroup.GetSpecies();
}

void TLinkMobList::AddMobsFromPlan(TPlan& APlan, TSpecies ASpecies, int AUnit) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(i);
    if (enterprise.GetSpecies() == ASpecies) AddMobsFromEnterprise(enterprise, AUnit);
  }
}

void TLinkMobList::BuildLinks() {
  for (const auto& mob : FMobs) mob->FLinks.Clear();
  for (const auto& from : FMobs) {
    for (TMobEvent* event : from->FMob->GetEvents().GetDisplay().GetEvents()) {
      auto* transfer = event && event->GetEventType() == etTransferOut ? dynamic_cast<TTransferOut*>(event) : nullptr;
      if (!transfer) continue;
      const TUndoObject* dest = transfer->GetDest().GetMob();
      for (const auto& to : FMobs) {
        if (!dest || to->FMob != dest) continue;
        TLink& link = from->FLinks.Add();
        link.FDest = to.get();
        link.FBounded = transfer->GetBounded();
        link.FMode = transfer->GetIsOffspring() ? lmWean : lmTransfer;
      }
    }
  }
  // Ageing: a mob that opens aged from its other mob is fed by that mob.
  for (const auto& to : FMobs) {
    if (to->FMob->GetOpenState() != osAged) continue;
    const TMob* other = to->FMob->GetOtherMobObject();
    for (const auto& from : FMobs) {
      if (!other || from->FMob != other) continue;
      TLink& link = from->FLinks.Add();
      link.FDest = to.get();
      // FBounded keeps its default of false, so Search follows ageing links as it does unbounded
      // transfers.
      link.FMode = lmAge;
    }
  }
}

// Walks the links depth first, APath holding those taken so far; each branch extends its own copy,
// so siblings do not see each other's steps. A link already on the path is not followed again,
// which ends the recursion. With links A to B, B to C and C to B, a walk from A takes all three,
// meets B to C again and marks all three, A to B included.
void TLinkMobList::Search(TLinkMob& AMob, const std::vector<TLink*>& APath) {
  for (int i = 0; i < AMob.FLinks.Count(); ++i) {
    TLink& link = AMob.FLinks.GetLink(i);
    if (link.FBounded || !link.FDest) continue;
    if (std::find(APath.begin(), APath.end(), &link) == APath.end()) {
      std::vector<TLink*> path = APath;
      path.push_back(&link);
      Search(*link.FDest, path);
    } else {
      for (TLink* onPath : APath) onPath->FLoop = true;
    }
  }
}

void TLinkMobList::EstablishLoops() {
  // Starting from every mob also finds circles that cannot be reached from the first one.
  for (const auto& mob : FMobs) Search(*mob, {});
}

void TLinkMobList::PositionMobs() {
  const int n = Count();
  if (n == 0) return;
  constexpr double kPi = std::numbers::pi;
  const double step = 2 * kPi / n;
  double angle = 0;
  for (const auto& mob : FMobs) {
    mob->FAngle = static_cast<float>(angle);
    mob->FX = static_cast<int>(std::nearbyint(FCX + std::cos(angle) * FRadius));
    // Pixel Y grows downwards, so the sine is subtracted to go anticlockwise. Four mobs around
    // (200, 200) with radius 100 stand at (300, 200), (200, 100), (100, 200) and (200, 300); the
    // top one counts as left, the bottom one does not.
    mob->FY = static_cast<int>(std::nearbyint(FCY - std::sin(angle) * FRadius));
    mob->FIsLeft = angle >= kPi / 2 && angle < 3 * kPi / 2;
    angle += step;
  }
}

bool TLinkMobList::GetAnyLoop() const {
  for (const auto& mob : FMobs)
    for (int i = 0; i < mob->FLinks.Count(); ++i)
      if (mob->FLinks.GetLink(i).FLoop) return true;
  return false;
}

}  // namespace mob_links
