#pragma once

#include <cstdint>
#include <span>

// An output written at a position that can move back over what is written already, for a writer that mends a header
// once it knows what follows it (a zip archive's local headers). Writing past the end extends the output; Truncate
// cuts it back, for a writer that replaces what it wrote with something shorter. Write and Truncate raise the
// output's own error (TOutputError for a file); moving or cutting past the end is a programming error
// (std::logic_error).
class TSeekableOutput {
public:
  virtual ~TSeekableOutput() = default;

  virtual void Write(std::span<const uint8_t> ABytes) = 0;
  virtual void SetPosition(uint64_t APosition) = 0;
  // Ends the output after ASize bytes; a position beyond moves back to ASize.
  virtual void Truncate(uint64_t ASize) = 0;
  virtual uint64_t Position() const = 0;
  virtual uint64_t Size() const = 0;
};
