/*
 * Runs the dialogs behind the paddock cover table's commands. Each command builds its form on the
 * stack, runs it modally and turns the way it was closed into the returned result. Services that
 * may be absent, such as the persistence store and the farm data, are looked up on each call and
 * tested for null.
 */
#include "frames/covers/cover_dialogs.h"

#include "common/app/tovrel_persist.h"
#include "frames/covers/frm_cover_cdax.h"
#include "frames/covers/frm_cover_csv.h"
#include "frames/covers/frm_pasture_height.h"
#include "frames/covers/recording_list.h"
#include "frames/printing/print_windows.h"
#include "import/covers/cover_import_start.h"
#include "import/covers/pasture_meter_source.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "model/core/farm_data.h"
#include "model/land/cover_event.h"
#include "model/land/cover_point.h"
#include "platform/printer/printer.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

constexpr const char* kCSVCoversForm = "CSVCovers";

}  // namespace

bool ImportCoverCSV(TCoverPoint& AOccasion, QWidget* AParent) {
  BeginCoverImport(AOccasion, "Add", "Cover CSV Import");
  CountCoverActivity(AOccasion, kActivityCoverCSVImport);
  TfrmCoverCSV form(AParent);
  TQtFormWindow window(form);
  TTovrelPersist* persist = FindPersist();
  if (persist) persist->LoadForm(window, kCSVCoversForm);
  form.SetPlan(&OccasionPlan(AOccasion));
  form.SetEvent(&AOccasion);
  // The form opens only once a file has loaded; the window's settings are saved below in either
  // case.
  if (form.LoadFile()) form.ShowModal();
  if (persist) persist->SaveForm(window, kCSVCoversForm);
  return !form.GetCancelled();
}

bool ImportCoverCDax(TCoverPoint& AOccasion, QWidget* AParent) {
  return ImportCoverCDaxFrom(AOccasion, AParent, nullptr);
}

bool CoverCDaxImportShown() {
  const TFarmData* farms = FindFarmData();
  // The feature alone is enough; without farm data or with the feature off, the stored file
  // setting decides.
  if (farms && farms->GetFeatures().DgnReports().GetActive()) return true;
  TTovrelPersist* persist = FindPersist();
  return persist && !persist->GetAsString(kCDaxSummaryFileKey).empty();
}

bool EditCoverConversion(TCoverPoint& AOccasion, QWidget* AParent) {
  TCoverEvent& event = AOccasion.GetEvent();
  TfrmPastureHeight form(AParent);
  // The slope first: the intercept field shows the mass at 1 cm, which takes the slope.
  form.SetSlope(event.GetSlope() * 10);
  form.SetIntercept(event.GetIntercept());
  form.ShowModal();
  // Nothing has been written to the event yet, so leaving here keeps its stored conversion.
  if (!form.GetOK()) return false;
  // Reverses the factor of ten used when filling the form: an event slope of 15 is shown as 150
  // and stored as 15 again.
  event.SetSlope(form.GetSlope() / 10);
  event.SetIntercept(form.GetIntercept());
  return true;
}

bool PrintCoverRecordingList(const TSortableCoverLogList& APaddocks, const TCoverPoint& AOccasion, QWidget* AParent) {
  TPrinter& printer = GetPrinter();
  if (!ExecutePrintDialog(printer, AParent)) return false;
  TRecordingList list;
  list.SetPaddocks(&APaddocks);
  list.Print(printer);
  // Counted last, so a print that is cancelled or throws is not recorded as an activity.
  CountCoverActivity(AOccasion, kActivityRecordingList);
  return true;
}
