/*
 * Runs each question of the import as a modal form that lives on the stack for one call. The
 * inputs are set before ShowModal, and the answers are read before the form goes out of scope. The
 * forms take the active window as their parent.
 */
#include "app/import/farmiq/qt_farmiq_dialogs.h"

#include <QApplication>

#include "app/import/farmiq/frm_import_date_range.h"
#include "app/import/farmiq/frm_import_summary.h"
#include "app/import/farmiq/frm_mob_matching.h"

bool TQtFarmIQDialogs::AskDateRange(const std::string& ACaption, double AEarliest, double ALatest, double& AStart,
                                    double& AEnd) {
  TfrmImportDateRange form(QApplication::activeWindow());
  form.setWindowTitle(QString::fromStdString(ACaption));
  form.SetMinDate(AEarliest);
  form.SetMaxDate(ALatest);
  form.SetDate1(AStart);
  form.SetDate2(AEnd);
  form.ShowModal();
  // Without OK the caller's start and end dates stay as they were.
  if (!form.OK()) return false;
  AStart = form.GetDate1();
  AEnd = form.GetDate2();
  return true;
}

bool TQtFarmIQDialogs::MatchMobs(TFarm& AFarm, bool AStandAlone, int AAge, TImportMobList& AList,
                                 bool& AAnyChanges) {
  TfrmMobMatching form(QApplication::activeWindow());
  form.Farm = &AFarm;
  form.StandAlone = AStandAlone;
  form.Mobs = &AList;
  form.Age = AAge;
  form.ShowModal();
  // Read whatever way the form was closed, so the caller learns of changes even when the result is
  // false.
  AAnyChanges = form.AnyChanges();
  return form.OK();
}

TFarmIQDialogs::TSummary TQtFarmIQDialogs::Summary(bool AAnyChanges, const std::string& AText1,
                                                   const std::string& AText2, bool AAny) {
  TfrmImportSummary form(QApplication::activeWindow());
  form.AnyChanges = AAnyChanges;
  form.Text1 = AText1;
  form.Text2 = AText2;
  form.Any = AAny;
  form.ShowModal();
  return {form.OK(), form.Undo()};
}
