#pragma once

#include <cstdint>
#include <span>

// An output written at a position that can move back over what is written already, for a writer that mends a header
// once it knows what follows it (a zip archive's local headers). Writing past the end extends the output. Write
// raises the output's own error (TOutputError for a file); moving past the end is a programming error
// (std::logic_error).
class TSeekableOutput {
public:
  virtual ~TSeekableOutput() = default;

  virtual void Write(std::span<const uint8_t> ABytes) = 0;
  virtual void SetPosition(uint64_t APosition) = 0;
  virtual uint64_t Position() const = 0;
  virtual uint64_t Size() const = 0;
};
