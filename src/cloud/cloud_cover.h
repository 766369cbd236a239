#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCloudConnect;
class TFarm;

// One pasture observation an outside provider holds for a paddock, relayed by the cloud service. Date and Updated
// are date-times as the reply writes them.
class TCloudCover {
public:
  int32_t ID = 0;
  int32_t SessionID = 0;
  int32_t PaddockID = 0;
  std::string Category;
  double Date = 0;
  std::string Key;
  std::string Value;
  std::string TheLabel;
  double Updated = 0;
  std::string ProviderID;
  std::string ProviderName;

  std::string PaddockIDAsString() const { return std::to_string(PaddockID); }
  int DateInt() const { return static_cast<int>(Date); }
  // Value without its blanks is digits and points only and reads as a number ("1 500" is, "12.5 kg", "1.2.3" and
  // "." are not).
  bool IsNumeric() const;
  // That number, else 0.
  double AsFloat() const;
};

// The observations the cloud service relays for one cloud farm over its run range, not stored; written into the
// farm as measured cover points of the paddocks whose "DL" identifier they name. Nothing is asked or written in
// training or with the setting "dlcovers" off.
class TCloudCoverList {
public:
  explicit TCloudCoverList(TCloudConnect& AConnect) : FConnect(AConnect) {}

  int32_t FarmID = 0;
  double LastUpdated = 0;
  double StartDate = 0;
  double EndDate = 0;
  int Added = 0;

  TCloudConnect& Connect() const { return FConnect; }
  TCloudCover& Add();
  TCloudCover& GetCover(int AIndex) const { return *FList.at(static_cast<std::size_t>(AIndex)); }
  int Count() const { return static_cast<int>(FList.size()); }
  void Clear() { FList.clear(); }
  std::string Provider() const;
  int UniqueDateCount() const;

  // GET "paddocks/observations/<farm>/<covers updated, UTC>/<run start>/<day after the run>"; a failure shows the
  // error dialog and keeps the list.
  bool LoadFromServer(TFarm& AFarm);
  void ReadCovers(const std::string& AReply);
  // Keeps one observation per paddock and day: the latest updated, the first of equal times.
  void KeepLatest();
  void PurgeEmpties();
  // Writes each positive value to its paddock's cover point of the day the observation stands for (before noon the
  // day before), method "Vuru Vevivi" with the providers as the source; marks the plan's imported covers, stamps the
  // farm's CoversUpdated and empties the list.
  void ApplyToFarm(TFarm& AFarm);

private:
  TCloudConnect& FConnect;
  std::vector<std::unique_ptr<TCloudCover>> FList;
};
