/*
 * Checks the texts the import counts give: a sentence for the user, a diagnostic line and a flag
 * for anything incoming. Each row of the table sets the counters, reads all three, then clears
 * them.
 */
#include "import/farmiq/import_counts.h"

#include <gtest/gtest.h>

namespace {

TEST(ImportCountsTest, SentencesAndDiagnosticLines) {
  // The sentence adds new, updated and deleted events; superseded and reinstated ones are left
  // out. So "every count" gives 3 + 1 + 2 = 6, and four superseded events alone give nothing to
  // import.
  const struct {
    const char* name;
    // The order differs from the diagnostic line, which has Del before Sps, so take care when
    // adding a row.
    int added, updated, superseded, deleted, reinstated, coversAdded, coversDeleted;
    const char* sentence;
    const char* diagnostic;
    bool any;
  } kCases[] = {
      {"nothing", 0, 0, 0, 0, 0, 0, 0, "No new records to import from FarmIQ.", "Events:  Covers: ", false},
      {"one event", 1, 0, 0, 0, 0, 0, 0, "One event is ready to import from FarmIQ.", "Events: New 1 Covers: ", true},
      {"updates and a deleted cover", 0, 2, 0, 0, 0, 0, 1, "2 events and one cover are ready to import from FarmIQ.",
       "Events: Upd 2 Covers: Del 1", true},
      {"one of each", 1, 0, 0, 0, 0, 1, 0, "One event and one cover are ready to import from FarmIQ.",
       "Events: New 1 Covers: New 1", true},
      {"only superseded", 0, 0, 4, 0, 0, 0, 0, "No new records to import from FarmIQ.", "Events: Sps 4 Covers: ",
       false},
      {"the first run", 5, 0, 1, 1, 0, 1, 0, "6 events and one cover are ready to import from FarmIQ.",
       "Events: New 5, Del 1, Sps 1 Covers: New 1", true},
      {"every count", 3, 1, 1, 2, 1, 0, 0, "6 events are ready to import from FarmIQ.",
       "Events: New 3, Upd 1, Del 2, Sps 1, Rns 1 Covers: ", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TImportCounts counts;
    counts.GetEvents().GetAdded().Inc(c.added);
    counts.GetEvents().GetUpdated().Inc(c.updated);
    counts.GetEvents().GetSuperseded().Inc(c.superseded);
    counts.GetEvents().GetDeleted().Inc(c.deleted);
    counts.GetEvents().GetReinstated().Inc(c.reinstated);
    counts.GetCovers().GetAdded().Inc(c.coversAdded);
    counts.GetCovers().GetDeleted().Inc(c.coversDeleted);
    EXPECT_EQ(counts.GetIncomingString1(), c.sentence);
    EXPECT_EQ(counts.GetDiagnosticString(), c.diagnostic);
    EXPECT_EQ(counts.GetAnyIncoming(), c.any);
    counts.Clear();
    EXPECT_EQ(counts.GetIncoming(), 0);
  }
}

}  // namespace
