#pragma once

#include <stdexcept>
#include <string>

// The read error of the persistence layer: the one exception type for anything read from outside (files, zips,
// streams, texts in stored forms). what() is the sentence the user sees, naming the file when it is known. It never
// quotes the whole input.
class TReadError : public std::runtime_error {
public:
  explicit TReadError(const std::string& AMessage);
  TReadError(const std::string& AFileName, const std::string& AMessage);

  const std::string& FileName() const { return FFileName; }
  const std::string& Message() const { return FMessage; }

  // The same error, now naming the file it came from (kept when a file is already named).
  TReadError WithFile(const std::string& AFileName) const;

private:
  std::string FFileName;
  std::string FMessage;
};

// A text that should hold a number, a date or an identifier and does not ("12-3" for an integer, month 13).
class TConvertError : public TReadError {
public:
  using TReadError::TReadError;
};
