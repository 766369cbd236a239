#pragma once

#include <stdexcept>
#include <string>

// A stored form that could not be written: the file could not be created or replaced, or the archive could not be
// built. what() is the sentence the user sees, naming the file when it is known. A failed save leaves the file it
// would have replaced as it was.
class TWriteError : public std::runtime_error {
public:
  explicit TWriteError(const std::string& AMessage) : std::runtime_error(AMessage) {}
  TWriteError(const std::string& AFileName, const std::string& AMessage)
      : std::runtime_error("Unable to save \"" + AFileName + "\": " + AMessage) {}
};
