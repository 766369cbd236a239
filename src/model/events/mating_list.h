#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/core/farm_list.h"
#include "model/events/mating_year_list.h"

class TAcquireRepro;
class TMating;
class TMobOwnerQuery;

// A mob's matings, one per yearly breeding cycle, owned, of the item class the mob gives at creation (its species'
// mating). The parent is the mob. Besides the own matings the list builds the apparent matings: in a long-term farm
// those of the mob's predecessors one and two years back as well, seen that many years earlier. Every read of
// Apparent rebuilds them; a mating year writes its YearsBack into the shared mating, so callers read a mating's
// dates straight after taking it.
//
// Stored forms: the legacy and tagged streams hold a count and the matings that are not prior (weaned before the
// run); JSON and XML hold every mating. The legacy reader follows the older layouts by file version. After every read
// the post-read steps run (a long-term mixed-age mob keeps its last mating, tail dates are mended, inactive matings
// go), for the tagged and JSON reads also when the read fails; the read error then propagates.
class TMatingList : public TFarmList {
  UNDO_CLASS(TMatingList, TFarmList)
public:
  TMatingList(TUndoObject* AParent, TUndoObjectClass AItemClass);
  ~TMatingList() override;

  TMobOwnerQuery* GetMob() const;
  bool MixedAge() const;
  bool IsShortTerm() const { return !GetLongTerm(); }

  // Own matings, in list order.
  // A new mating of the mob's species (sheep, beef, deer); none for any other species.
  TMating* AddMating();
  // The own mating at AIndex, seen from this year (YearsBack 0).
  TMating* GetMating(int AIndex) const;
  int Count() const { return GetCount(); }
  // The long-term mating of a short-term mob that files before version 6206 hold; made when first asked for.
  TMating& GetLongTermNotUsed() const;
  void DeleteAll();
  void DeleteInactiveMatings();
  void DeletePostMatings();
  void SortByDate() {}
  void ResolveWeanMobs();
  void ResetLWGs();
  void NormaliseOverrides();
  void StripActuals();
  void MoveYear(int AYears);
  void Scale(double AFactor);
  bool AnyActuals() const;
  void ClearActualNumbers();
  void MarkThatWeanEventsHaveBeenCreated();
  void FixTailingDates();

  // Apparent matings, rebuilt on every read.
  TMatingYearList& GetApparent();
  // A mob run reads the apparent matings at every step and changes none of their sources (the lists of matings, the
  // mate dates, the mobs aged from): while a hold stands, reads take the sources as the read at its start found them.
  // Holds nest; the debug build checks every held read against a full one.
  void HoldApparent();
  void ReleaseApparent();
  // The readers of a mob's run figures hold the matings as the run does while they read them; a mob without a list
  // of matings holds nothing.
  class THeldApparent {
  public:
    explicit THeldApparent(TMatingList& AList) : FList(&AList) { FList->HoldApparent(); }
    explicit THeldApparent(TMatingList* AList) : FList(AList) {
      if (FList) FList->HoldApparent();
    }
    ~THeldApparent() {
      if (FList) FList->ReleaseApparent();
    }
    THeldApparent(const THeldApparent&) = delete;
    THeldApparent& operator=(const THeldApparent&) = delete;

  private:
    TMatingList* FList;
  };
  bool AnyOverrides();
  int VisibleCount();
  TMating* GetVisibleMating(int AIndex);
  void ResetAllNumbers();
  void ClearConvertedFlags();

  // Date questions over the apparent matings.
  bool GetIsPregnant(double ADate);
  bool GetIsLactating(double ADate);
  bool GetIsLactating1(double ADate);
  bool GetCouldBeLactating(double ADate);
  bool GetIsPregnantRetro(double ADate);
  bool GetIsLactatingRetro(double ADate);
  float GetPregPctOn(double ADate);
  float GetPregPctOn1(double ADate);  // -1 when none
  float GetLactPctOn(double ADate);
  float GetLactPctOn1(double ADate);  // -1 when none
  float GetLambLwtOn(int ADay);
  float GetLambLwtMaleOn(int ADay);
  float GetLambLwtFemaleOn(int ADay);
  // The daily gains of the male and female young at foot on ADate: those of the lactating matings summed, each sex
  // in mating order.
  struct TLambLwgs {
    float Male = 0;
    float Female = 0;
  };
  TLambLwgs GetLambLwgs(double ADate);
  float GetConceptusWt(double ADate);
  TMating* GetLactatingOn(double ADate);
  int GetLactationDay(double ADate);
  int GetPregnancyDay(double ADate);
  TMating* GetPreTailOn(double ADate);
  TMating* GetPreWeanOn(double ADate);
  // The mating whose birth date is nearest, fewer than 180 whole days away; the first on ties.
  TMating* FindNearest(double ABirthDate);
  // Fills ARepro from the first compatible mating pregnant on ADate; false, writing nothing, when there is none.
  bool UpdateAcquirePreg(double ADate, TAcquireRepro& ARepro);

  // Recording during a run, against the stage each apparent mating is in.
  void RecordDeathsOn(double ADate, int ANumber);
  void RecordSaleOn(double ADate, int ANumber, bool ADry);
  void RecordPurchaseOn(double ADate, int ANumber, bool ADry);

  // Steps of the cluster run.
  void ResetCounts();
  void UpdateCounts();
  void CalculateMatedCounts();
  void FillMissingWeights();
  void CombineCounts();
  void UpdatePastMatings();

  // Plan tools, run by the mob and the farm when the whole farm changes shape. Mating dates are always moved
  // through the mating's MateDate, whose setter decides what follows for its other dates.
  // The farm becomes long-term: an aged or mixed-age mob keeps the matings mated within the display range, and
  // every mating takes the latest weaning destinations seen there in place of none or of a mob born more than 11
  // months into the run; overrides entered as numbers are cleared.
  void ConvertToLongTerm();
  // The farm becomes short-term: a mixed-age mob gains copies of its first mating one (and for beef two) years back;
  // an aged mob copies the matings of the mob it ages out of (for beef, also of that mob's own), moved back a year.
  void ConvertToShortTerm();
  // Months before AMonthCode are dropped from a short-term farm: what the run established before that month is kept
  // as user counts and weights.
  void DropBefore1(int AMonthCode);
  // The run of a short-term farm grew by AMonths at its end: the extension template's matings of the matching
  // months are copied in, at most one a month, with no weaning destinations until ExtendWeanMobs finds them.
  void Extend(int AMonths);
  // After every mob has extended: destinations weaned into the new months are found again among the mobs of the
  // list that extend the same template mob and are younger than a year at weaning.
  void ExtendWeanMobs(int AMonths);
  // The farm moves on a year: every mating a year earlier, a new latest one copied from the latest, and matings
  // too old to matter dropped.
  void Wrap();

  // Scratch state of the plan tools: the weaning destinations of the latest year, kept from ConvertToLongTerm or
  // Extend until the farm's ExtendWeanMobs.
  TMobOwnerQuery* tmpMaleMob = nullptr;
  TMobOwnerQuery* tmpFemaleMob = nullptr;

  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  TMating* NewStoredMating();
  // The held reads write the views alone and stay small enough to be inlined into the energy formulas that ask them
  // at every step; the others refresh the list.
  void UpdateApparent();
  void RefreshApparent();
  // The mobs whose matings the apparent list shows, 2, 1 and 0 years back; false where the list stays empty.
  bool FindApparentSources(TMobOwnerQuery* (&ASources)[3]);
  // Whether the last build took exactly the matings of these sources, in order, with their stored mate dates.
  bool BuiltFrom(TMobOwnerQuery* const (&ASources)[3]) const;
#ifndef NDEBUG
  bool ApparentSourcesStand();
#endif
  void ApplyCommonDestinations();
  void AfterRead();
  bool FoldsDates() const;
  // The stored matings the legacy and tagged streams hold: those that are not prior.
  int StoredCount() const;
  bool Stored(int AIndex) const;

  // Made only when asked for: a new mob, and every mob a file holds, would otherwise build a whole mating for it.
  mutable std::unique_ptr<TMating> FLongTermNotUsed;
  TMatingYearList FApparent;
  // What the apparent matings were last built from: each source mating in the order the build takes them, seen that
  // many years back, with its stored mate date (what the sort reads of it). A build from the same gives the same
  // list, already in order.
  struct TApparentSource {
    const TMating* Mating;
    int YearsBack;
    double StoredMateDate;
  };
  std::vector<TApparentSource> FApparentFrom;
  // The built list's matings and their views in list order: what handing out each item writes into its mating.
  std::vector<std::pair<TMating*, int>> FApparentViews;
  bool FApparentBuilt = false;
  int FApparentHolds = 0;
  // The matings whose stage dates the outermost hold holds, released with it.
  std::vector<TMating*> FStagesHeld;
  bool FApparentHeld = false;  // a hold stands and the read at its start has run
  // The mob found above the list, kept with the parent it was found through: the stage tests of every mob day ask
  // for it, and the search is a cross-cast per owner. Only a found mob is kept.
  mutable TMobOwnerQuery* FMob = nullptr;
  mutable const TUndoObject* FMobParent = nullptr;
};
