/*
 * Builds read errors that keep the bare message beside the full sentence of what(), so that a file
 * name learnt later can still be put in front.
 */
#include "common/persist/read_error.h"

namespace {

std::string Sentence(const std::string& AFileName, const std::string& AMessage) {
  if (AFileName.empty()) return AMessage;
  return "Unable to read \"" + AFileName + "\": " + AMessage;
}

}  // namespace

TReadError::TReadError(const std::string& AMessage) : std::runtime_error(AMessage), FMessage(AMessage) {}

TReadError::TReadError(const std::string& AFileName, const std::string& AMessage)
    : std::runtime_error(Sentence(AFileName, AMessage)), FFileName(AFileName), FMessage(AMessage) {}

// Builds from FMessage, not what(), so the prefix is not doubled; the first file named stays.
TReadError TReadError::WithFile(const std::string& AFileName) const {
  if (!FFileName.empty()) return *this;
  return TReadError(AFileName, FMessage);
}
