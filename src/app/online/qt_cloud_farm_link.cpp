/*
 * Shows the cloud file dialog modally, synchronising before the dialog is built so that it opens
 * on the refreshed listing.
 */
#include "app/online/qt_cloud_farm_link.h"

#include "app/online/dialogs/frm_cloud_dialog.h"
#include "cloud/cloud_data.h"
#include "cloud/cloud_farm_list.h"
#include "model/core/farm_data.h"

bool TQtCloudFarmLink::ShowDialog(TCloudDialogMode AMode, TFarmData& AFarms, TFarm* AFarm) {
  FCloud.Synchronise(false, false, true);
  if (AMode == dtWelcome) FCloud.GetFarms().UpdateVisibility();
  if (AMode == dtSave && AFarm) AFarms.SetCurrent(AFarm);
  TfrmCloudDialog dialog(FOwner, AMode, FCloud, &AFarms);
  dialog.ShowModal();
  return dialog.GetOK();
}

bool TQtCloudFarmLink::SelectModel(TCloudSelection& ASelection) {
  FCloud.Synchronise(false, false, true);
  TfrmCloudDialog dialog(FOwner, dtSelect, FCloud, FindFarmData());
  dialog.ShowModal();
  // The choice is asked for only after an OK, so a cancelled dialog does not touch ASelection
  // here.
  return dialog.GetOK() && dialog.Rules().GetSelection(ASelection);
}
