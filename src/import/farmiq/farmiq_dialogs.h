#pragma once

#include <string>

class TFarm;
class TImportMobList;

// The questions a FarmIQ import asks its user, behind one seam so that a whole import runs without widgets.
class TFarmIQDialogs {
public:
  struct TSummary {
    bool OK = false;    // keep the import and record it as the farm's last
    bool Undo = false;  // undo the farm back to the import's start
  };

  virtual ~TFarmIQDialogs() = default;
  // The import's date range, between AEarliest and ALatest, proposed in AStart and AEnd; false for Cancel.
  virtual bool AskDateRange(const std::string& ACaption, double AEarliest, double ALatest, double& AStart,
                            double& AEnd) = 0;
  // New groups of the age to match to the farm's mobs; false when the user does not confirm. AAnyChanges is set when
  // the user matched any.
  virtual bool MatchMobs(TFarm& AFarm, bool AStandAlone, int AAge, TImportMobList& AList, bool& AAnyChanges) = 0;
  // The run's summary: its sentence, its diagnostic line and whether anything is incoming.
  virtual TSummary Summary(bool AAnyChanges, const std::string& AText1, const std::string& AText2, bool AAny) = 0;
};

// Without a window there is no one to ask: every question is declined.
class TConsoleFarmIQDialogs : public TFarmIQDialogs {
public:
  bool AskDateRange(const std::string&, double, double, double&, double&) override { return false; }
  bool MatchMobs(TFarm&, bool, int, TImportMobList&, bool&) override { return false; }
  TSummary Summary(bool, const std::string&, const std::string&, bool) override { return {false, true}; }
};

// The program's dialogs: the console ones unless others are installed. SetFarmIQDialogs(nullptr) restores them.
TFarmIQDialogs& GetFarmIQDialogs();
void SetFarmIQDialogs(TFarmIQDialogs* ADialogs);
