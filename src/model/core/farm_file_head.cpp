/*
 * Moves past, writes and judges the leading words of a farm's binary stream. A reader skips the
 * padding, takes the version word and passes the numbers it read to the checks, which return
 * silently or throw. The functions that take a stream work at its current position, so they must
 * be called in the order the words are stored.
 */
#include "model/core/farm_file_head.h"

#include <random>

#include "common/app/product_info.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"

void SkipFarmPadding(TMemoryStream& AStream, int APadding) {
  // The widening comes before the multiplication: 600000000 words are 2400000000 bytes, more than
  // a 32-bit int holds.
  if (APadding > 0) AStream.Seek(4 * static_cast<int64_t>(APadding));
}

void WriteFarmPadding(TMemoryStream& AStream, int APadding) {
  if (APadding <= 0) return;
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<int32_t> word(0, 2147483646);
  for (int i = 0; i < APadding; ++i) AStream.WriteInt32(word(generator));
}

// A stored word of 0x8000 or more turns negative here: 0xFFFF becomes -1, which
// CheckLegacyFarmVersion refuses as below 4000.
int16_t ReadFarmVersion(TMemoryStream& AStream) { return static_cast<int16_t>(AStream.ReadUInt16()); }

// Versions 4000 to 4999 pass this check; a caller that cannot convert them has to call
// RefusePredecessorFile itself.
void CheckLegacyFarmVersion(int AVersion) {
  if (AVersion < 4000)
    throw TReadError(
        "This file cannot be opened as it was created by Parvolin 3 or earlier. (You can use Parvolin 4 to convert "
        "it into a useable format.)");
  if (AVersion >= 5000 && AVersion < 5070)
    throw TReadError("This file cannot be opened as it was created by an early pre-release version of Parvolin 5.");
  if (AVersion > ProgramVersion && AVersion > 6504)
    throw TReadError(
        "You will need to upgrade to a newer version in order to open this file - try \"Check for Updates\" in the "
        "Help menu.");
}

void CheckFarmFileCode(int32_t ACode, bool ADiagnostic, bool ATagged) {
  if (ACode == TProductInfo::GetFileCode() || ADiagnostic) return;
  const std::string product = ATagged ? TProductInfo::GetCaption() : TProductInfo::GetName();
  const std::string kind = TProductInfo::FileTypeName(ACode);
  if (kind.empty())
    throw TReadError(product + " cannot open files of this kind (code " + std::to_string(ACode) + ").");
  throw TReadError(product + " cannot open " + kind + " files.");
}

std::string PredecessorFileMessage() {
  return "This file cannot be opened as it was created by Parvolin 4, and this version of " + TProductInfo::GetName() +
         " cannot convert Parvolin 4 files.";
}

void RefusePredecessorFile() { throw TReadError(PredecessorFileMessage()); }

