/*
 * Walks the user through importing pasture covers from a CSV file in two steps shown in one
 * window. The importer keeps the parsed fields and records, while the two grids fetch their cells
 * through callbacks that read the importer. An edit therefore goes into the importer first, and
 * the grid is then invalidated. LoadFile supplies the lines, ShowFields and ShowPaddocks set up
 * the steps, and btnOKClick uses FMode to tell whether to move on to step 2 or to write to the
 * occasion.
 */
#include "frames/covers/frm_cover_csv.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "common/persist/suspend_guard.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/covers/cover_import_cells.h"
#include "import/covers/cover_csv_import.h"
#include "import/covers/csv_importer.h"
#include "model/core/plan.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/pastoral_block_list.h"
#include "platform/canvas/system_colors.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr int kCSVTopHeight = 70;        // pixels: the top panel in step 1
constexpr int kCSVTopHeightRecords = 45;  // pixels: in step 2
constexpr int kCSVButtonRow = 45;        // pixels below the grids
constexpr TColour kCSVFieldInUse = RGBColor(254, 241, 181);
constexpr TColour kCSVFieldIgnored = RGBColor(128, 128, 128);
// Indexed by line number: 0 to 2 are sample rows of the file and 3 is the drop-down of field
// kinds.
const char* const kCSVLineTitles[] = {"Row 1", "Row 2", "Row 3", "Import as"};

// Both grids use group 0 alone, so a band is found by its type. It must exist, as the pointer is
// dereferenced directly.
void SetCSVBand(TQuorReport& AReport, TBandType AType, int ARows, int ACols) {
  TQuorReportBand& band = *AReport.GetBand(0, AType);
  band.SetRowCount(ARows);
  band.SetColCount(ACols);
}

}  // namespace

TfrmCoverCSV::TfrmCoverCSV(QWidget* AParent)
    : TModalForm("TfrmCoverCSV", AParent), FImporter(std::make_unique<TCSVImporter>()) {
  setWindowTitle(QStringLiteral("CSV File Import"));
  resize(450, 540);
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  pnlTop = new QWidget(this);
  lblIntro = new QLabel(QStringLiteral("The first three rows of the selected file are shown below."), pnlTop);
  lblSelect = new QLabel(pnlTop);
  lblSelect->setWordWrap(true);
  rptFields = new TQuorReport(this);
  rptRecords = new TQuorReport(this);
  SetUpCoverImportGrid(*rptFields);
  SetUpCoverImportGrid(*rptRecords);
  rptRecords->hide();
  rptFields->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetFieldCell(ACell); };
  rptFields->Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    if (ACell.BandType() != btData) return;
    // In columns, field f is data row f. In rows, column 0 holds the titles, so column 3 is field
    // 2, and a hit on column 0 gives -1, which FieldKindPicked ignores.
    const int field = FInColumns ? ACell.Row() : ACell.Col() - 1;
    const int line = FInColumns ? ACell.Col() : ACell.Row();
    if (line == 3) FieldKindPicked(field, ACell.Text());
  };
  rptRecords->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetRecordCell(ACell); };
  rptRecords->Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    if (ACell.BandType() == btData && ACell.Col() == 3) PaddockPicked(ACell.Row(), ACell.ItemIndex());
  };
  btnFormat = new QPushButton(QStringLiteral("Show in Columns"), this);
  btnFormat->hide();
  btnOK = new QPushButton(QStringLiteral("Next >"), this);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  connect(btnFormat, &QPushButton::clicked, this, [this] { btnFormatClick(); });
  // The control pointers start without a value, so the layout may run only after all of them are
  // created.
  LayOutControls();
}

// Defined here because the unique_ptr needs the complete TCSVImporter to delete it, and the header
// only declares that class.
TfrmCoverCSV::~TfrmCoverCSV() = default;

bool TfrmCoverCSV::LoadFile() {
  TFileDialogOptions options;
  options.Title = "Select a CSV file:";
  options.Filter = "CSV files|*.csv|All files|*.*";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  if (files.empty()) return false;
  FImporter->LoadFile(files.front());
  return true;
}

TModalResult TfrmCoverCSV::ShowModal() {
  FormShow();
  return TModalForm::ShowModal();
}

void TfrmCoverCSV::FormShow() {
  // Set before ShowFields, whose layout reads the mode for the height of the top panel.
  FMode = cmFields;
  ShowFields();
}

void TfrmCoverCSV::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  LayOutControls();
}

void TfrmCoverCSV::LayOutControls() {
  const int top = FMode == cmFields ? kCSVTopHeight : kCSVTopHeightRecords;
  pnlTop->setGeometry(0, 0, width(), top);
  lblIntro->setGeometry(10, 8, width() - 20, 18);
  lblSelect->setGeometry(10, FMode == cmFields ? 32 : 12, width() - 20, 30);
  // Both grids get the same rectangle, since one is hidden while the other shows. In a window 540
  // high it is 540 - 70 - 45 = 425 pixels high in step 1 and 450 in step 2; the lower bound of 0
  // covers very small windows.
  const int gridHeight = std::max(height() - top - kCSVButtonRow, 0);
  rptFields->setGeometry(8, top, width() - 16, gridHeight);
  rptRecords->setGeometry(8, top, width() - 16, gridHeight);
  const int buttons = height() - kCSVButtonRow + 10;
  btnFormat->setGeometry(10, buttons, 110, 25);
  btnOK->setGeometry(width() - 172, buttons, 75, 25);
  btnCancel->setGeometry(width() - 87, buttons, 75, 25);
}

// PaddockPicked resolves entry numbers against this list, so it is rebuilt as each step opens.
// Without an occasion it is empty.
void TfrmCoverCSV::FillChoices() { FChoices = FEvent ? PaddockChoices(*FEvent) : std::vector<TPaddock*>{}; }

void TfrmCoverCSV::ShowFields() {
  FillChoices();
  FImporter->LoadFields();
  rptRecords->hide();
  lblIntro->show();
  rptFields->show();
  const int fields = FImporter->GetFields().GetCount();
  // A file of 6 fields takes 6 data rows by 4 columns in columns, or 4 rows by 7 columns in rows,
  // where the extra column holds the titles.
  if (FInColumns) {
    SetCSVBand(*rptFields, btColHeader, 1, 4);
    SetCSVBand(*rptFields, btData, fields, 4);
    btnFormat->setText(QStringLiteral("Show in Rows"));
  } else {
    SetCSVBand(*rptFields, btColHeader, 0, 1 + fields);
    SetCSVBand(*rptFields, btData, 4, 1 + fields);
    btnFormat->setText(QStringLiteral("Show in Columns"));
  }
  for (TBandType type : {btGroupHeader, btTotal, btFootNote}) SetCSVBand(*rptFields, type, 0, 0);
  lblSelect->setText(QStringLiteral("Select fields for ") +
                     QStringLiteral(" Paddock Name and Cover, then click \"Next\"..."));
  btnOK->setText(QStringLiteral("Next >"));
  btnOK->setEnabled(FImporter->GetFields().Ready(FFixedDate));
  LayOutControls();
  rptFields->Refresh(true);
}

void TfrmCoverCSV::ShowPaddocks() {
  FillChoices();
  FImporter->LoadRecords();
  // Matching comes after loading and before the grid and OK are set up, as both depend on the
  // records' paddocks. Without a plan no automatic match is made.
  if (FPlan) MatchPaddocks(FImporter->GetRecords(), FPlan->GetPastoralBlocks());
  rptFields->hide();
  lblIntro->hide();
  SetCSVBand(*rptRecords, btColHeader, 1, 4);
  SetCSVBand(*rptRecords, btData, FImporter->GetRecords().GetCount(), 4);
  for (TBandType type : {btGroupHeader, btTotal, btFootNote}) SetCSVBand(*rptRecords, type, 0, 0);
  rptRecords->show();
  lblSelect->setText(QStringLiteral("Select a Tovrel paddock for each record, then click OK."));
  btnOK->setText(QStringLiteral("OK"));
  btnOK->setEnabled(FImporter->GetRecords().AnyPaddocks());
  LayOutControls();
  rptRecords->Refresh(true);
}

void TfrmCoverCSV::btnOKClick() {
  if (FMode == cmFields) {
    // Ends an edit still open so that its pick can count in the check below.
    rptFields->FinishEditing();
    if (!FImporter->GetFields().Ready(FFixedDate)) return;
    FMode = cmPaddocks;
    ShowPaddocks();
    return;
  }
  rptRecords->FinishEditing();
  if (!FEvent || !FImporter->GetRecords().AnyPaddocks()) return;
  int notUsed = 0;
  {
    // The inner block ends the guard's life before the message appears, so the guard is not held
    // while the user reads it.
    const TSuspendGuard suspended(FPlan);
    notUsed = ApplyCovers(FImporter->GetRecords(), *FEvent);
  }
  // Reached only if ApplyCovers returned; an exception leaves the import marked as cancelled.
  FCancelled = false;
  if (notUsed > 0) MessageOK(CoversNotUsedMessage(notUsed));
  accept();
}

void TfrmCoverCSV::btnCancelClick() { reject(); }

void TfrmCoverCSV::btnFormatClick() {
  FInColumns = !FInColumns;
  rptFields->Invalidate();
  // Turning the grid swaps rows and columns, so its bands have to be sized again.
  ShowFields();
}

void TfrmCoverCSV::FieldKindPicked(int AField, const std::string& AText) {
  if (AField < 0 || AField >= FImporter->GetFields().GetCount()) return;
  FImporter->GetFields().SetKindByCaption(AField, AText);
  btnOK->setEnabled(FImporter->GetFields().Ready(FFixedDate));
  rptFields->Invalidate();
}

void TfrmCoverCSV::PaddockPicked(int ARow, int AItem) {
  TCSVRecordList& records = FImporter->GetRecords();
  if (ARow < 0 || ARow >= records.GetCount()) return;
  // Must use the same records, row and choices as PaddockEntries, so that an entry number means
  // the paddock shown under it.
  records.GetRecord(ARow).Paddock = PaddockOfItem(records, ARow, FChoices, AItem);
  // Asked after each pick, since going back to entry 0 can take away the last paddock chosen.
  btnOK->setEnabled(records.AnyPaddocks());
  rptRecords->Invalidate();
}

std::vector<std::string> TfrmCoverCSV::PaddockEntries(int ARow) const {
  return CoverImportPaddockEntries(PaddockItems(FImporter->GetRecords(), ARow, FChoices));
}

void TfrmCoverCSV::GetFieldCell(TReportCell& ACell) {
  InitCoverImportCell(ACell);
  if (FInColumns) {
    ACell.SetColWidth(ACell.Col() == 3 ? 2.0 : 1.0);
    if (ACell.BandType() == btColHeader) {
      if (ACell.Col() < 4) ACell.SetText(kCSVLineTitles[ACell.Col()]);
      return;
    }
  } else if (ACell.Col() == 0) {
    if (ACell.BandType() != btData || ACell.Row() > 3) return;
    ACell.SetText(kCSVLineTitles[ACell.Row()]);
    ACell.SetBold(true);
    ACell.SetShaded(true);
    return;
  }
  if (ACell.BandType() != btData) return;
  // The same mapping as in the edit handler set by the constructor; the two must change together.
  const int field = FInColumns ? ACell.Row() : ACell.Col() - 1;
  const int line = FInColumns ? ACell.Col() : ACell.Row();
  const TCSVFieldList& fields = FImporter->GetFields();
  if (field < 0 || field >= fields.GetCount() || line > 3) return;
  const TCSVField& f = fields.GetField(field);
  if (f.GetInUse())
    ACell.SetBold(true);
  else
    ACell.SetTextColor(kCSVFieldIgnored);
  if (line < 3) {
    ACell.SetText(f.GetCaption(line));
    ACell.SetAlignment(caLeft);
    if (f.GetInUse()) ACell.SetColor(kCSVFieldInUse);
    ACell.SetState(csSelectable);
    return;
  }
  ACell.SetStyle(csList);
  ACell.SetColor(clWhite);
  ACell.SetText(TovrelFieldCaption(f.GetTovrelField()));
  // The items are built only when the grid asks for the list, which spares that work for other
  // calls.
  if (ACell.NeedsList()) ACell.Items() = fields.KindItems(field, FFixedDate);
  ACell.SetState(csEditable);
}

// Reads the records on each call, so a paddock set by PaddockPicked shows at the next redraw.
// Edits are taken from column 3 alone.
void TfrmCoverCSV::GetRecordCell(TReportCell& ACell) {
  InitCoverImportCell(ACell);
  const int col = ACell.Col();
  ACell.SetColWidth(col == 0 ? 0.3 : col == 3 ? 2.0 : 1.0);
  if (ACell.BandType() == btColHeader) {
    static const char* const kTitles[] = {"", "Paddock", "Cover", "Tovrel Paddock"};
    if (col < 4) ACell.SetText(kTitles[col]);
    return;
  }
  const TCSVRecordList& records = FImporter->GetRecords();
  if (ACell.BandType() != btData || ACell.Row() >= records.GetCount()) return;
  const TCSVRecord& record = records.GetRecord(ACell.Row());
  switch (col) {
    case 0: ACell.SetShaded(true); break;
    case 1:
      ACell.SetText(record.PaddockName);
      ACell.SetAlignment(caLeft);
      ACell.SetState(csSelectable);
      break;
    case 2:
      ACell.SetText(record.Cover);
      ACell.SetState(csSelectable);
      break;
    case 3:
      CoverImportPaddockCell(ACell, record.Paddock,
                             ACell.NeedsList() ? PaddockEntries(ACell.Row()) : std::vector<std::string>{});
      break;
    default: break;
  }
}
