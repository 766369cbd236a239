/*
 * Runs a wizard that turns a folder of farm files into Overseer project files based on one
 * template. FPage is its position: LeavePage does the work of the current page, FPage moves, and
 * ShowPage sets the controls for the new page. FFile and FFarm are reused for every source file,
 * so a project must be saved by leaving its page before the next one is loaded. btnNextClick
 * drives the run, either stopping at each farm or going through all of them in one press.
 */
#include "app/export/overseer/frm_overseer_bulk_export.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "app/export/overseer/bulk_export_pages.h"
#include "app/export/overseer/frame_overseer_grid.h"
#include "export/overseer/overseer_bulk_export.h"
#include "export/overseer/overseer_file.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr const char* kCaption = "Bulk Export to Overseer";

// Turns an exception caught during page work into a prompt, so that it does not escape from a
// click handler into Qt's event loop.
void ShowBulkError(const std::exception& AError) {
  GetMessagePrompt().Show(AError.what(), TPromptKind::Error, {TPromptButton::OK});
}

}  // namespace

TfrmOverseerBulkExport::TfrmOverseerBulkExport(QWidget* AParent)
    : TModalForm("TfrmOverseerBulkExport", AParent),
      FExport(std::make_unique<TOverseerBulkExport>()),
      FFile(std::make_unique<TOverseerFile>()),
      FFarms(std::make_unique<TFarmData>(nullptr)) {
  setWindowTitle(kCaption);
  setFixedSize(760, 480);
  // One farm is made up front and every source file is loaded into it in turn. FFarm only points
  // at it, so it must not be used once FFarms is gone.
  FFarm = &FFarms->AddFarm();
  FFarms->SetCurrent(FFarm);

  // The folders panel and the grid share this area and are not shown together: the panel belongs
  // to page 1, the grid to a pause on a file page.
  auto* back = new QWidget(this);
  auto* backLayout = new QVBoxLayout(back);
  backLayout->setContentsMargins(0, 0, 0, 0);
  pnlSelect = new QWidget(back);
  auto* select = new QGridLayout(pnlSelect);
  select->setContentsMargins(24, 24, 24, 24);
  edtTvxDir = new QLineEdit(pnlSelect);
  btnTvxDir = new QPushButton("...", pnlSelect);
  edtOvpDir = new QLineEdit(pnlSelect);
  btnOvpDir = new QPushButton("...", pnlSelect);
  edtShowDialogs = new QCheckBox("Pause for each farm", pnlSelect);
  select->addWidget(new QLabel("Tovrel File Directory", pnlSelect), 0, 0, 1, 2);
  select->addWidget(edtTvxDir, 1, 0);
  select->addWidget(btnTvxDir, 1, 1);
  select->addWidget(new QLabel("Output File Directory", pnlSelect), 2, 0, 1, 2);
  select->addWidget(edtOvpDir, 3, 0);
  select->addWidget(btnOvpDir, 3, 1);
  select->addWidget(edtShowDialogs, 4, 0, 1, 2);
  select->setRowStretch(5, 1);
  FGrid = new TFrameOverseerGrid(back);
  backLayout->addWidget(pnlSelect);
  backLayout->addWidget(FGrid);

  lblRows = new QLabel(this);
  lblRows->setAlignment(Qt::AlignCenter);
  btnLoad = new QPushButton("Load OVP Template File...", this);
  btnBack = new QPushButton("<< Back", this);
  btnNext = new QPushButton("Next >>", this);
  ProgressBar1 = new QProgressBar(this);
  // The bar stays hidden until the first file is reached, which leaves its share of the row to the
  // label.
  ProgressBar1->hide();
  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(8, 4, 8, 8);
  bottom->addWidget(ProgressBar1, 1);
  bottom->addWidget(lblRows, 1);
  bottom->addWidget(btnLoad);
  bottom->addWidget(btnBack);
  bottom->addWidget(btnNext);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(back, 1);
  layout->addLayout(bottom);

  connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
  connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
  connect(btnTvxDir, &QPushButton::clicked, this, [this] { btnTvxDirClick(); });
  connect(btnOvpDir, &QPushButton::clicked, this, [this] { btnOvpDirClick(); });
  connect(edtShowDialogs, &QCheckBox::clicked, this, [this] { edtShowDialogsClick(); });
  // ShowPage touches the buttons, the panel, the grid and the label, so it can run only after all
  // of them exist.
  ShowPage();
  CentreOnOwner();
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
TfrmOverseerBulkExport::~TfrmOverseerBulkExport() = default;

void TfrmOverseerBulkExport::ShowPage() {
  const TBulkExportPageState state = BulkExportPageState(FPage, *FExport);
  btnLoad->setEnabled(state.LoadEnabled);
  btnBack->setEnabled(state.BackEnabled);
  btnBack->setDefault(false);
  btnNext->setEnabled(state.NextEnabled);
  btnNext->setDefault(true);
  btnNext->setText(QString::fromStdString(state.NextCaption));
  pnlSelect->setVisible(state.SelectShown);
  // The grid goes away at every page change, and btnNextClick brings it back once the next project
  // is loaded. The values of the previous farm are thus not on view in between.
  FGrid->hide();
  lblRows->setVisible(state.RowsShown);
}

void TfrmOverseerBulkExport::LeavePage() {
  // The edit boxes are passed as they stand, because a folder typed by hand reaches the export
  // only here, while the "..." buttons store theirs at once.
  LeaveBulkExportPage(FPage, *FExport, edtTvxDir->text().toStdString(), edtOvpDir->text().toStdString(), *FFile);
}

void TfrmOverseerBulkExport::btnLoadClick() {
  TFileDialogOptions options;
  options.Title = "Load OVP Template File";
  options.Filter = "Overseer Files|*.ovp";
  options.DefaultExt = "ovp";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  // Without a chosen file the template and the page stay as they were.
  if (files.empty()) return;
  FExport->TemplateName = files.front();
  edtShowDialogs->setChecked(FExport->PauseForEachFarm);  // setChecked runs no click handler
  edtTvxDir->setText(QString::fromStdString(FExport->TvxDir()));
  edtOvpDir->setText(QString::fromStdString(FExport->OvpDir()));
  FPage = 1;
  ShowPage();
}

void TfrmOverseerBulkExport::btnTvxDirClick() {
  if (const auto folder = GetFileDialogs().ChooseFolder("Tovrel File Directory", FExport->TvxDir())) {
    FExport->SetTvxDir(*folder);
    // The box is filled from the export, not from the chosen folder, so it shows what the setter
    // kept.
    edtTvxDir->setText(QString::fromStdString(FExport->TvxDir()));
  }
}

void TfrmOverseerBulkExport::btnOvpDirClick() {
  if (const auto folder = GetFileDialogs().ChooseFolder("Output File Directory", FExport->OvpDir())) {
    FExport->SetOvpDir(*folder);
    edtOvpDir->setText(QString::fromStdString(FExport->OvpDir()));
  }
}

void TfrmOverseerBulkExport::edtShowDialogsClick() { FExport->PauseForEachFarm = edtShowDialogs->isChecked(); }

void TfrmOverseerBulkExport::btnBackClick() {
  try {
    // Back is enabled only on page 1, so this stores the typed folders and builds the rows just as
    // Next would, then returns to page 0. If that fails, the page does not change.
    LeavePage();
  } catch (const std::exception& AError) {
    ShowBulkError(AError);
    return;
  }
  --FPage;
  ShowPage();
}

// With three files and no pauses, the first pass leaves page 1 and loads file 1 on page 2. The
// next two passes save files 1 and 2 and load the one after, and the fourth saves file 3, reaches
// page 5 and closes the form. With pauses, each press makes one pass.
void TfrmOverseerBulkExport::btnNextClick() {
  // Without pauses one press runs every file: each pass writes the file shown and moves on to the next.
  for (;;) {
    // Removes the farm name that an earlier pause put into the caption.
    setWindowTitle(kCaption);
    try {
      // The save comes before FPage moves, so a failed write leaves the wizard on the same file
      // and another press tries it again.
      LeavePage();
    } catch (const std::exception& AError) {
      ShowBulkError(AError);
      return;
    }
    ++FPage;
    ShowPage();
    // The count is read after LeavePage, since leaving page 1 builds the rows anew.
    const int rows = FExport->RowCount();
    // The last file page is rows + 1. With no rows that is page 1, so page 2 already ends the
    // wizard and the message tells the user why.
    if (FPage > rows + 1) {
      accept();
      if (rows == 0) GetMessagePrompt().Show("No source files found.", TPromptKind::Information, {TPromptButton::OK});
      return;
    }
    // Only pages from 2 on have a source file, at row FPage - 2, so reaching the folders page ends
    // the press here.
    if (FPage <= 1) return;
    ProgressBar1->setMaximum(rows);
    ProgressBar1->show();
    try {
      ShowBulkExportFile(FPage, *FExport, *FFile, *FFarm);
    } catch (const std::exception& AError) {
      ShowBulkError(AError);
      return;
    }
    // Page 2 sets the bar to 1 and the last file page sets it to rows, which fills it.
    ProgressBar1->setValue(FPage - 1);
    lblRows->setText(QString::fromStdString(BulkExportFileText(FPage, rows)));
    // The label and the bar repaint once a file; no input is handled meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // A pause stops with the project loaded but not yet saved. Edits in the grid go into FFile,
    // and the LeavePage of the next press writes them out.
    if (FExport->PauseForEachFarm) {
      setWindowTitle(QString::fromStdString(BulkExportFileCaption(FExport->GetRow(FPage - 2).TvxName())));
      FGrid->SetOverseerFile(FFile.get());
      // Shown first: the grid lays its tabs out for the size it has.
      FGrid->show();
      FGrid->Prepare();
      return;
    }
  }
}
