#pragma once

#include <cstdint>

// The program's own file version, written as the version word of the tagged farm stream.
inline constexpr uint16_t ProgramVersion = 8002;

// The version of the farm stream being read, which every legacy reader compares with its thresholds; ProgramVersion
// whenever no farm is being read. One value for the whole program, on the main thread.
uint16_t GetStreamVersion();
void SetStreamVersion(uint16_t AVersion);

// True only while a farm is being saved in an older layout; the legacy writers consult them.
bool GetLegacyLayout6371();
void SetLegacyLayout6371(bool AValue);
bool GetLegacyLayout645();
void SetLegacyLayout645(bool AValue);
bool GetLegacyLayout646();
void SetLegacyLayout646(bool AValue);

// Sets the stream version for one read and puts the previous one back when the read ends, also when it fails.
class TStreamVersionGuard {
public:
  explicit TStreamVersionGuard(uint16_t AVersion) : FPrevious(GetStreamVersion()) { SetStreamVersion(AVersion); }
  ~TStreamVersionGuard() { SetStreamVersion(FPrevious); }
  TStreamVersionGuard(const TStreamVersionGuard&) = delete;
  TStreamVersionGuard& operator=(const TStreamVersionGuard&) = delete;

private:
  uint16_t FPrevious;
};

// Sets the older-layout flags for one save and puts the previous ones back when it ends, also when it fails.
class TLegacyLayoutGuard {
public:
  TLegacyLayoutGuard(bool A6371, bool A645, bool A646);
  ~TLegacyLayoutGuard();
  TLegacyLayoutGuard(const TLegacyLayoutGuard&) = delete;
  TLegacyLayoutGuard& operator=(const TLegacyLayoutGuard&) = delete;

private:
  bool F6371, F645, F646;
};
