#include "platform/zip/zip_error.h"

namespace {

constexpr std::size_t kMaxQuotedBytes = 80;

std::string Entry(const std::string& AEntryName) { return "The zip entry " + TZipError::Quoted(AEntryName); }

}  // namespace

std::string TZipError::Quoted(const std::string& AEntryName) {
  std::string name = AEntryName;
  if (name.size() > kMaxQuotedBytes) {
    std::size_t cut = kMaxQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name = name.substr(0, cut) + "...";
  }
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return "\"" + name + "\"";
}

TZipError TZipError::Damaged() { return TZipError("The zip archive is damaged or is not a zip archive."); }

TZipError TZipError::NoEntries() { return TZipError("The zip archive holds no entries."); }

TZipError TZipError::WriteFailed() { return TZipError("The zip archive could not be written."); }

TZipError TZipError::EntryTooLarge(const std::string& AEntryName, uint64_t ASize, uint64_t ALimit) {
  return TZipError(Entry(AEntryName) + " is too large to read: " + std::to_string(ASize) +
                   " bytes, more than the limit of " + std::to_string(ALimit) + " bytes.");
}

TZipError TZipError::EntryLonger(const std::string& AEntryName) {
  return TZipError(Entry(AEntryName) + " is damaged: it holds more data than its stated size.");
}

TZipError TZipError::EntryShorter(const std::string& AEntryName) {
  return TZipError(Entry(AEntryName) + " is damaged: it holds less data than its stated size.");
}

TZipError TZipError::EntryChecksum(const std::string& AEntryName) {
  return TZipError(Entry(AEntryName) + " is damaged: its checksum does not match its contents.");
}

TZipError TZipError::EntryDamaged(const std::string& AEntryName) {
  return TZipError(Entry(AEntryName) + " is damaged and cannot be decompressed.");
}

TZipError TZipError::EntryMethod(const std::string& AEntryName, int AMethod) {
  return TZipError(Entry(AEntryName) + " is compressed with a method this program cannot read (method " +
                   std::to_string(AMethod) + ").");
}

TZipError TZipError::EntryEncrypted(const std::string& AEntryName) {
  return TZipError(Entry(AEntryName) + " is encrypted and cannot be read.");
}

TZipError TZipError::EntryNeedsTooMuchMemory(const std::string& AEntryName) {
  return TZipError(Entry(AEntryName) + " would need too much memory to decompress.");
}

TZipError TZipError::UnsafeEntryName(const std::string& AEntryName) {
  return TZipError(Entry(AEntryName) + " has a name that leads outside its folder.");
}

TZipError TZipError::FileNotWritten(const std::string& APath) {
  return TZipError("The file \"" + APath + "\" could not be written.");
}
