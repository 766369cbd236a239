/*
 * Fixture that prepares a sample plan and its grid data, and gives tests lookups into both. SetUp
 * only points the grid data at the plan; a test chooses its row flags and calls LoadAll before it
 * looks up a group or row. The lookups hand out the live objects, not copies, and all but SubGroup
 * throw when nothing matches, so a wrong name stops the test at once.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "model/core/corvith_info.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/mob_intake.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "support/corvith_plan.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"

// The sample plan of the planning grid in a set of open farms, with its grid: every group shown, the row flags as
// the farm's defaults until a test sets them. The steers eat baleage in the field in August 2023.
class CorvithScene : public ::testing::Test {
protected:
  void SetUp() override {
    corvith_plan::Build(FFarm);
    TDietItem& bales = Mob("Steers").GetIntake().AddDietItem();
    bales.SetFeed(FFarm.GetFeeds().FindByNameAndClass("Baleage", fcConserved));
    bales.GetField().SetDMEaten(202308, 0, 2);
    Flags().SetShowLand(true);
    Flags().SetShowFeeds(true);
    Flags().SetShowSummary(true);
    TEnterpriseList& enterprises = Plan().GetEnterprises();
    for (int i = 0; i < enterprises.GetCount(); ++i) enterprises.GetEnterprise(i)->SetCorvithShow(true);
    FData.ThePlan = &Plan();
  }

  TPlan& Plan() { return *FFarm.GetPlan(); }
  TCorvithInfo& Flags() { return FFarm.GetGeneral().GetCorvith(); }
  // Covers the row flags only; the group switches set in SetUp keep their values. Loaded rows
  // don't follow until FData is reloaded.
  void SetRowFlags(bool AOn) {
    TCorvithInfo& f = Flags();
    for (bool* flag : {&f.ShowArea, &f.ShowPGR, &f.ShowNitrogen, &f.ShowCrops, &f.ShowCover, &f.ShowDeaths,
                       &f.ShowIntake, &f.ShowOffspring, &f.ShowLwg, &f.ShowLwt, &f.ShowNum, &f.ShowOpen,
                       &f.ShowPurchases, &f.ShowSales, &f.ShowTransferIn, &f.ShowTransferOut, &f.ShowWeans,
                       &f.ShowLostFound})
      *flag = AOn;
  }
  TMob& Mob(const std::string& AName) {
    TEnterpriseList& enterprises = Plan().GetEnterprises();
    for (int e = 0; e < enterprises.GetCount(); ++e)
      for (int m = 0; m < enterprises.GetEnterprise(e)->GetMobs().GetCount(); ++m)
        if (TMob* mob = enterprises.GetEnterprise(e)->GetMobs().GetMob(m); mob->GetName() == AName) return *mob;
    throw std::logic_error("no mob " + AName);
  }
  // Tests that later change only row flags call Reload alone; a change in the number of months
  // goes through both steps.
  void LoadAll() {
    FData.Load();
    FData.Reload();
  }
  // AOccurrence counts from 0 and drops only on a matching code, as && skips the decrement
  // otherwise. With 1, the first match lowers it to 0 and the second is returned.
  TGridGroup& Group(char16_t ACode, int AOccurrence = 0) {
    for (int g = 0; g < FData.GroupCount(); ++g)
      if (FData.GetGroup(g)->Code == ACode && AOccurrence-- == 0) return *FData.GetGroup(g);
    throw std::logic_error("no such group");
  }
  // Returns null when no caption matches, which Row relies on to throw its own error.
  TGridSubGroup* SubGroup(const std::string& ACaption) {
    for (int g = 0; g < FData.GroupCount(); ++g)
      for (int s = 0; s < FData.GetGroup(g)->Count(); ++s)
        if (FData.GetGroup(g)->GetItem(s)->Caption == ACaption) return FData.GetGroup(g)->GetItem(s);
    return nullptr;
  }
  TGridRow& Row(const std::string& ASubGroup, TRowType AType) {
    TGridSubGroup* subGroup = SubGroup(ASubGroup);
    if (subGroup)
      for (int r = 0; r < subGroup->Count(); ++r)
        if (subGroup->GetItem(r)->RowType == AType) return *subGroup->GetItem(r);
    throw std::logic_error("no row of that type under " + ASubGroup);
  }
  static std::vector<std::string> Captions(const TGridSubGroup& ASubGroup) {
    std::vector<std::string> captions;
    for (int r = 0; r < ASubGroup.Count(); ++r) captions.push_back(ASubGroup.GetItem(r)->Caption);
    return captions;
  }

  // Noon on 20 September 2023. Members are built in this order, so the clock exists before the
  // farm set, and the set before the farm that FFarm refers to.
  TFakeClock FClock{EncodeDate(2023, 9, 20) + 0.5};
  TFarmSetEnv FEnv;
  TFarm& FFarm = FEnv.Set().AddFarm();
  TGridData FData;
};
