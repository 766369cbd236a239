/*
 * Forwards the synchronisation's progress calls to a dialog form it owns, and keeps the bar's
 * position within its range.
 */
#include "app/online/qt_cloud_sync_progress.h"

#include <algorithm>

#include <QProgressBar>

#include "app/online/dialogs/frm_cloud_sync_dialog.h"

TQtCloudSyncProgress::TQtCloudSyncProgress(QWidget* AMainWindow)
    : FForm(std::make_unique<TfrmCloudSyncDialog>(AMainWindow)) {}

// Defined here, where TfrmCloudSyncDialog is a complete type, as the unique_ptr needs that to
// delete it.
TQtCloudSyncProgress::~TQtCloudSyncProgress() = default;

std::string TQtCloudSyncProgress::GetText() const { return FForm->GetText(); }
void TQtCloudSyncProgress::SetText(const std::string& AText) { FForm->SetText(AText); }
std::string TQtCloudSyncProgress::GetSubText() const { return FForm->GetSubText(); }
void TQtCloudSyncProgress::SetSubText(const std::string& AText) { FForm->SetSubText(AText); }
void TQtCloudSyncProgress::SetAllowCancel(bool AValue) { FForm->SetAllowCancel(AValue); }
bool TQtCloudSyncProgress::GetCancelled() const { return FForm->GetCancelled(); }
void TQtCloudSyncProgress::SetMin(int AValue) { FForm->ProgressBar1->setMinimum(AValue); }

void TQtCloudSyncProgress::SetMax(int AValue) {
  QProgressBar& bar = *FForm->ProgressBar1;
  // With a minimum of 0, no items give a maximum of -1, which is raised to 0; the clamp in
  // SetPosition needs minimum <= maximum.
  bar.setMaximum(std::max(AValue, bar.minimum()));
}

void TQtCloudSyncProgress::SetPosition(int AValue) {
  QProgressBar& bar = *FForm->ProgressBar1;
  // Five items give a maximum of 4, so position 5 shows as 4; QProgressBar would ignore a value
  // outside its range.
  bar.setValue(std::clamp(AValue, bar.minimum(), bar.maximum()));
}

void TQtCloudSyncProgress::SetBarVisible(bool AValue) { FForm->ProgressBar1->setVisible(AValue); }
void TQtCloudSyncProgress::Show() { FForm->ShowCentred(); }
void TQtCloudSyncProgress::Close() { FForm->close(); }

TCloudSyncProgressFactory TQtCloudSyncProgress::Factory(QWidget* AMainWindow) {
  return [AMainWindow] { return std::make_unique<TQtCloudSyncProgress>(AMainWindow); };
}
