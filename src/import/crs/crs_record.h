#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TCRSRecordList;
class TMob;
class TMobEvent;

// What an import does with one Cashmanager RURAL transaction. Stored as its ordinal.
enum TCRSStatus : uint8_t {
  crsNew = 0,  // in the plan's run, no event of its identifier
  crsUpdate = 1,  // an event of its identifier differs, or a confirmed record was given another mob
  crsConfirm = 2,  // an event of its identifier agrees in every compared field
  crsDelete = 3,  // an imported event the file does not hold, dated in the import range: deleted
  crsExisting = 4,  // such an event dated outside the range: it stays
  crsOutOfRange = 5,  // a transaction dated outside the plan's run
};

// "New", "Update", "No change", "Delete", "Existing", and "New" for a transaction outside the run.
std::string CRSStatusText(TCRSStatus AStatus);

// The dark red of a changed or new value, as a Windows colour value (blue in the high byte).
inline constexpr int32_t kCRSDarkRed = 0x0000B0;

// One value of a transaction as read, and whether it differs from the one the matching event holds.
class TCRSField {
public:
  std::string AsString;
  bool Changed = false;

  // The text read with "." as the decimal point; 0 for an empty text. Raises TConvertError for any other text that
  // is not a number.
  double AsFloat() const;
  // The text as a whole number made non-negative (the most negative number gives the largest); 0 for an empty text.
  // Raises TConvertError for any other text that is not a whole number.
  int32_t AsInteger() const;
  // Dark red when changed, else black.
  int32_t Color() const { return Changed ? kCRSDarkRed : 0; }
};

// One Cashmanager RURAL transaction: the line it came from, its fields, the mob choices and the mob it is assigned to,
// its status, and for a record of the plan's other imported events the event it was taken from. Mobs and events are
// the plan's; the record only points at them while the import runs. It belongs to one TCRSRecordList.
class TCRSRecord {
public:
  explicit TCRSRecord(TCRSRecordList* AOwner) : FOwner(AOwner) {}

  TCRSRecordList* GetOwner() const { return FOwner; }
  void SetOwner(TCRSRecordList* AOwner) { FOwner = AOwner; }

  std::string Fields;  // "*" and the CSV line as read
  std::string UID;
  std::string DateAsString;
  TCRSField EventType;
  TCRSField Species;
  TCRSField StockClass;
  TCRSField Value;
  TCRSField Number;
  TCRSField Weight;
  TCRSField Enterprise;
  TCRSField OtherCode;
  TCRSField OtherName;
  TCRSField Note;
  // The mob choices: "Select Mob..." without a mob, then "[enterprise] name" for every mob that may take the record.
  std::vector<std::pair<std::string, TMob*>> TovrelMobs;
  TCRSStatus Status = crsNew;
  TMobEvent* ExistingEvent = nullptr;

  // The day number of DateAsString, read by position: year in characters 1-4, month in 6-7, day in 9-10 (counted
  // from 1), the rest ignored. Raises TConvertError when they give no date.
  int GetDate() const;
  // The date as "dd-mm-yyyy".
  std::string GetDateAsString1() const;
  int GetMonthCode() const;
  std::string GetOtherParty() const;
  bool GetChanged() const;
  bool GetValid() const { return Status == crsNew || Status == crsUpdate; }
  std::string GetStatusText() const { return CRSStatusText(Status); }

  TMob* GetTovrelMob() const { return FTovrelMob; }
  // Another mob turns a confirmed record that had a mob into an update.
  void SetTovrelMob(TMob* AMob);
  // The species the species code selects (TSpecies), or -1: no restriction.
  int GetTvxSpecies() const;
  // The first choice holding the assigned mob; 0 when unassigned, -1 when the mob is not among the choices.
  int GetTovrelMobIndex() const;
  // The text of that choice; empty at -1.
  std::string GetTovrelMobName() const;
  // The other party, a blank and the note.
  std::string GetComment() const { return GetOtherParty() + " " + Note.AsString; }
  // The other party is a meat processor.
  bool KnownWorks() const;
  // Assigns the last choice whose mob carries the record's enterprise and stock-class codes; an assigned record
  // keeps its mob.
  void UpdateMob();
  // The three-way comparison of the owner's sort column: negative, 0 or positive. Raises TConvertError for a number
  // column whose text is no number.
  int IsGreaterThan(const TCRSRecord& AOther) const;

  // Make or update the sale or purchase in the assigned mob (see TCRSRecordList::ApplyToFarm). Raise TConvertError
  // for a number, value or weight that is no number.
  void ApplySale();
  void ApplyPurchase();

private:
  struct TAmounts {
    int Date;
    int32_t Number;
    double Value;
    double Weight;
  };
  // The date, number, value and weight; raises TConvertError for one that is not.
  TAmounts ReadAmounts() const;
  // The record's transaction identifier, line, source and comment on the event, its mark 2, and the event live.
  void Stamp(TMobEvent& AEvent) const;

  TCRSRecordList* FOwner;
  TMob* FTovrelMob = nullptr;
};

// "[" + the mob's enterprise + "] " + the name: how the import shows a mob.
std::string CRSMobText(const TMob& AMob, const std::string& AName);

// Parsing helpers of the export, shared with its tests.
namespace crs_text {
// Day, month and year separated by "/" ("d/mm/yyyy"; day and month of one or two digits, a two-digit year in the
// 100 years from 50 before the current one, day and month alone in the current year). False when no date.
bool TryReadRangeDate(const std::string& AText, int& ADay);
// The record date by position; false when no date.
bool TryReadRecordDate(const std::string& AText, int& ADay);
}  // namespace crs_text
