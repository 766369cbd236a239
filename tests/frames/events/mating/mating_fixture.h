#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "common/series/monthly_string.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/edit_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/mating/frame_mating_event.h"
#include "frames/events/list/event_editor_registry.h"
#include "model/core/farm.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "support/fake_clock.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/open_farms.h"

// A farm of the set of open farms, run July 2021 to June 2022 (today 17 August 2021), with a sheep, a beef and a deer
// enterprise, for the mating-cycle stage frames. Each mob has one breeding mob of females; matings are added to it
// with a mate date, a number mated and (sheep) a mating weight.
class MatingFixture : public ::testing::Test {
protected:
  static constexpr int kStartCode = 202107;

  MatingFixture() {
    SetGlobalPalette(&Palette);
    RegisterEventEditors(GetEventEditors());
  }
  ~MatingFixture() override { SetGlobalPalette(nullptr); }

  TMob& AddBreedingMob(TSpecies ASpecies, const std::string& AName, int AStartAge, bool AMixedAge = false) {
    TEnterprise& enterprise = AddFarmEnterprise(Farm, ASpecies, AName + " Enterprise");
    TMob& mob = *enterprise.GetMobs().AddSpeciesItem(ASpecies);
    mob.GetNames().SetByCode(kStartCode, AName);
    mob.GetMobClass().GetSex().SetSex(ASpecies == spSheep ? sxEwe : ASpecies == spDeer ? sxHind : sxHeifer);
    mob.SetMixedAge(AMixedAge);
    mob.SetStartAge(AStartAge);
    return mob;
  }

  // A mating of a new mob of ASpecies mated on ADate: ANumber dams mated (a user count) of AWeight kg (when above 0).
  TMating& AddMating(TSpecies ASpecies, double ADate, int ANumber, float AWeight = 0, int AStartAge = 12) {
    TMob& mob = AddBreedingMob(ASpecies, ASpecies == spSheep ? "Ewes" : ASpecies == spDeer ? "Hinds" : "Cows",
                               AStartAge);
    TMating& mating = *mob.GetMatings()->AddMating();
    mating.SetMateDate(ADate);
    mating.GetNumbers().GetMate().SetUserCount(ANumber);
    mating.GetNumbers().CalculateMatedCounts();
    if (AWeight > 0) mating.GetNumbers().GetMateWt().SetUserWeight(AWeight);
    return mating;
  }

  TFakeClock Clock{EncodeDate(2021, 8, 17) + 0.5};
  TFarmSetEnv Env;
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFarm& Farm = AddOpenFarm(Env.Set(), "Mating Farm", kStartCode, 12);
};

// Every field a stage frame shows lies inside its panel's bevel (2 pixels each side) and over no other field.
inline void ExpectFieldsInsideTheStage(const TFrameMatingEvent& AStage) {
  const QRect inside = AStage.Panel1->rect().adjusted(2, 2, -2, -2);
  std::vector<const TEditPanel*> shown;
  for (const QObject* child : AStage.Panel1->children()) {
    const auto* field = dynamic_cast<const TEditPanel*>(child);
    if (!field || field->isHidden()) continue;
    const QRect place = field->geometry();
    EXPECT_TRUE(inside.contains(place)) << "\"" << field->GetCaption() << "\" at " << place.x() << ", " << place.y()
                                        << ", " << place.width() << " wide";
    for (const TEditPanel* other : shown)
      EXPECT_FALSE(other->geometry().intersects(place))
          << "\"" << field->GetCaption() << "\" over \"" << other->GetCaption() << "\" at " << place.x() << ", "
          << place.y();
    shown.push_back(field);
  }
}
