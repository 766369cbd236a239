/*
 * Picks the object a card's report opens for, taking enterprises in list order so that the first
 * fit wins.
 */
#include "reports/finance/zelk/zelk_report_target.h"

#include "analysis/zk_report.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"

TUndoObject* ZelkReportTarget(const TZkReport& AReport, TPlan& APlan) {
  if (AReport.WholeFarm) return APlan.GetOwnerFarm();
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise* enterprise = enterprises.GetEnterprise(i);
    // The null test stands first because the species is read through the pointer; breeding matters
    // only for reproduction reports.
    if (!enterprise || enterprise->GetSpecies() != AReport.GetSpecies()) continue;
    if (AReport.IsRepro && !enterprise->GetIsBreeding()) continue;
    return enterprise;
  }
  return nullptr;
}
