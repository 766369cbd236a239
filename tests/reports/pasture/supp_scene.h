#pragma once

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/feed/unit_feed.h"
#include "model/feed/unit_intake.h"
#include "model/feed/unit_sub_feed.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

// The demo farm for the supplement pages: baleage bought in July 2025 and fed on Home Block in July and August (the
// farmlets' share), with a fixed clock and the set of open farms around it.
class TSuppScene {
public:
  TSuppScene() {
    BuildDemoFarm(Farm);
    Clock.AdvanceSeconds(60);
  }
  TSuppScene(const TSuppScene&) = delete;
  TSuppScene& operator=(const TSuppScene&) = delete;

  TPlan& Plan() { return *Farm.GetPlan(); }
  TFeed& Baleage() { return *Farm.GetFeeds().FindByNameAndClass("Baleage", fcConserved); }
  TSupplement& BaleageSupp() { return *Plan().GetSupps().FindByFeed(&Baleage()); }
  // The farmlet Home Block's baleage feeding.
  TUnitSubFeed& HomeFeeding() { return Plan().GetFarmlets().GetUnit(0)->GetIntake().GetFeed(0)->GetField(); }
  void SetDiagnostic(bool AOn) { Env.Set().GetFeatures().Diagnostic().SetActive(AOn); }
  void SetUK() { Farm.GetContext().SetRegion(TFarmContext::kRegionUK); }
  // Moves the clock on, so that the next undo entry stands apart from the changes before it.
  void Tick() { Clock.AdvanceSeconds(10); }
  // Undoes back to the undo log's last entry.
  void UndoLast() {
    const double backTo = Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1)->Began();
    Clock.AdvanceSeconds(10);
    Env.Set().Undo(backTo);
    Env.UndoLog().Undo(backTo);
  }
  std::string LastEntry() {
    const TUndoLogItem& item = *Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }

  TFakeClock Clock{EncodeDate(2025, 9, 20) + 0.5};
  TFarmSetEnv Env;
  TFarm& Farm = Env.Set().AddFarm();
};
