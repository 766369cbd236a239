/*
 * Builds a list of cover logs on demand and answers counts, maxima, area-weighted means and totals
 * for a day. The queries read the entries as they stand and never build, so EnsureBuilt has to run
 * first after a Touch. Logs without a positive mass stay out of the means and the day's area.
 */
#include "model/land/cover_log_list.h"

#include "model/land/cover_log.h"

void TCoverLogList::EnsureBuilt() {
  if (FIntact) return;
  // The old entries are still in the list when the handler runs, so a handler that only adds would
  // repeat them.
  if (FOnBuild) {
    FOnBuild(*this);
    // Set after the handler returns, so an exception from it leaves the list due for another
    // build.
    FIntact = true;
  } else {
    FLogs.clear();
  }
}

int TCoverLogList::GetNonEmptyCountOn(int ADay) const {
  int count = 0;
  for (const TCoverLog* log : FLogs)
    if (log->GetMassOn(ADay) > 0) ++count;
  return count;
}

bool TCoverLogList::GetEnoughOn(int ADay) const {
  // With 5 logs, 1 measured gives 4 >= 5, false; 2 give 8 >= 5, true.
  return FLogs.empty() || 4 * GetNonEmptyCountOn(ADay) >= GetCount();
}

bool TCoverLogList::GetAllPresentOn(int ADay) const {
  for (const TCoverLog* log : FLogs)
    if (log->GetMassOn(ADay) == 0) return false;
  return true;
}

float TCoverLogList::GetMaxCoverOn(int ADay) const {
  float most = 0;
  for (const TCoverLog* log : FLogs)
    if (const float mass = log->GetMassOn(ADay); mass > most) most = mass;
  return most;
}

float TCoverLogList::GetMeanOn(int ADay) const {
  float sum = 0, area = 0;
  for (const TCoverLog* log : FLogs) {
    const float mass = log->GetMassOn(ADay);
    if (mass <= 0) continue;
    const float a = log->GetAreaOn(ADay);
    // Masses of 2000 on 3 ha and 1000 on 1 ha give 7000 / 4 = 1750.
    sum += mass * a;
    area += a;
  }
  return area > 0 ? sum / area : 0;
}

float TCoverLogList::GetMeanHeightOn(int ADay) const {
  float sum = 0, area = 0;
  for (const TCoverLog* log : FLogs) {
    if (log->GetMassOn(ADay) <= 0) continue;
    const float a = log->GetAreaOn(ADay);
    sum += log->GetHeightOn(ADay) * a;
    area += a;
  }
  return area > 0 ? sum / area : 0;
}

float TCoverLogList::TotArea() const {
  float sum = 0;
  for (const TCoverLog* log : FLogs) sum += log->GetAreaTot();
  return sum;
}

float TCoverLogList::GetTotAreaOn(int ADay) const {
  float sum = 0;
  for (const TCoverLog* log : FLogs)
    if (log->GetMassOn(ADay) > 0) sum += log->GetAreaOn(ADay);
  return sum;
}

std::string TCoverLogList::LongestName() const {
  std::string longest;
  for (const TCoverLog* log : FLogs)
    if (const std::string name = log->GetName(); name.size() > longest.size()) longest = name;
  return longest;
}
