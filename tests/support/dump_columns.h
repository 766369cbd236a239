#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "export/dumps/column_dump.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farm_defaults.h"
#include "platform/console/text_output.h"

// The column names of the period lists whose first component is one of AHeads, without the values derived on reading
// (daily, mean, per area, per head), except the per-grazed-hectare and per-head totals, which read the areas and
// counts of the lists; comma-separated, as the console's column list. Made on a farm of defaults added to the global
// set and closed again.
inline std::string TotalColumns(const std::vector<std::string>& AHeads) {
  TFarmData& farms = GetFarmData();
  TFarm& farm = farms.AddFarm();
  FillFarmDefaults(farm);
  TColumnDump dump;
  dump.SetOperand(&farm);
  TTextOutput output{TOutputTarget("unused.txt")};
  dump.WriteAvailableColumnList(output, "", false);
  farms.CloseCurrent();
  std::string names;
  std::istringstream lines(output.Text());
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string head = line.substr(0, line.find('.'));
    bool wanted = false;
    for (const std::string& h : AHeads) wanted = wanted || head == h;
    if (!wanted) continue;
    const std::string last = line.substr(line.rfind('.') + 1);
    const bool derived = last == "Daily" || last == "Mean" || last == "Total" ||
                         (last.rfind("Per", 0) == 0 && last != "PerGrazeHa" && last != "PerHead") ||
                         last.rfind("DailyPer", 0) == 0;
    if (derived) continue;
    names += (names.empty() ? "" : ",") + line;
  }
  return names;
}
