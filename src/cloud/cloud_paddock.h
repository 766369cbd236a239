#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TCloudConnect;
class TCloudPaddockList;
class TFarm;
class TPaddock;
class TPlan;

// One paddock an outside provider lists for a cloud farm, relayed by the cloud service, with its match to a pastoral
// block (TvxBlock, its index among the plan's pastoral blocks) and a paddock of that block (TvxPaddock, -1 none).
class TCloudPaddock {
public:
  explicit TCloudPaddock(TCloudPaddockList& AParent) : FParent(AParent) {}

  float Area = 0;  // ha
  int32_t ID = 0;
  std::string Name;
  int32_t BlockID = 0;
  int32_t BlockType = 0;
  std::string BlockName;
  int32_t BlockArea = 0;
  std::string ProviderID;
  std::string ProviderName;

  TCloudPaddockList& Parent() const { return FParent; }
  // A listed area: above 2000 square metres, else hectares.
  void SetArea1(double AValue) { Area = static_cast<float>(AValue > 2000 ? AValue / 10000 : AValue); }
  int TvxBlock() const { return FTvxBlock; }
  // Sets the block and clears the paddock.
  void SetTvxBlock(int AValue) {
    FTvxBlock = AValue;
    FTvxPaddock = -1;
  }
  int TvxPaddock() const { return FTvxPaddock; }
  void SetTvxPaddock(int AValue) { FTvxPaddock = AValue; }
  bool Matched() const { return FTvxBlock >= 0 && FTvxPaddock >= 0; }
  // The colour a list shows for it, as 0xRRGGBB: light green matched, yellow otherwise.
  uint32_t TvxPaddockColor() const { return Matched() ? 0xC0DCC0 : 0xFFFF00; }

  // Some paddock of the list (this one too) holds that match.
  bool IsTaken(int ABlock, int APaddock) const;
  // Matches within pastoral block ABlock of the plan: the exact name, then without "Paddock" and "Pdk" (any case),
  // then by the name's digits; a farm paddock another listed paddock holds is passed over.
  bool MatchInBlock(const TPlan& APlan, int ABlock);
  // The block of the listed block name (the last of that trimmed name), else each block in turn.
  bool FindDefaultMatch(const TPlan& APlan);
  // The farm paddock takes the area, the trimmed name and the service's id as its "DL" identifier.
  void Apply(TPaddock& APaddock) const;

private:
  TCloudPaddockList& FParent;
  int FTvxBlock = 0;
  int FTvxPaddock = -1;
};

// The paddocks the cloud service relays for one cloud farm ("paddocks/paddocks/<farm>/<since, UTC>"), not stored.
// Nothing asks for them in training or with the setting "dlcovers" off.
class TCloudPaddockList {
public:
  explicit TCloudPaddockList(TCloudConnect& AConnect) : FConnect(AConnect) {}

  int32_t FarmID = 0;
  int Added = 0;

  TCloudConnect& Connect() const { return FConnect; }
  TCloudPaddock& Add();
  TCloudPaddock& GetPaddock(int AIndex) const { return *FList.at(static_cast<std::size_t>(AIndex)); }
  int Count() const { return static_cast<int>(FList.size()); }
  void Clear() { FList.clear(); }
  bool AllMatched() const;
  std::string LongestName() const;
  float TotalArea() const;
  // The distinct provider names in first-seen order, as comma text.
  std::string Provider() const;

  // GET the list since the farm's PaddocksUpdated; a failure shows the error dialog and keeps the list.
  bool LoadFromServer(TFarm& AFarm);
  // Replaces the list by a reply's paddocks; a reply that breaks part way keeps those read before.
  void ReadPaddocks(const std::string& AReply);
  // No paddock list is written into a farm as a whole.
  bool ApplyToFarm() { return false; }
  void InitMatching() {}

private:
  TCloudConnect& FConnect;
  std::vector<std::unique_ptr<TCloudPaddock>> FList;
};

// The relayed lists' helpers: the distinct non-empty provider names in first-seen order as comma text; a reply's
// whole number (0 when it is none).
std::string RelayProviderText(const std::vector<std::string>& ANames);
int32_t RelayInt(const char* AText);
// Walks a relayed list's reply (each element under the root is a record, each element under a record a field):
// ARecord starts each record, AField gets each field's name and text, null where the field is nil or empty. A reply
// that is empty or not XML gives no record.
void ReadRelayRecords(const std::string& AReply, const std::function<void()>& ARecord,
                      const std::function<void(const std::string& AName, const char* AText)>& AField);
