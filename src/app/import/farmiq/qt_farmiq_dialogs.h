#pragma once

#include "import/farmiq/farmiq_dialogs.h"

// The FarmIQ import's questions in the window: the date range, the mob matching and the summary (with its cancel
// question) as modal forms over the active window, each through the dialog runner.
class TQtFarmIQDialogs : public TFarmIQDialogs {
public:
  bool AskDateRange(const std::string& ACaption, double AEarliest, double ALatest, double& AStart,
                    double& AEnd) override;
  bool MatchMobs(TFarm& AFarm, bool AStandAlone, int AAge, TImportMobList& AList, bool& AAnyChanges) override;
  TSummary Summary(bool AAnyChanges, const std::string& AText1, const std::string& AText2, bool AAny) override;
};
