#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/app/undo_log_item.h"

// The user-facing list of edits behind the Undo command, oldest first; the log owns its entries. A view or command
// adds an entry just before it snapshots and changes the model; the set of open farms confirms it (Ratify) when
// the model reports a change. Only confirmed entries count for the Undo menu, the crash report and the application
// log. The log restores nothing itself: the Undo command undoes the object tree back to LastRatifiedDate and then
// calls Undo with that time. At most one unconfirmed entry exists, and it is the last one. Times are local
// date-times (day numbers) from the clock seam. Main thread only.
class TUndoLog {
public:
  using TChangeEvent = std::function<void(TUndoLog& ASender)>;
  using TRatifyEvent = std::function<void(TUndoLog& ASender, const std::string& AText)>;

  TUndoLog() = default;
  ~TUndoLog();
  TUndoLog(const TUndoLog&) = delete;
  TUndoLog& operator=(const TUndoLog&) = delete;

  // Drops an unconfirmed last entry, then appends a new unconfirmed one begun now. OnChange is not called.
  void Add(const std::string& AAction, const std::string& AElement, const std::string& AOperand);
  // Add, unless the last confirmed entry has the same action (an empty one counting as "Edit"), element and operand
  // (exact comparison): then nothing changes and the result is false.
  bool AddIfNew(const std::string& AAction, const std::string& AElement, const std::string& AOperand);
  // Confirms an unconfirmed last entry (unless NoRatify), tells OnRatify its caption, then calls OnChange.
  void Ratify();
  // Removes every entry begun at or after ABackTo, then calls OnChange.
  void Undo(double ABackTo);
  // Removes every entry begun before ABefore, then calls OnChange.
  void Purge(double ABefore);

  int GetCount() const { return static_cast<int>(FList.size()); }
  // The i-th entry, 0 the oldest; nullptr outside the list.
  const TUndoLogItem* GetItem(int i) const;
  int GetRatifiedCount() const;
  // Whether the last entry is a confirmed one: an edit has been made since the last entry began.
  bool GetLastRatified() const;
  // The i-th confirmed entry, 0 the oldest; nullptr when there are not that many.
  const TUndoLogItem* GetRatifiedItem(int i) const;
  // Of the last confirmed entry: its start (0 when there is none), caption, action ("Edit" for an empty one),
  // element and operand (empty when there is none).
  double GetLastRatifiedDate() const;
  std::string GetLastRatifiedMessage() const;
  std::string GetLastRatifiedAction() const;
  std::string GetLastRatifiedElement() const;
  std::string GetLastRatifiedOperand() const;

  const TChangeEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TChangeEvent AHandler) { FOnChange = std::move(AHandler); }
  const TRatifyEvent& OnRatify() const { return FOnRatify; }
  void SetOnRatify(TRatifyEvent AHandler) { FOnRatify = std::move(AHandler); }
  // While true (set by the pasture model runs as they write results), Ratify does nothing.
  bool NoRatify() const { return FNoRatify; }
  void SetNoRatify(bool ANoRatify) { FNoRatify = ANoRatify; }

private:
  const TUndoLogItem* LastRatified() const;
  void Changed();

  std::vector<std::unique_ptr<TUndoLogItem>> FList;
  TChangeEvent FOnChange;
  TRatifyEvent FOnRatify;
  bool FNoRatify = false;
};

// The program's undo log, installed by the start-up code; std::logic_error when none is installed.
TUndoLog& GetUndoLog();
void SetUndoLog(TUndoLog* ALog);
// The installed undo log, or nullptr when none is (a model built without the program around it, as in tests).
TUndoLog* FindUndoLog();
