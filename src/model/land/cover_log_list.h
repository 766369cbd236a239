#pragma once

#include <functional>
#include <string>
#include <vector>

class TCoverLog;

// A list of cover logs that it does not own (the logs below a farm or block log), built on demand: EnsureBuilt runs
// the owner's OnBuild handler once after every Touch. Masses and areas are those of each log on a day; sums are kept
// in single precision. Not stored, not undoable.
class TCoverLogList {
public:
  using TBuildEvent = std::function<void(TCoverLogList& AList)>;

  virtual ~TCoverLogList() = default;

  void Add(TCoverLog* ALog) { FLogs.push_back(ALog); }
  void Clear() { FLogs.clear(); }
  int GetCount() const { return static_cast<int>(FLogs.size()); }
  bool GetAny() const { return !FLogs.empty(); }
  TCoverLog* GetLog(int AIndex) const { return FLogs.at(static_cast<size_t>(AIndex)); }
  void SetOnBuild(TBuildEvent AEvent) { FOnBuild = std::move(AEvent); }
  bool GetIntact() const { return FIntact; }
  void Touch() { FIntact = false; }
  // Without a handler the list is emptied and stays not intact.
  void EnsureBuilt();

  int GetNonEmptyCountOn(int ADay) const;
  // True for an empty list, else when at least a quarter of the logs hold a mass on ADay.
  bool GetEnoughOn(int ADay) const;
  bool GetAllPresentOn(int ADay) const;
  float GetMaxCoverOn(int ADay) const;
  // The area-weighted mean mass over the logs measured on ADay; 0 when their area is not positive.
  float GetMeanOn(int ADay) const;
  float GetMeanHeightOn(int ADay) const;
  float TotArea() const;
  float GetTotAreaOn(int ADay) const;
  std::string LongestName() const;

protected:
  std::vector<TCoverLog*>& Logs() { return FLogs; }

private:
  std::vector<TCoverLog*> FLogs;  // not owned
  TBuildEvent FOnBuild;
  bool FIntact = false;
};
