#pragma once

#include "cloud/cloud_farm_link.h"

class QWidget;

// The program's cloud link with its dialog: the farms' live link of the manifest (TCloudFarmLink) whose ShowDialog
// shows the cloud file dialog over the owner window, after a synchronisation under its progress dialog (the
// listing's visibility recomputed for dtWelcome; in dtSave the farm handed over becomes the set's current farm), and
// answers the dialog's OK; SelectModel shows it in dtSelect over the global set and hands back the choice.
class TQtCloudFarmLink : public TCloudFarmLink {
public:
  TQtCloudFarmLink(TCloudData& AData, QWidget* AOwner) : TCloudFarmLink(AData), FCloud(AData), FOwner(AOwner) {}
  bool ShowDialog(TCloudDialogMode AMode, TFarmData& AFarms, TFarm* AFarm) override;
  bool SelectModel(TCloudSelection& ASelection) override;

private:
  TCloudData& FCloud;
  QWidget* FOwner;
};
