#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "import/farmiq/import_counts.h"

class TCloudConnect;
class TFarm;
class TFarmIQJSON;
class TImportEvent;
class TImportMobList;
class TMob;
class TMobEvent;
class TPlan;
class TImportEventList;
class TImportMobs;

// One FarmIQ import, sent through the cloud connection, which relays it to FarmIQ: the token request for the farm's
// account, the download of a date range's transactions, group head counts, pasture covers and deleted transactions,
// and the staging of what was read as incoming groups (adult and offspring) with their transactions, covers and
// deleted transaction ids. A reply can also be read from a local file. The last eleven replies are archived.
//
// A reply that is not JSON, whose keys hold another kind of value than the import reads, or whose transaction dates
// do not read, ends the read with Error "Error reading the FarmIQ data." and stages nothing.
class TImportData {
public:
  explicit TImportData(TCloudConnect& AConnect);
  ~TImportData();
  TImportData(const TImportData&) = delete;
  TImportData& operator=(const TImportData&) = delete;

  TImportMobs& GetImportMobs() const { return *FImportMobs; }
  TImportEventList& GetCovers() const { return *FCovers; }
  TImportEventList& GetDeletedEvents() const { return *FDeletedEvents; }
  TImportCounts& GetNum() { return FNum; }
  const std::string& GetSerialNumber() const { return FSerialNumber; }
  const std::string& GetError() const { return FError; }
  int32_t GetLastResponseCode() const { return FLastResponseCode; }
  // Whether a failed token request shows the cloud error dialog (which takes the session offline).
  void SetDiagnostic(bool AValue) { FDiagnostic = AValue; }

  // One whole import into AFarm: an undo-log entry and a snapshot; the date range (unless testing); without a file
  // the token and data requests for the current user's account, else the file; the reply staged; then (unless
  // testing, which ends on the reply's status) the activity counted for a cloud model, the plan prepared, the groups
  // merged and the new ones matched (adults, then offspring; no confirmation undoes the farm to the start), the
  // transactions and covers applied and counted, and the summary, whose Undo undoes the farm to the start and whose
  // OK records the last import (its serial unless empty or "0", now, FarmIQ). True when the summary was accepted or,
  // testing, the service answered with success. AAuto (an import after a cloud open) changes nothing.
  bool Execute(TFarm& AFarm, bool ATest, bool AAuto, const std::string& AFileName);
  // The date range the dialog proposes, and what it stores on OK; false for Cancel.
  bool AskDateRange(TFarm& AFarm);

  // The token request's body: one element, no declaration, no line break, the values escaped.
  static std::string TokenBody(const std::string& AUserName, const std::string& APassword,
                               const std::string& AFarmRef, const std::string& ASerial);
  // "farmiq/farm/<id>" and its token path.
  static std::string FarmPath(int32_t ACloudFarmID);
  // The data request's path: the farm's path with "?startDate=yyyy-mm-dd&endDate=yyyy-mm-dd".
  static std::string TransactionsPath(int32_t ACloudFarmID, double AStart, double AEnd);
  // The error text of a reply's status code; empty for 1 (success).
  static std::string StatusText(int32_t ACode);

  // Sends the token request (PUT, XML); false in training mode, offline or on failure.
  bool RequestToken(int32_t ACloudFarmID, const std::string& AUserName, const std::string& APassword,
                    const std::string& AFarmRef, const std::string& ASerial);
  // Downloads the date range's reply into AReply; a failure shows the import error dialog and is logged.
  bool GetTransactions(int32_t ACloudFarmID, double AStart, double AEnd, bool ATest, std::string& AReply);
  // Stages a reply (the relay's outer object), or with AFileName the whole content of that file (inner JSON).
  bool ReadReply(const std::string& AReply, const std::string& AFileName, bool ATest);
  // Keeps AText and a line break as "JSON00.txt" in the archive folder, moving the older ones up to "JSON10.txt"
  // and dropping the oldest; the folder is made when missing.
  void ArchiveReply(const std::string& AText) const;
  // The "Import" folder of the local application folder unless another is set.
  std::string GetArchiveFolder() const;
  void SetArchiveFolder(std::string AFolder) { FArchiveFolder = std::move(AFolder); }

  // The steps that carry what was staged into the farm's plan, before the transactions become stock events.
  // Every status the last import left (new, updated, reinstated) goes back to normal; in the mobs linked to groups,
  // the null events go, events marked deleted are made null, and the program's own events that the service now
  // records (in the farm's import date range, before today, deletable and of a kind FarmIQ updates) are superseded:
  // made null, with TempDate now.
  void PrepareEvents(TFarm& AFarm);
  // Every adult group linked to a mob of the plan: balance 0.
  void ClearBalances(TPlan& APlan);
  // A transaction of an incoming group that no mob linked to the same group has, in the mobs not linked to it, is
  // marked deleted and made null (it moved to another group); each id that marked any counts one deleted event.
  void DeleteMovedEvents(TPlan& APlan, TImportMobList& AIncoming, int AAge);
  // Each incoming group of the age that a mob's linked group is the same as (from the linked group's side) gives
  // that group its balance and a copy of its transactions, and leaves the incoming list; the groups left.
  int MergeMatchedGroups(TPlan& APlan, int AAge);
  // Every event carrying a transaction id the service deleted is marked deleted and made null, in every mob; each
  // id that marked any counts one deleted event.
  void DeleteRemovedTransactions(TPlan& APlan);
  // Every linked adult group the same as a group still incoming takes its group name and id.
  void UpdateGroupNames(TPlan& APlan);
  // Every transaction staged on a mob's linked groups (adults, then offspring) becomes or updates its stock event
  // (ApplyEvent); the staged transactions are then emptied and the apparent matings' births no longer count as
  // FarmIQ's untouched. True when any was applied.
  bool ApplyAllEvents(TFarm& AFarm);
  // The stock event of one staged transaction in AMob, found by source and id or made: sales (a negative line a
  // transfer in), deaths, purchases of 1 or more, found and lost animals, births (number and weight set, the group
  // named in the comment), returns from grazing as transfers in, and the outgoing line of a change of attributes
  // whose incoming line is linked to another mob as a transfer out named after that mob, animals sent grazing as a
  // transfer out to the mob's grazed-off copy at that farm, and a return from a farm where the mob has a copy as
  // that copy's transfer out back to the mob; a line made while grazed off (other than a return) goes to the mob's
  // grazed-off copy at its farm (none for a mob grazed on). Other kinds and lines dated outside the run make none.
  // AGroup names a birth's group.
  void ApplyEvent(TFarm& AFarm, TImportEvent& AEvent, TMob& AMob, const class TImportMob* AGroup);
  // AMob's grazed-off copy at the farm (a mob of its enterprise grazed off there with AMob as its source); none for
  // an empty farm.
  static TMob* FindGrazedOffMob(TMob& AMob, const std::string& AGrazeFarm);
  // That copy, made when missing: a copy of AMob grazed off at the farm with AMob as its source, without
  // transactions, opening stock, actual mating numbers, linked groups or names, named from the run's first month
  // after the farm (its trailing blanks and digits dropped) and the first number that is not yet a mob's name in the
  // enterprise ("Smith Farm 1"). None for a mob grazed on from elsewhere.
  static TMob* FindOrCreateGrazedOffMob(TMob& AMob, const std::string& AGrazeFarm);
  // The mob of the first adult linked group (mobs of APlan in order) with a change-of-attributes line of the
  // transaction and ANumber head; that line is used up (its quantity set to 0). None when there is no such line.
  TMob* FindChangePartner(TPlan& APlan, const std::string& ATransactionID, int32_t ANumber);
  // Adds the line's head and head-weighted mean weight to an acquisition or disposal; an event at its first line of
  // this run (status normal or reinstated) starts from 0. Head counts are held within 32 bits.
  static void AddToAcquisition(TMobEvent& AStockEvent, TImportEvent& AEvent);
  static void AddToDisposal(TMobEvent& AStockEvent, TImportEvent& AEvent);
  // The incoming covers within the plan's run: a cover sets the mass of the plan's cover point of that day (made
  // when missing; its occasion from FarmIQ), counted added or updated; a cover of 0 deletes that day's FarmIQ
  // points, counted deleted when there was one.
  void ApplyPastureCovers(TFarm& AFarm);
  // The events of every mob counted by status: new as added, updated, superseded and deleted.
  void CountStatuses(TPlan& APlan);

private:
  // The inner object's groups, balances, covers and deleted transactions; false for a reply of the wrong shape.
  bool StageInner(const TFarmIQJSON& AInner);
  // ApplyEvent once the mob that holds the line is known.
  void ApplyEventTo(TFarm& AFarm, TImportEvent& AEvent, TMob& AMob, const TImportMob* AGroup);

  TCloudConnect& FConnect;
  std::unique_ptr<TImportMobs> FImportMobs;
  std::unique_ptr<TImportEventList> FCovers;
  std::unique_ptr<TImportEventList> FDeletedEvents;
  TImportCounts FNum;
  std::string FSerialNumber;
  std::string FError;
  int32_t FLastResponseCode = 0;
  bool FDiagnostic = false;
  std::string FArchiveFolder;
};
