#pragma once

#include <string>

#include "reports/stock/custom/custom_report_farm_fields.h"
#include "reports/stock/custom/custom_report_mob_fields.h"

// The user's choice for the custom report: its title and the farm and mob values chosen. A new template is titled
// "Custom Report" with every field enabled and none selected.
class TCustomReportTemplate {
public:
  TCustomReportTemplate() = default;
  TCustomReportTemplate(const TCustomReportTemplate&) = delete;
  TCustomReportTemplate& operator=(const TCustomReportTemplate&) = delete;

  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& AValue) { FCaption = AValue; }
  TCustomReportFarmFields& GetFarms() { return FFarms; }
  const TCustomReportFarmFields& GetFarms() const { return FFarms; }
  TCustomReportMobFields& GetMobs() { return FMobs; }
  const TCustomReportMobFields& GetMobs() const { return FMobs; }

private:
  std::string FCaption = "Custom Report";
  TCustomReportFarmFields FFarms;
  TCustomReportMobFields FMobs;
};

// The one template of the program run, shared by every custom report page: made with its defaults when the program
// starts and freed when it ends. It is written to no file or setting, so every run starts afresh.
TCustomReportTemplate& CustomReportTemplate();
