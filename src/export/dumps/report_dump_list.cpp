/*
 * Holds one object per report entry and uses them to expand report names in a column list or to
 * print the catalogue. Apply finds the entry by name and leaves the choice of columns to its
 * GetFields.
 */
#include "export/dumps/report_dump_list.h"

#include <stdexcept>

#include "common/comma_text.h"
#include "model/periods/data_node.h"

// The order of these lines is the order of the catalogue. Apply stops at the first entry with a
// matching name, so names must be unique.
TReportDumpList::TReportDumpList() {
  FReports.push_back(std::make_unique<report_dump::TReportCover>());
  FReports.push_back(std::make_unique<report_dump::TReportLandUse>());
  FReports.push_back(std::make_unique<report_dump::TReportIntake>());
  FReports.push_back(std::make_unique<report_dump::TReportSupplyDemand>());
  FReports.push_back(std::make_unique<report_dump::TReportGHG>());
}

TReportDumpList::~TReportDumpList() {
  while (!FReports.empty()) FReports.pop_back();
}

const report_dump::TReportDump& TReportDumpList::GetReport(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("TReportDumpList::GetReport");
  return *FReports[static_cast<size_t>(AIndex)];
}

// "intake.removed.me" splits at its first dot into the name "intake" and the qualifiers
// "removed.me"; without a dot the qualifiers are empty. An AIndex past the end does nothing.
void TReportDumpList::Apply(const std::string& AText, std::vector<std::string>& AList, size_t AIndex) const {
  if (AIndex >= AList.size()) return;
  const size_t dot = AText.find('.');
  const std::string name = node_text::Lower(AText.substr(0, dot));
  const std::string qualifiers = dot == std::string::npos ? std::string() : AText.substr(dot + 1);
  for (const auto& report : FReports) {
    if (report->GetName() != name) continue;
    std::vector<std::string> names;
    for (std::string& item : SplitCommaText(report->GetFields(qualifiers)))
      if (!item.empty()) names.push_back(std::move(item));
    // The new names go in where the old item stood, so later items shift: an item replaced by
    // seven names moves them six places on. A bad qualifier does not spare the item, as the "not
    // found" text replaces it.
    AList.erase(AList.begin() + static_cast<std::ptrdiff_t>(AIndex));
    AList.insert(AList.begin() + static_cast<std::ptrdiff_t>(AIndex), names.begin(), names.end());
    return;
  }
}

void TReportDumpList::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                                     bool ACompact) const {
  for (const auto& report : FReports) report->ListAllColumns(AFile, APrefix, AFilter, ACompact);
}
