/*
 * Loads a template into one project file object, writes the plan's values over it and lets the
 * grid edit that same object until it is saved. The grid holds a bare pointer to the file, so the
 * file may be replaced only after the grid has let go of it. A load must succeed before Save is
 * enabled, and both buttons report failures through the same error prompt.
 */
#include "app/export/overseer/frm_overseer_export.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "app/export/overseer/frame_overseer_grid.h"
#include "export/overseer/overseer_file.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/prompt/message_prompt.h"

namespace {

TFileDialogOptions OverseerFileOptions() {
  TFileDialogOptions options;
  options.Filter = "Overseer Files|*.ovp";
  options.DefaultExt = "ovp";
  return options;
}

void ShowError(const std::exception& AError) {
  GetMessagePrompt().Show(AError.what(), TPromptKind::Error, {TPromptButton::OK});
}

}  // namespace

TfrmOverseerExport::TfrmOverseerExport(QWidget* AParent)
    : TModalForm("TfrmOverseerExport", AParent), FFile(std::make_unique<TOverseerFile>()) {
  setWindowTitle("Export to Overseer");
  resize(900, 600);
  FGrid = new TFrameOverseerGrid(this);
  FGrid->SetOverseerFile(FFile.get());
  btnLoad = new QPushButton("Load OVP Template File...", this);
  btnSave = new QPushButton("Save Modified OVP File As...", this);
  btnSave->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnLoad);
  buttons->addWidget(btnSave);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(FGrid, 1);
  layout->addLayout(buttons);
  connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
  connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
  CentreOnOwner();
}

// Defined here, where the project file's type is complete: its unique_ptr can't be destroyed from
// the header's forward declaration.
TfrmOverseerExport::~TfrmOverseerExport() = default;

void TfrmOverseerExport::btnLoadClick() {
  TFileDialogOptions options = OverseerFileOptions();
  options.Title = "Load OVP Template File";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  // A cancelled open leaves the dialog fresh: saving an empty project file would give no Overseer file.
  if (files.empty() || !FPlan) return;
  try {
    FFile->LoadFromFile(files.front());
    // The update works on the tree just loaded, so it must come second; an exception from either
    // step ends in the handler below.
    FFile->UpdateFromTovrel(*FPlan);
  } catch (const std::exception& AError) {
    // The tree of a template that failed is gone: show the grid empty again, still fresh.
    FGrid->SetOverseerFile(nullptr);
    // Prepared once without a file, so that the grid has dropped the old tree before the next line
    // destroys it.
    FGrid->Prepare();
    FFile = std::make_unique<TOverseerFile>();
    FGrid->SetOverseerFile(FFile.get());
    ShowError(AError);
    return;
  }
  FGrid->Prepare();
  btnLoad->setEnabled(false);
  btnSave->setEnabled(true);
}

void TfrmOverseerExport::btnSaveClick() {
  // Disabled while the file dialog is open, and enabled again on each way out: saved, cancelled or
  // failed.
  btnSave->setEnabled(false);
  TFileDialogOptions options = OverseerFileOptions();
  options.Title = "Save Modified OVP File As";
  const std::optional<std::string> name = GetFileDialogs().Save(options);
  if (name) {
    try {
      FFile->SaveToFile(*name);
      btnSave->setEnabled(true);
      accept();
      return;
    } catch (const std::exception& AError) {
      ShowError(AError);
    }
  }
  btnSave->setEnabled(true);
}
