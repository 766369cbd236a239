/*
 * Turns the tallies of an import into the texts of its summary. Each category words its own
 * counts, and TImportCounts joins events and covers into one sentence and one diagnostic line.
 */
#include "import/farmiq/import_counts.h"

void TImportCountCategory::Clear() {
  FAdded.Clear();
  FUpdated.Clear();
  FSuperseded.Clear();
  FDeleted.Clear();
  FReinstated.Clear();
}

int64_t TImportCountCategory::GetIncoming() const {
  // Widened before adding, so three large 32-bit counts cannot overflow the sum.
  return int64_t{FAdded.GetValue()} + FUpdated.GetValue() + FDeleted.GetValue();
}

std::string TImportCountCategory::GetIncomingString(std::string_view ANoun) const {
  const int64_t incoming = GetIncoming();
  if (incoming == 1) return "one " + std::string(ANoun);
  return std::to_string(incoming) + " " + std::string(ANoun) + "s";
}

std::string TImportCountCategory::GetDiagnosticString() const {
  std::string text;
  const auto append = [&text](const char* AKey, const TImportCount& ACount) {
    if (ACount.GetAny()) text += AKey + ACount.GetAsString();
  };
  append(", New ", FAdded);
  append(", Upd ", FUpdated);
  append(", Del ", FDeleted);
  append(", Sps ", FSuperseded);
  append(", Rns ", FReinstated);
  // Each part starts with a comma and a blank, so the first two characters go: ", New 3, Del 2"
  // becomes "New 3, Del 2".
  return text.empty() ? text : text.substr(2);
}

void TImportCounts::Clear() {
  FEvents.Clear();
  FCovers.Clear();
}

std::string TImportCounts::GetIncomingString() const {
  std::string text;
  if (FEvents.GetAnyIncoming()) text += FEvents.GetIncomingString("event");
  if (FEvents.GetAnyIncoming() && FCovers.GetAnyIncoming()) text += " and ";
  if (FCovers.GetAnyIncoming()) text += FCovers.GetIncomingString("cover");
  // Changes only a leading "one"; a text that starts with a digit stays as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string TImportCounts::GetIncomingString1() const {
  const int64_t incoming = GetIncoming();
  std::string text;
  if (incoming == 0) text = "No new records";
  else text = GetIncomingString() + (incoming == 1 ? " is ready" : " are ready");
  return text + " to import from FarmIQ.";
}

std::string TImportCounts::GetDiagnosticString() const {
  return "Events: " + FEvents.GetDiagnosticString() + " Covers: " + FCovers.GetDiagnosticString();
}
