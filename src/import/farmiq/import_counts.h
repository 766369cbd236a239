#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What one FarmIQ import did, counted for its summary. Plain values: neither undoable nor stored.

// One count.
class TImportCount {
public:
  int32_t GetValue() const { return FValue; }
  void SetValue(int32_t AValue) { FValue = AValue; }
  bool GetAny() const { return FValue != 0; }
  std::string GetAsString() const { return std::to_string(FValue); }
  void Clear() { FValue = 0; }
  void Inc(int32_t AAmount = 1) { FValue += AAmount; }

private:
  int32_t FValue = 0;
};

// The counts of one kind of record (stock events or cover points).
class TImportCountCategory {
public:
  TImportCount& GetAdded() { return FAdded; }
  TImportCount& GetUpdated() { return FUpdated; }
  TImportCount& GetSuperseded() { return FSuperseded; }
  TImportCount& GetDeleted() { return FDeleted; }
  TImportCount& GetReinstated() { return FReinstated; }
  const TImportCount& GetAdded() const { return FAdded; }
  const TImportCount& GetUpdated() const { return FUpdated; }
  const TImportCount& GetSuperseded() const { return FSuperseded; }
  const TImportCount& GetDeleted() const { return FDeleted; }
  const TImportCount& GetReinstated() const { return FReinstated; }

  void Clear();
  // Added, updated and deleted; superseded and reinstated records are not incoming.
  int64_t GetIncoming() const;
  bool GetAnyIncoming() const { return GetIncoming() > 0; }
  // "one event" for one incoming record, else "3 events".
  std::string GetIncomingString(std::string_view ANoun) const;
  // The non-zero counts as "New 3, Upd 1, Del 2, Sps 1, Rns 1" (in that order); empty when all are 0.
  std::string GetDiagnosticString() const;

private:
  TImportCount FAdded;
  TImportCount FUpdated;
  TImportCount FSuperseded;
  TImportCount FDeleted;
  TImportCount FReinstated;
};

// The counts of a run: stock events and cover points.
class TImportCounts {
public:
  TImportCountCategory& GetEvents() { return FEvents; }
  TImportCountCategory& GetCovers() { return FCovers; }
  const TImportCountCategory& GetEvents() const { return FEvents; }
  const TImportCountCategory& GetCovers() const { return FCovers; }

  void Clear();
  int64_t GetIncoming() const { return FEvents.GetIncoming() + FCovers.GetIncoming(); }
  bool GetAnyIncoming() const { return FEvents.GetAnyIncoming() || FCovers.GetAnyIncoming(); }
  // "2 events and one cover", its first letter upper-cased; empty when nothing is incoming.
  std::string GetIncomingString() const;
  // "One event is ready to import from FarmIQ.", "No new records to import from FarmIQ." ...
  std::string GetIncomingString1() const;
  // "Events: New 5, Del 1 Covers: New 1".
  std::string GetDiagnosticString() const;

private:
  TImportCountCategory FEvents;
  TImportCountCategory FCovers;
};
