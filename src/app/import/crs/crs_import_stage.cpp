/*
 * Works out, without touching a widget, what the import window shows in a stage, whether step 1
 * may go on and how large the window becomes. Nothing is kept between calls, so the window can ask
 * again after a mob choice or a change of stage.
 */
#include "app/import/crs/crs_import_stage.h"

#include "common/number_format.h"
#include "import/crs/crs_import.h"

TImportStageControls CRSStageControls(TImportStage AStage) {
  const std::string title = "Import from Cashmanager RURAL";
  switch (AStage) {
    case isBusy: return {title, "Cancel", "", false, true};
    case isShowMobs: return {title + " (1 of 2)", "Next", "Cancel", true, true};
    case isDone: return {title + " (2 of 2)", "Finish", "Back", true, false};
    case isNoEvents: return {title, "Close", "", false, true};
    case isError: return {title, "Close", "", false, false};
  }
  return {title, "", "", false, true};
}

bool CRSStepOneDone(const TCRSImport& AImport) {
  if (!AImport.Records.AnyValid() && !AImport.Existing.AnyDeletions()) return false;
  for (int i = 0; i < AImport.Records.Count(); ++i) {
    const TCRSRecord& r = *AImport.Records.GetRecord(i);
    // An invalid record never holds the step back. Index 0 means no mob is chosen; a negative
    // index, a mob outside the record's choices, passes.
    if (r.GetValid() && r.GetTovrelMobIndex() == 0) return false;
  }
  return true;
}

std::string CRSStepOneHint(const TCRSImport& AImport) {
  std::string hint;
  if (!AImport.Records.AllAssigned())
    hint = "These Cashmanager RURAL events have not yet been assigned to Tovrel mobs. \rAll events need to be assigned "
           "before we can import events.\r";
  return hint + "\rPrices are exclusive of GST. Date is the Sale/Purchase date as recorded in Cashmanager RURAL (not "
                "the transaction date).";
}

TCRSWindowRect CRSResizeAboutCentre(const TCRSWindowRect& AOld, int AWidth, int AHeight) {
  return {AOld.Left + AOld.Width / 2 - AWidth / 2, AOld.Top + AOld.Height / 2 - AHeight / 2, AWidth, AHeight};
}

TCRSStepTwoSize CRSStepTwoSize(int AScreenTextSize) {
  // A text size of 10 gives a width of 900, a height of 630 and an editor side of 540.
  const int width = AScreenTextSize * 20 + 700;
  return {width, RoundToInt32(0.7 * width), RoundToInt32(0.6 * width)};
}
