#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

// The error of the zip container: a damaged or unreadable archive or entry, or an entry that may not be extracted.
// what() is a sentence the user can read; it names the entry (shortened, never the whole input) but not the file,
// which the caller knows and adds when it turns this into its own read error. The named constructors are the only
// messages the container raises, so that fakes and callers can match them.
class TZipError : public std::runtime_error {
public:
  explicit TZipError(const std::string& AMessage) : std::runtime_error(AMessage) {}

  static TZipError Damaged();
  static TZipError NoEntries();
  static TZipError WriteFailed();
  static TZipError EntryTooLarge(const std::string& AEntryName, uint64_t ASize, uint64_t ALimit);
  static TZipError EntryLonger(const std::string& AEntryName);
  static TZipError EntryShorter(const std::string& AEntryName);
  static TZipError EntryChecksum(const std::string& AEntryName);
  static TZipError EntryDamaged(const std::string& AEntryName);
  static TZipError EntryMethod(const std::string& AEntryName, int AMethod);
  static TZipError EntryEncrypted(const std::string& AEntryName);
  static TZipError EntryNeedsTooMuchMemory(const std::string& AEntryName);
  static TZipError UnsafeEntryName(const std::string& AEntryName);
  static TZipError FileNotWritten(const std::string& APath);

  // The entry name as messages quote it: at most 80 bytes (cut at a character boundary, "..." added) with control
  // characters shown as "?".
  static std::string Quoted(const std::string& AEntryName);
};
