#pragma once

#include <stdexcept>
#include <string>

// An INI file that the file system refused to write. what() is "Unable to write to <file>".
class TIniWriteError : public std::runtime_error {
public:
  explicit TIniWriteError(const std::string& AFileName)
      : std::runtime_error("Unable to write to " + AFileName), FFileName(AFileName) {}
  const std::string& FileName() const { return FFileName; }

private:
  std::string FFileName;
};
