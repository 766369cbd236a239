#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analysis/qa/qa_input.h"

// The quality checks' input from tables the test fills: display months (codes, future flags, growth and covers by
// code), supplements, blocks, mobs with gains and periods by month code, events and matings, and enterprises. A month
// without a growth entry grows 10 kg DM/ha/day; a mob has periods in the months it has gains for.
class TFakeQAInput : public TQAInput {
public:
  struct TSuppRow {
    std::string Caption;
    TFeedClass FeedClass = fcConserved;
    bool HasFeed = true;
    float TotalBought = 0;
    std::map<int, float> PctOfDemand;  // by month code
  };
  struct TBlockRow {
    std::string Name;
    bool CropAreaExceeded = false;
  };
  struct TMobRow {
    std::string Name;
    TSpecies Species = spSheep;
    TSexType Sex = sxEwe;
    bool MixedAge = false;
    TOwnership Ownership = osNormal;
    bool HasContract = false;
    float GrazingDollars = 0;
    std::map<int, float> Gains;  // by month code; the mob has periods in these months only
    std::vector<TQAEvent> Events;
    std::vector<TQAMating> Matings;
  };
  struct TEnterpriseRow {
    std::string Name;
    TSpecies Species = spSheep;
    float Revenue = 0;  // $
    float Eaten = 0;    // kg DM
  };

  // Display months from AStartCode for ACount months; the months after ACurrentCode (0 none: all) are future.
  void SetDisplay(int AStartCode, int ACount, int ACurrentCode = 0) {
    Codes.clear();
    for (int code = AStartCode; static_cast<int>(Codes.size()) < ACount;
         code = code % 100 == 12 ? code + 89 : code + 1)
      Codes.push_back(code);
    CurrentCode = ACurrentCode;
  }
  // The display month codes, in order.
  std::vector<int> DisplayCodes() const { return Codes; }
  // The reference lasts until the next mob is added.
  TMobRow& AddMob(std::string AName, TSpecies ASpecies = spSheep) {
    TMobRow& mob = Mobs.emplace_back();
    mob.Name = std::move(AName);
    mob.Species = ASpecies;
    return mob;
  }

  std::string PlanName = "Plan";
  bool Monitoring = false;
  int RunCount = 24;
  std::vector<int> Codes;
  int CurrentCode = 0;
  std::map<int, float> Growth;  // kg DM/ha/day by month code
  std::set<int> Covers;         // month codes with a cover measurement
  std::vector<TSuppRow> Supps;
  std::vector<TBlockRow> Blocks;
  std::vector<TMobRow> Mobs;
  std::vector<TEnterpriseRow> Enterprises;

  std::string GetPlanName() override { return PlanName; }
  bool GetMonitoring() override { return Monitoring; }
  int GetRunCount() override { return RunCount; }
  int GetDisplayCount() override { return static_cast<int>(Codes.size()); }
  int GetDisplayCode(int AIndex) override { return Codes.at(static_cast<size_t>(AIndex)); }
  // As the calendar answers: without a current month every month is after it.
  bool GetDisplayFuture(int AIndex) override { return GetDisplayCode(AIndex) > CurrentCode; }
  int GetCurrentCode() override { return CurrentCode; }
  float GetGrowth(int AMonthCode) override {
    const auto found = Growth.find(AMonthCode);
    return found == Growth.end() ? 10.0f : found->second;
  }
  bool GetAnyCover(int AMonthCode) override { return Covers.count(AMonthCode) > 0; }

  int GetSuppCount() override { return static_cast<int>(Supps.size()); }
  bool GetSuppHasFeed(int ASupp) override { return Supp(ASupp).HasFeed; }
  TFeedClass GetSuppFeedClass(int ASupp) override { return Supp(ASupp).FeedClass; }
  std::string GetSuppCaption(int ASupp) override { return Supp(ASupp).Caption; }
  float GetSuppTotalBought(int ASupp) override { return Supp(ASupp).TotalBought; }
  float GetSuppPctOfDemand(int ASupp, int AMonthCode) override {
    const auto& pct = Supp(ASupp).PctOfDemand;
    const auto found = pct.find(AMonthCode);
    return found == pct.end() ? 0.0f : found->second;
  }

  int GetBlockCount() override { return static_cast<int>(Blocks.size()); }
  std::string GetBlockName(int ABlock) override { return Blocks.at(static_cast<size_t>(ABlock)).Name; }
  bool GetBlockCropAreaExceeded(int ABlock) override { return Blocks.at(static_cast<size_t>(ABlock)).CropAreaExceeded; }

  int GetMobCount() override { return static_cast<int>(Mobs.size()); }
  std::string GetMobName(int AMob) override { return Mob(AMob).Name; }
  TSpecies GetMobSpecies(int AMob) override { return Mob(AMob).Species; }
  TSexType GetMobSex(int AMob) override { return Mob(AMob).Sex; }
  bool GetMobMixedAge(int AMob) override { return Mob(AMob).MixedAge; }
  TOwnership GetMobOwnership(int AMob) override { return Mob(AMob).Ownership; }
  bool GetMobHasContract(int AMob) override { return Mob(AMob).HasContract; }
  float GetMobGrazingDollars(int AMob) override { return Mob(AMob).GrazingDollars; }
  bool GetMobHasPeriods(int AMob, int AMonthCode) override { return Mob(AMob).Gains.count(AMonthCode) > 0; }
  float GetMobGain(int AMob, int AMonthCode) override {
    const auto& gains = Mob(AMob).Gains;
    const auto found = gains.find(AMonthCode);
    return found == gains.end() ? 0.0f : found->second;
  }
  int GetEventCount(int AMob) override { return static_cast<int>(Mob(AMob).Events.size()); }
  TQAEvent GetEvent(int AMob, int AEvent) override { return Mob(AMob).Events.at(static_cast<size_t>(AEvent)); }
  int GetMatingCount(int AMob) override { return static_cast<int>(Mob(AMob).Matings.size()); }
  TQAMating GetMating(int AMob, int AMating) override { return Mob(AMob).Matings.at(static_cast<size_t>(AMating)); }

  int GetEnterpriseCount() override { return static_cast<int>(Enterprises.size()); }
  std::string GetEnterpriseName(int AEnterprise) override { return Enterprise(AEnterprise).Name; }
  TSpecies GetEnterpriseSpecies(int AEnterprise) override { return Enterprise(AEnterprise).Species; }
  float GetEnterpriseRevenue(int AEnterprise) override { return Enterprise(AEnterprise).Revenue; }
  float GetEnterpriseEaten(int AEnterprise) override { return Enterprise(AEnterprise).Eaten; }

private:
  TSuppRow& Supp(int AIndex) { return Supps.at(static_cast<size_t>(AIndex)); }
  TMobRow& Mob(int AIndex) { return Mobs.at(static_cast<size_t>(AIndex)); }
  TEnterpriseRow& Enterprise(int AIndex) { return Enterprises.at(static_cast<size_t>(AIndex)); }
};
