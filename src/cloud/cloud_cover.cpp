/*
 * Holds the pasture observations fetched for one cloud farm and turns them into measured cover
 * points. LoadFromServer asks for a date range and hands a good reply to ReadCovers, which
 * rebuilds the list. ApplyToFarm then thins the list with KeepLatest, writes the usable values
 * into paddocks and empties it, so a second call without a new load writes nothing. The update
 * stamp ApplyToFarm sets on the farm is the starting point LoadFromServer sends next time.
 */
#include "cloud/cloud_cover.h"

#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "cloud/cloud_call.h"
#include "cloud/cloud_connect.h"
#include "model/links/cloud_info.h"
#include "cloud/cloud_paddock.h"
#include "common/app/tovrel_persist.h"
#include "common/number_format.h"
#include "common/persist/date_zone.h"
#include "common/persist/suspend_guard.h"
#include "common/persist/undo_date13.h"
#include "common/text/date_time_format.h"
#include "common/text/xml_date_time.h"
#include "model/links/import_flags.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/pastoral_block_list.h"

namespace {

// Blanks are removed inside the text as well as at its ends, so "1 500" becomes "1500". Only the
// space character counts; a tab stays and makes IsNumeric answer false.
std::string CoverValueText(const std::string& AValue) {
  std::string text;
  for (const char c : AValue)
    if (c != ' ') text += c;
  return text;
}

// A date that cannot be parsed becomes 0 instead of ending the reading of the whole reply.
// ApplyToFarm later skips such a record, because 0 gives a day below 1.
double CoverDate(const char* AText) {
  try {
    return XMLToDateTime(AText);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

bool TCloudCover::IsNumeric() const {
  const std::string text = CoverValueText(Value);
  if (text.empty()) return false;
  // This check comes before the parse so that signs and exponents are refused whatever
  // TryParseNumber accepts: "-5" and "1e3" are not numeric here. Points pass, and a text such as
  // "1.2.3" is left for the parse to refuse.
  for (const char c : text)
    if ((c < '0' || c > '9') && c != '.') return false;
  double value = 0;
  return TryParseNumber(text, value);
}

// The 0 for unreadable text doubles as "no value": PurgeEmpties and ApplyToFarm both drop anything
// not above 0.
double TCloudCover::AsFloat() const {
  double value = 0;
  return IsNumeric() && TryParseNumber(CoverValueText(Value), value) ? value : 0;
}

// Each record lives in its own allocation, so the returned reference stays valid while the list
// grows, until the record is removed.
TCloudCover& TCloudCoverList::Add() {
  FList.push_back(std::make_unique<TCloudCover>());
  return *FList.back();
}

std::string TCloudCoverList::Provider() const {
  std::vector<std::string> names;
  names.reserve(FList.size());
  for (const auto& cover : FList) names.push_back(cover->ProviderName);
  return RelayProviderText(names);
}

// Days are counted across all paddocks together, so two paddocks observed on one day count once.
// Records without a date share day 0 and add one day between them.
int TCloudCoverList::UniqueDateCount() const {
  std::unordered_set<int> days;
  for (const auto& cover : FList) days.insert(cover->DateInt());
  return static_cast<int>(days.size());
}

// Replaces the list. The first callback adds a record and points cover at it; the second fills
// that record field by field. The pointer is null until a record has been opened, so a field must
// not arrive before its record. Names that match no branch are ignored.
void TCloudCoverList::ReadCovers(const std::string& AReply) {
  Clear();
  TCloudCover* cover = nullptr;
  ReadRelayRecords(
      AReply, [&] { cover = &Add(); },
      [&](const std::string& name, const char* text) {
        // A null text marks a field without content. Numbers and dates then become 0, while Key,
        // Value and Label become "?", which IsNumeric refuses, so such a value is never applied.
        const bool has = text != nullptr;
        if (name == "ID") cover->ID = has ? RelayInt(text) : 0;
        else if (name == "SessionID") cover->SessionID = has ? RelayInt(text) : 0;
        else if (name == "PaddockID") cover->PaddockID = has ? RelayInt(text) : 0;
        else if (name == "Category") cover->Category = has ? text : "";
        else if (name == "Date") cover->Date = has ? CoverDate(text) : 0;
        else if (name == "Key") cover->Key = has ? text : "?";
        else if (name == "Value") cover->Value = has ? text : "?";
        else if (name == "Label") cover->TheLabel = has ? text : "?";
        else if (name == "LastUpdatedAt") cover->Updated = has ? CoverDate(text) : 0;
        else if (name == "ProviderID") cover->ProviderID = has ? text : "";
        else if (name == "ProviderName") cover->ProviderName = has ? text : "";
      });
}

bool TCloudCoverList::LoadFromServer(TFarm& AFarm) {
  if (FConnect.GetTraining() || !GetPersist().GetAsBool("dlcovers")) return false;
  // The time of the last applied update, in UTC, goes into the request; ApplyToFarm moves it
  // forward.
  const double since = AFarm.GetCloud().GetCoversUpdated().UTC().GetValue();
  const TMonthRange& run = AFarm.GetCalendar().GetRun();
  const double first = run.GetStartDate();
  // The end is the start of the day after the run, whatever time of day the run's end carries:
  // both 45291 and 45291.75 give 45292.
  const double after = std::floor(run.GetEndDate()) + 1;
  std::string reply;
  const bool ok = CloudCall(
      FConnect, "text/xml",
      [&] {
        FConnect.Authenticate();
        FConnect.URL = "paddocks/observations/" + std::to_string(FarmID) + "/" +
                       FormatDateTime("yyyymmddhhnnss", since) + "/" + FormatDateTime("yyyymmddhhnnss", first) + "/" +
                       FormatDateTime("yyyymmddhhnnss", after);
        return FConnect.Get1(reply) && FConnect.OK();
      },
      "text/xml");
  // The reply is read only after success because ReadCovers clears the list first; a failed call
  // therefore leaves the earlier observations in place.
  if (ok) ReadCovers(reply);
  return ok;
}

void TCloudCoverList::KeepLatest() {
  struct TDayKey {
    int32_t Paddock;
    int Day;
    bool operator==(const TDayKey&) const = default;
  };
  // The paddock fills the upper 32 bits and the day the lower 32. The day passes through uint32_t
  // so that a negative one cannot spread its sign bits over the paddock half.
  struct TDayHash {
    std::size_t operator()(const TDayKey& A) const {
      return std::hash<int64_t>()((static_cast<int64_t>(A.Paddock) << 32) ^ static_cast<uint32_t>(A.Day));
    }
  };
  std::unordered_map<TDayKey, std::size_t, TDayHash> kept;
  kept.reserve(FList.size());
  std::vector<bool> keep(FList.size(), false);
  // kept maps each paddock and day to the index of the current winner. The comparison is strict,
  // so equal times keep the earlier entry: update times 5, 7, 7 leave the second record.
  for (std::size_t i = 0; i < FList.size(); ++i) {
    const TCloudCover& cover = *FList[i];
    const auto [it, added] = kept.try_emplace(TDayKey{cover.PaddockID, cover.DateInt()}, i);
    if (added) {
      keep[i] = true;
    } else if (cover.Updated > FList[it->second]->Updated) {
      keep[it->second] = false;
      keep[i] = true;
      it->second = i;
    }
  }
  // Survivors move down in their original order. out never passes i, so no record still to be
  // visited is overwritten, and the resize then drops the emptied tail.
  std::size_t out = 0;
  for (std::size_t i = 0; i < FList.size(); ++i)
    if (keep[i]) FList[out++] = std::move(FList[i]);
  FList.resize(out);
}

void TCloudCoverList::PurgeEmpties() {
  std::erase_if(FList, [](const std::unique_ptr<TCloudCover>& ACover) { return ACover->AsFloat() <= 0; });
}

void TCloudCoverList::ApplyToFarm(TFarm& AFarm) {
  // Returning before the stamp is set matters: with nothing to apply, the next request still
  // starts from the old update time.
  if (!GetPersist().GetAsBool("dlcovers") || FList.empty()) return;
  Added = 0;
  KeepLatest();
  AFarm.GetCloud().GetCoversUpdated().SetToNow();
  TPlan& plan = *AFarm.GetPlan();
  const TPastoralBlockList& blocks = plan.GetPastoralBlocks();
  // Taken after KeepLatest, so only providers of surviving records are named, and every point of
  // the batch gets this same text. Double quotes are stripped from it.
  std::string source = Provider();
  std::erase(source, '"');
  // The paddock of each identifier, looked up once: applying covers changes no identifier. Each paddock written holds
  // its change notices until the batch is written, then passes one on.
  std::unordered_map<int32_t, TPaddock*> paddocks;
  std::vector<std::unique_ptr<TSuspendGuard>> quiet;
  for (const auto& cover : FList) {
    const double value = cover->AsFloat();
    // The mass is stored as a float, so a value that is finite as a double but too large for a
    // float is skipped too.
    if (value <= 0 || !std::isfinite(static_cast<float>(value))) continue;
    auto found = paddocks.find(cover->PaddockID);
    if (found == paddocks.end()) {
      // A failed lookup is stored as null as well, so an unknown identifier is searched for only
      // once per batch.
      found = paddocks.emplace(cover->PaddockID, blocks.PaddockByID("DL", cover->PaddockIDAsString())).first;
      if (found->second) quiet.push_back(std::make_unique<TSuspendGuard>(found->second));
    }
    TPaddock* paddock = found->second;
    if (!paddock) continue;
    // Subtracting half a day before rounding down moves the day boundary to noon: 45000.25 gives
    // 44999, while 45000.5 and 45000.75 give 45000.
    const int day = static_cast<int>(std::floor(cover->Date - 0.5));
    if (day < 1) continue;  // an observation without a date
    TCoverPoint* point = paddock->GetCovers().FindOrCreateOn(day);
    if (!point) continue;
    point->SetMass(static_cast<float>(value));
    TCoverEvent& event = point->GetEvent();
    event.SetMethod(cmDataLinker);
    event.SetSource(source);
    // Set inside the loop so that the plan is marked only when at least one point was really
    // written.
    plan.GetImportFlags().SetCovers(true);
    ++Added;
  }
  while (!quiet.empty()) quiet.pop_back();
  Clear();
}
