// The survey's tags reply, outside bytes from the feedback service, read as the survey reads it; then the lists are
// laid out on the tag grid, every tag selected and the answer's body written, which must be JSON. A reply that cannot be read leaves both
// lists empty; one that can ends each list with the custom tag. Anything else (a crash, a sanitizer report, an
// exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "app/survey/nps_data.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(nps_tags)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  TNPSData survey("7.1.0.12");
  const bool read = survey.ParseTags(std::string(reinterpret_cast<const char*>(data), size));
  if (read != (survey.Positive().Any() && survey.Negative().Any())) std::abort();
  if (!read) return 0;
  if (!survey.Positive().GetTag(survey.Positive().Count() - 1).Custom) std::abort();
  if (!survey.Negative().GetTag(survey.Negative().Count() - 1).Custom) std::abort();
  for (const int score : {6, 7}) {
    survey.SetScore(score);
    TNPSTagList& list = survey.SelList();
    for (int row = 0; row < list.RowCount(); ++row)
      for (int col = 0; col < TNPSTagList::ColCount; ++col)
        if (TNPSTag* tag = list.GetByColRow(col, row)) tag->Selected = true;
    survey.SetCommentLines({list.GetTag(0).Caption, "after \"quote\""});
    if (!nlohmann::json::accept(survey.ResponseJSONToUpload())) std::abort();
    if (!nlohmann::json::accept(survey.DeferralJSONToUpload())) std::abort();
  }
  return 0;
}
