/*
 * Sets up a mob as beef cattle and classifies it by age and kind. The constructor gives the
 * starting breeds, sex and category, while GetOverseerClass reads the sex, matings and age band
 * afresh on each call, so its answer follows later changes to the mob.
 */
#include "model/stock/beef.h"

#include "common/draw/tree_image.h"
#include "model/events/mating_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/kestrane_category.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"

TBeef::TBeef(TUndoObject* AParent) : TMob(AParent, spBeef) {
  TMobClass& mobClass = GetMobClass();
  mobClass.GetSireBreed().SetBreed(OnUKFarm(this) ? brUKBeef4 : brBeefType);
  // The dam copies the breed just given to the sire, so the sire must be set first.
  mobClass.GetDamBreed().SetBreed(mobClass.GetSireBreed().GetBreed());
  mobClass.GetSex().SetSex(sxHeifer);
  mobClass.SetCategory(kcBeef);
}

void TBeef::DrawTreeIcon(TTreeImage& AImage) {
  AImage.SetBitmap(DrawMobIcon(*this, {{0, 6},   {2, 4},   {3, 4},   {4, 5},   {13, 5},  {14, 6},  {14, 12},
                                       {13, 13}, {12, 12}, {12, 11}, {11, 10}, {7, 10},  {6, 11},  {6, 12},
                                       {5, 13},  {4, 12},  {4, 10},  {3, 8},   {2, 7},   {1, 7},   {0, 6}}));
}

int TBeef::GetAgeClass(int ACode) const { return SeasonAgeClass(*this, ACode); }

int TBeef::GetOverseerClass() const {
  // The band indexes five-entry tables unchecked, so it must be 0 to 4.
  const int band = OverseerAgeBand(*this);
  static constexpr int kCowMated[] = {4, 5, 2, 1, 0};
  static constexpr int kHeifer[] = {4, 5, 7, 3, 3};
  static constexpr int kBull[] = {4, 6, 9, 9, 9};
  static constexpr int kSteer[] = {4, 6, 8, 8, 8};
  switch (GetMobClass().GetSex().GetSex()) {
    case sxHeifer: {
      const TMatingList* matings = GetMatings();
      // In band 2 a heifer with matings gives 2 and one without gives 7; a null list counts as
      // unmated.
      return matings && matings->Count() > 0 ? kCowMated[band] : kHeifer[band];
    }
    case sxBull:
    case sxMixedBeef: return kBull[band];
    case sxSteer: return kSteer[band];
    default: break;
  }
  return 0;
}
