/*
 * Routes bytes to a file or to standard output, decided by whether the file name is empty.
 */
#include "platform/console/output_target.h"

#include "platform/console/atomic_file_writer.h"
#include "platform/console/memory_output.h"
#include "platform/console/raw_output.h"

void TOutputTarget::Write(std::span<const uint8_t> ABytes) const {
  if (IsFile())
    TAtomicFileWriter::Write(FFileName, ABytes);
  else
    TRawOutput(FStandardOutput).Write(ABytes);
}

void TOutputTarget::Write(const std::function<void(TSeekableOutput&)>& AProduce) const {
  if (IsFile()) return TAtomicFileWriter::Write(FFileName, AProduce);
  // The producer may seek back, so it fills memory first; if it throws, nothing reaches standard
  // output.
  TMemoryOutput memory;
  AProduce(memory);
  TRawOutput(FStandardOutput).Write(memory.Bytes());
}
