#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/period_pos.h"
#include "common/persist/aux_list.h"
#include "model/core/farm_list.h"
#include "model/stock/livestock_species.h"
#include "model/stock/ownership.h"
#include "model/stock/wean_mob_query.h"

class TMating;
class TMemoryStream;
class TMob;

// The message with which a dairy mob is refused, when it is made and when a file holds one.
inline constexpr const char* kDairyMobsRefused = "This Version of Tovrel does not support Dairy mobs.";

// The mobs of a mob list that are visible in the display range, in list order: references only.
class TAuxMobList : public TAuxList {
public:
  TMob* GetMob(int AIndex) const;
};

// The owning list of an enterprise's mobs (TMob items, made by species through the species registry). It is the one
// place where mobs are made and deleted: deleting a mob also lets go of what points at it (the pastoral blocks'
// grazing constraints by position, the counterparts of its transfers, the mobs that age from it). It keeps the cache
// of the mobs visible in the display range, rebuilt on the first read after a change, and answers name look-ups and
// a few sums. Deleting a mob does not take it out of the plan's mob systems: the caller does that first.
//
// It answers the weaning destination lists of its mobs (TWeanMobQuery).
class TMobList : public TFarmList, public TWeanMobQuery {
  UNDO_CLASS(TMobList, TFarmList)
public:
  explicit TMobList(TUndoObject* AParent);
  ~TMobList() override;

  // A new sheep, beef or deer mob appended to the list (the change announced); none for another species value.
  // std::runtime_error "This Version of Tovrel does not support Dairy mobs." for spDairy, adding nothing.
  TMob* AddSpeciesItem(TSpecies ASpecies);
  TMob* GetMob(int AIndex) const;

  // The list's change, then the visible-mob cache goes stale.
  void Change() override;
  // Deletes the mob at AIndex with its clean-up, then the list's own deletion.
  void DeleteItem(int AIndex) override;
  // Deletes every mob that can be deleted, from the front (the same position is looked at again after a deletion).
  void DeleteEmptyMobs();
  // Every mob moved by whole years (TMob::MoveYear).
  void MoveYear(int AYears);

  // Finders; names compare exactly.
  // The first mob whose name in force at ACode is AName.
  TMob* FindByName(std::string_view AName, int ACode) const;
  // The first mob whose names over the whole run range read AName.
  TMob* FindByExtendedName(std::string_view AName) const;
  // Appends to AList (not cleared) the qualified name of every other mob with a name at AMonthCode that can be weaned
  // at the month's last day (AOffspring) or whose class is like AMob's.
  void FindLikeMobs(const TMob& AMob, std::vector<std::string>& AList, bool AInclFarm, bool AInclEnt, int AMonthCode,
                    bool AOffspring) const;
  // The first mob whose corporate records hold the code.
  TMob* FindByCorpCode(std::string_view AMobCode) const;
  // The first mob of that ownership, other farm and TM1 code at AMonthCode; else a new mob of the list's species for
  // it, named at the run's first month "<code name> from <farm>" (grazed on) or "<code name> at <farm>", with
  // "(ext.)" appended when AExternal.
  TMob* FindOrCreateGrazingMobByFarm(std::string_view AFarmName, int AMonthCode, int ATM1Code, TOwnership AOwnership,
                                     bool AExternal);
  // Over every mob's matings, the first born less than 180 days from ADate whose male (AIsMale) or female weaning mob
  // is AMob.
  TMating* FindParentMating(const TMob* AMob, bool AIsMale, double ADate) const;
  // The first mob whose Name is AName.
  TMob* MobByName(std::string_view AName) const;
  // AList := the Names of the mobs that are not mixed-age.
  void FindAgeingMobs(std::vector<std::string>& AList) const;
  std::optional<std::string> FindMobByTemplateName(std::string_view ATemplateName) const override;

  // The mobs visible in the display range; rebuilt only when a change made the cache stale, judging each mob without
  // running it while its periods are not filled.
  TAuxMobList& GetVisible();
  void TouchVisible() { FVisible.Touch(); }

  void TouchAllFinancial();
  // Every transfer in of every mob brings its price up to date (TMob::UpdateTransferPrice).
  void UpdateTransferPrices();
  // The capital value at AWhen of the display sets of the mobs' mob period lists of unit AUnit.
  float GetCapitalValue(TPeriodPos AWhen, int AUnit) const;

  // Sums over the mobs: wool and velvet (kg), and the display range's money and works sales.
  float GetTotalVelvet() const;
  float GetTotalWool() const;
  float GetWoolIncome() const;
  float GetStoreIncome() const;
  float GetPurchaseCost() const;
  float GetWorksIncome() const;
  // Adults sold to the works, and their mean carcass weight (kg; 0 when none were).
  int32_t GetWorksNumber() const;
  float GetWorksMeanCwt() const;

  // Stored forms. Legacy: a 4-byte count, then per mob its species byte and its legacy record. Tagged: the compact
  // count, then per mob its species byte and its tagged form. JSON: an array of mobs, each of the enterprise's
  // species. Reading clears the list, checks the count against the bytes left before making anything, and then
  // settles what needs all mobs present (RunReadSteps; JSON resolves the links only). A dairy mob stops the read with
  // kDairyMobsRefused; a legacy species byte above 3 cannot be passed over and stops it too, while the tagged form
  // skips a mob of a species it cannot make. Failures are TReadError.
  int GetSize() const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  void WriteStream2(TMemoryStream& AStream) const override;
  char ReadJSON(TMemoryStream& AStream) override;
  // The species of a legacy species byte: TReadError for dairy (kDairyMobsRefused) and for a byte above 3, which
  // the legacy form cannot pass over.
  static TSpecies LegacySpecies(uint8_t AByte);
  // Reads one legacy mob record into a new mob of the list.
  TMob* ReadLegacyMob(TSpecies ASpecies, TMemoryStream& AStream);
  // After a legacy or tagged read, by the file version: weaning mobs resolved (after 6117), the half-month rations
  // turned into amount rules (before 6122), then each mob's grazing source (ATagged) and ageing link resolved and a
  // mob of the old "born" state made the weaning mob of its dam mob's matings weaned this year.
  void RunReadSteps(bool ATagged);

private:
  // The species the list makes, and the read error for one it cannot; the dairy refusal as a read error.
  TMob* AddStoredMob(TSpecies ASpecies);
  static void ConvertBornMob(TMob& AMob);
  // The species of the enterprise above (sheep outside one).
  TSpecies OwnerSpecies() const;
  std::vector<TMob*> Mobs() const;

  TAuxMobList FVisible;
};
