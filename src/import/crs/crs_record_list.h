#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "import/crs/crs_record.h"

class TCRSImport;
class TPlan;

// The records of one import, owned, in display order: the incoming transactions of a file, or the plan's other
// Cashmanager RURAL events. Holds the import range (day numbers, 0 until set) and the sort column and direction.
class TCRSRecordList {
public:
  explicit TCRSRecordList(TCRSImport* AOwner) : FOwner(AOwner) {}
  TCRSRecordList(const TCRSRecordList&) = delete;
  TCRSRecordList& operator=(const TCRSRecordList&) = delete;

  TCRSImport* GetOwner() const { return FOwner; }
  TPlan* GetPlan() const;

  int Count() const { return static_cast<int>(FRecords.size()); }
  bool Any() const { return !FRecords.empty(); }
  bool AnyValid() const;
  bool AnyDeletions() const;
  bool AllAssigned() const;
  bool OK() const { return AllAssigned(); }
  TCRSRecord* FindByID(const std::string& AID) const;
  TCRSRecord* GetRecord(int AIndex) const { return FRecords.at(static_cast<size_t>(AIndex)).get(); }

  int32_t NumAdded = 0;
  int32_t StartDate = 0;
  int32_t EndDate = 0;
  int GetSortField() const { return FSortField; }
  bool GetSortReverse() const { return FSortReverse; }
  // The same column again toggles the direction; another column sorts ascending. A stable sort: equal records keep
  // their order both ways. Raises TConvertError (leaving the order as it was) when a number column holds no number.
  void SetSortField(int AColumn);

  // Appends the records of a CSV export (line 0 a heading; lines of 8 items or more), decides their statuses against
  // the plan, completes the range and sorts by status, stock class and date. Raises TReadError when the file cannot
  // be read and TConvertError for a record date that is no date; records read before it stay.
  void LoadFromFile(const std::string& AFileName);
  // The same from the lines of a file (line 0 the heading).
  void LoadFromLines(const std::vector<std::string>& ALines);
  // Refills the list with the plan's imported events that the incoming list does not hold; those dated in the range
  // are made null and marked for deletion.
  void LoadExistingEvents();
  TCRSRecord* Add();
  void AddExisting(std::unique_ptr<TCRSRecord> ARecord);
  std::unique_ptr<TCRSRecord> Extract(int AIndex);
  void Clear() { FRecords.clear(); }

  // Every record's mob choices over the plan's mobs.
  void FillMobs();
  void UpdateMobs();
  // Applies every assigned record (sales and purchases; other types change nothing), moving the import's progress
  // from 60 towards 80.
  void ApplyToFarm();

  // "1-30 Jun 2020", "1 May - 30 Jun 2020", "1 May 2019 - 30 Jun 2020".
  std::string DateRangeAsString() const;
  // "added", "updated", "added\updated" or "retained".
  std::string AddedString() const;

private:
  void Sort();

  TCRSImport* FOwner;
  std::vector<std::unique_ptr<TCRSRecord>> FRecords;
  int FSortField = -1;
  bool FSortReverse = false;
};
