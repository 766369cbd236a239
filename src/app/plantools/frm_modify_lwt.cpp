/*
 * Titles the live-weight variant of the Modify dialog and shows its progress bar.
 */
#include "app/plantools/frm_modify_lwt.h"

#include <QProgressBar>

TfrmModifyLwt::TfrmModifyLwt(QWidget* AParent) : TfrmModify("TfrmModifyLwt", TModifyKind::mkLwt, AParent) {
  setWindowTitle("Modify Liveweight/Intake");
  ProgressBar1->show();
}
