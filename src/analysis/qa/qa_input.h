#pragma once

#include <string>

#include "model/events/mob_event_type.h"
#include "model/feed/feed.h"
#include "model/stock/livestock_species.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_type.h"

// One display-range event of a mob, with the figures the quality checks read of its kind; the figures of other kinds
// stay 0. Weights kg per head, prices dollars, numbers head.
struct TQAEvent {
  TMobEventType Type = etDummy;
  bool IsNull = false;    // switched off by the user
  bool IsFuture = false;  // its month is after the current month
  // A weighing: its live weight (0 when none was entered) and the run's difference from the profile.
  float LiveWeight = 0;
  float Delta = 0;
  // The adult part of a sale (actual weight and price, model weight and price, the sale's actual sold weight) or of
  // a purchase (actual and model total price).
  float ActualWt = 0;
  float ActualPriceTotal = 0;
  bool HasActualPrice = false;
  float ModelWt = 0;
  float ModelPriceTotal = 0;
  float ActualSoldWt = 0;
  // A transfer out or in: the adults moved and the other end (the destination of a transfer out, the source of a
  // transfer in): whether it lies off the farm and how far it resolves (a TResolveStatus).
  int AdultNumber = 0;
  bool RemoteOffFarm = false;
  int RemoteStatus = 0;
};

// One mating of a mob: the timing, month and figures of its scan, tailing and weaning that the checks read. Month
// codes yyyymm; a negative actual means none was entered.
struct TQAMating {
  bool MatePresent = false;
  int ScanMonthCode = 0;
  bool Scanned = false;
  float PregPctActual = -1;
  float MateUserAmount = -1;
  bool MateUserBreedEffic = false;  // the mate module's user figure is a breeding efficiency
  bool TailPresent = false;
  int TailMonthCode = 0;
  int TailNumActual = -1;
  float BirthUserAmount = -1;
  bool BirthUserTailLoss = false;  // the birth module's user figure is a tailing loss
  bool WeanPresent = false;
  int WeanMonthCode = 0;
  int WeanNumFemale = 0;
  int WeanNumMale = 0;
  bool HasMobFemale = false;  // a destination mob for the weaned females
  bool HasMobMale = false;
  int WeanNumActual = -1;
  float WeanUserAmount = -1;
  bool WeanUserLoss = false;  // the wean module's user figure is a weaning loss
};

// What the plan quality checks read of a plan, and no more: its months, pasture growth and cover records,
// supplements, pastoral blocks, mobs with their periods, events and matings, and enterprises. Mobs are numbered in
// plan order (enterprises in list order, each enterprise's mobs in its order), display months from 0. Readers may run
// the plan's model on demand, so they are not const.
class TQAInput {
public:
  virtual ~TQAInput() = default;

  virtual std::string GetPlanName() = 0;
  // The farm records actual data month by month (a monitoring farm).
  virtual bool GetMonitoring() = 0;
  virtual int GetRunCount() = 0;  // months in the run range
  virtual int GetDisplayCount() = 0;
  virtual int GetDisplayCode(int AIndex) = 0;  // month code of a display month
  virtual bool GetDisplayFuture(int AIndex) = 0;  // the display month is after the current month
  virtual int GetCurrentCode() = 0;  // the current month code, 0 when none is set
  // Potential growth of the whole farm in a month, kg DM per grazed hectare per day.
  virtual float GetGrowth(int AMonthCode) = 0;
  // The plan's cover log holds a measurement dated in the month.
  virtual bool GetAnyCover(int AMonthCode) = 0;

  virtual int GetSuppCount() = 0;
  virtual bool GetSuppHasFeed(int ASupp) = 0;
  virtual TFeedClass GetSuppFeedClass(int ASupp) = 0;
  virtual std::string GetSuppCaption(int ASupp) = 0;  // the feed's caption
  virtual float GetSuppTotalBought(int ASupp) = 0;  // over the display range
  virtual float GetSuppPctOfDemand(int ASupp, int AMonthCode) = 0;  // % of the mobs' demand in the month

  virtual int GetBlockCount() = 0;  // pastoral blocks
  virtual std::string GetBlockName(int ABlock) = 0;
  // In some land period the block's crops take more than its area (by over 0.1 ha).
  virtual bool GetBlockCropAreaExceeded(int ABlock) = 0;

  virtual int GetMobCount() = 0;
  virtual std::string GetMobName(int AMob) = 0;
  virtual TSpecies GetMobSpecies(int AMob) = 0;  // its enterprise's species
  virtual TSexType GetMobSex(int AMob) = 0;
  virtual bool GetMobMixedAge(int AMob) = 0;
  virtual TOwnership GetMobOwnership(int AMob) = 0;
  virtual bool GetMobHasContract(int AMob) = 0;
  virtual float GetMobGrazingDollars(int AMob) = 0;  // grazing income or cost over the display range
  // The whole-mob period list holds periods in the month.
  virtual bool GetMobHasPeriods(int AMob, int AMonthCode) = 0;
  virtual float GetMobGain(int AMob, int AMonthCode) = 0;  // daily body-weight gain, kg per head per day
  virtual int GetEventCount(int AMob) = 0;  // the mob's display-range events
  virtual TQAEvent GetEvent(int AMob, int AEvent) = 0;
  virtual int GetMatingCount(int AMob) = 0;
  virtual TQAMating GetMating(int AMob, int AMating) = 0;

  virtual int GetEnterpriseCount() = 0;
  virtual std::string GetEnterpriseName(int AEnterprise) = 0;
  virtual TSpecies GetEnterpriseSpecies(int AEnterprise) = 0;
  virtual float GetEnterpriseRevenue(int AEnterprise) = 0;  // dollars over the display range
  // Standard dry matter eaten on the farm, shed feeding included, over the display range, kg DM.
  virtual float GetEnterpriseEaten(int AEnterprise) = 0;
};
