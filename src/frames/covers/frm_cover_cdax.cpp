/*
 * Runs the import of pasture meter records into one measuring occasion, from the undo mark to the
 * written heights. The dialog moves forward through its stages: btnOKClick starts a worker,
 * PollMeter waits on a timer for the done flag, ShowRecords matches and lists the records, and a
 * second btnOKClick writes them. The reading is shared with the worker, and the dialog turns to
 * its records only once that flag is set. Plan and occasion have to be set before ShowModal,
 * because the date, the paddock lists and the writing depend on them. The calling function at the
 * end undoes the plan unless OK finished the job.
 */
#include "frames/covers/frm_cover_cdax.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <exception>

#include "common/app/tovrel_persist.h"
#include "common/persist/suspend_guard.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/covers/cover_import_cells.h"
#include "import/covers/cdax_record_list.h"
#include "import/covers/cover_cdax_import.h"
#include "import/covers/cover_import_start.h"
#include "import/covers/meter_reading.h"
#include "import/covers/pasture_meter_source.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/pastoral_block_list.h"
#include "platform/canvas/system_colors.h"
#include "platform/timer/periodic_timer.h"
#include "platform/timer/timer_factory.h"

namespace {

constexpr int kCDaxWidth = 440;         // pixels
constexpr int kCDaxHeight = 560;        // pixels, with the records shown
constexpr int kCDaxGridTop = 155;       // pixels
constexpr int kCDaxButtonRow = 45;      // pixels below the records
constexpr int kCDaxPollInterval = 500;  // ms
constexpr int kCDaxPortMax = 255;
constexpr TColour kCDaxDateColour = RGBColor(254, 247, 214);
constexpr const char* kCDaxImporting = "Importing...";
constexpr const char* kCDaxImporting2 = "Importing ...";
constexpr const char* kCDaxSelectText = "Select a Tovrel paddock for each record, then click OK.";
constexpr const char* kCDaxNoRecords = "No records found.";

// The meter maker's place on the dialog: a plate meter on its rod over the pasture, drawn by the program.
QPixmap CDaxMeterPicture() {
  QImage image(56, 64, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 170, 90));
  painter.drawRect(0, 54, 56, 10);
  painter.setBrush(QColor(150, 150, 150));
  painter.drawRect(26, 8, 4, 46);
  painter.setBrush(QColor(40, 40, 40));
  painter.drawRoundedRect(18, 4, 20, 12, 3, 3);
  painter.setBrush(QColor(250, 160, 40));
  painter.drawRect(22, 7, 12, 5);
  painter.setBrush(QColor(90, 90, 90));
  painter.drawEllipse(QRectF(10, 48, 36, 8));
  // The painting has to be finished before the image is turned into a pixmap.
  painter.end();
  return QPixmap::fromImage(image);
}

// Without farm data the answer is false. The constructor asks once, so the Test button's
// visibility does not follow a later change of the feature.
bool CDaxDgnReportsActive() {
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().DgnReports().GetActive();
}

// Gives Records() a list to return by reference after Cancel has let go of the reading. The one
// static list is shared and emptied on each call, so nothing put into it lasts until the next
// call.
TCDAXRecordList& NoCDaxRecords() {
  static TCDAXRecordList none;
  none.Clear();
  return none;
}

}  // namespace

// The reading is made with the dialog and not at "Go", so Records() has a list of its own from the
// start and the Test button can fill it without a worker.
TfrmCoverCDax::TfrmCoverCDax(QWidget* AParent)
    : TModalForm("TfrmCoverCDax", AParent), FReading(std::make_shared<TMeterReading>()) {
  setWindowTitle(QStringLiteral("C-Dax Pasture Meter Import"));
  QFont arial("Arial");
  arial.setPixelSize(11);
  setFont(arial);
  imgMeter = new QLabel(this);
  imgMeter->setPixmap(CDaxMeterPicture());
  edtDate = new TDatePanel(this);
  edtDate->SetCaption("Date of Measurement");
  edtDate->SetFormat("dd mmm yy");
  edtPort = new TNumPanel(this);
  edtPort->SetCaption("COM Port");
  edtPort->SetDecimals(0);
  // Both arrow buttons are children of this widget, so disabling it in ShowBusy disables the two
  // together.
  UpDown1 = new QWidget(this);
  FUp = new QToolButton(UpDown1);
  FUp->setArrowType(Qt::UpArrow);
  FDown = new QToolButton(UpDown1);
  FDown->setArrowType(Qt::DownArrow);
  connect(FUp, &QToolButton::clicked, this, [this] { UpDown1Click(true); });
  connect(FDown, &QToolButton::clicked, this, [this] { UpDown1Click(false); });
  edtFresh = new TListPanel(this);
  edtFresh->SetCaption("Include");
  edtFresh->SetItems({"All records", "New since last download"});
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtDate, edtPort, edtFresh}) {
    field->SetCaptionWidth(130);
    field->SetFieldWidth(150);
  }
  Label1 = new QLabel(QStringLiteral("Turn the Pasture Meter on, and click \"Go\"..."), this);
  QFont bold = arial;
  bold.setBold(true);
  Label1->setFont(bold);
  lblFootNote = new QLabel(
      QStringLiteral("(Refer to the Pasture Meter documentation to learn about setting up a Bluetooth connection.)"), this);
  lblFootNote->setWordWrap(true);
  rptRecords = new TQuorReport(this);
  SetUpCoverImportGrid(*rptRecords);
  rptRecords->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetRecordCell(ACell); };
  rptRecords->Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    // Only the paddock column of the data rows leads to a choice; edits ending in other cells are
    // ignored.
    if (ACell.BandType() == btData && ACell.Col() == 3) PaddockPicked(ACell.Row(), ACell.ItemIndex());
  };
  btnOK = new QPushButton(QStringLiteral("Go"), this);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  pnlTest = new QPushButton(QStringLiteral("Test"), this);
  pnlTest->setFlat(true);
  connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
  connect(pnlTest, &QPushButton::clicked, this, [this] { pnlTestClick(); });

  if (TTovrelPersist* persist = FindPersist()) {
    edtPort->SetAsInteger(persist->GetAsInt(kCDaxPortKey));
    edtFresh->SetItemIndex(persist->GetAsBool(kCDaxFreshKey) ? 1 : 0);
  } else {
    edtPort->SetAsInteger(0);
    edtFresh->SetItemIndex(0);
  }
  // Made as high as with the records, less the records until there are some.
  resize(kCDaxWidth, kCDaxHeight - kCDaxGridHeight);
  rptRecords->hide();
  // The date is the occasion's, filled in by FormShow. It is shown for information and cannot move
  // the import to another day.
  edtDate->SetReadOnly(true);
  edtDate->SetReadOnlyColor(kCDaxDateColour);
  pnlTest->setVisible(CDaxDgnReportsActive());
  LayOutControls();
}

TfrmCoverCDax::~TfrmCoverCDax() {
  // The timer's handler calls into this dialog, so it is stopped before anything else goes. The
  // settings below are written however the dialog ended, Cancel included.
  if (FTimer) FTimer->Stop();
  if (TTovrelPersist* persist = FindPersist()) {
    // A settings file that refuses the write (without the program's handler of refused writes) must not end the run
    // from a destructor: the choices are then not kept.
    try {
      persist->SetAsInt(kCDaxPortKey, edtPort->GetAsInteger());
      persist->SetAsBool(kCDaxFreshKey, edtFresh->GetItemIndex() == 1);
    } catch (const std::exception&) {
    }
  }
}

TCDAXRecordList& TfrmCoverCDax::Records() const { return FReading ? FReading->GetRecords() : NoCDaxRecords(); }

void TfrmCoverCDax::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  LayOutControls();
}

void TfrmCoverCDax::LayOutControls() {
  imgMeter->setGeometry(12, 12, 56, 64);
  edtDate->setGeometry(84, 12, 280, 21);
  edtPort->setGeometry(84, 40, 280, 21);
  UpDown1->setGeometry(366, 40, 17, 21);
  FUp->setGeometry(0, 0, 17, 10);
  FDown->setGeometry(0, 11, 17, 10);
  edtFresh->setGeometry(84, 68, 280, 21);
  Label1->setGeometry(12, 100, width() - 24, 18);
  lblFootNote->setGeometry(12, 120, width() - 24, 30);
  // At the full height of 560 the records get 560 - 155 - 45 = 360 pixels, just what ShowComplete
  // adds. At the starting height of 200 they get 0, and the lower bound keeps a still smaller
  // window from giving a negative height.
  rptRecords->setGeometry(8, kCDaxGridTop, width() - 16, std::max(height() - kCDaxGridTop - kCDaxButtonRow, 0));
  const int buttons = height() - kCDaxButtonRow + 10;
  pnlTest->setGeometry(10, buttons, 50, 25);
  btnOK->setGeometry(width() - 172, buttons, 75, 25);
  btnCancel->setGeometry(width() - 87, buttons, 75, 25);
}

TModalResult TfrmCoverCDax::ShowModal() {
  FormShow();
  return TModalForm::ShowModal();
}

void TfrmCoverCDax::FormShow() {
  if (const TCalendar* cal = FPlan ? FPlan->GetCal() : nullptr) {
    edtDate->SetMin(cal->GetRun().GetStartDate());
    edtDate->SetMax(cal->GetRun().GetEndDate());
  }
  if (FEvent) edtDate->SetDateInt(FEvent->GetDate());
}

void TfrmCoverCDax::ShowBusy() {
  btnOK->setText(QStringLiteral("Busy"));
  btnOK->setEnabled(false);
  UpDown1->setEnabled(false);
  edtPort->SetReadOnly(true);
  // Nothing unlocks the port and the "Include" choice again, so a dialog reads the meter once.
  // PollMeter looks at that choice only after the reading has ended, and the lock makes sure it is
  // still the one made at the start.
  edtFresh->SetReadOnly(true);
  Label1->setText(QString::fromUtf8(kCDaxImporting));
  lblFootNote->hide();
}

void TfrmCoverCDax::btnOKClick() {
  if (FStage == cdRead) {
    // Ends an open drop-down first, so that a choice still being edited can reach PaddockPicked
    // before the records are checked. With no paddock chosen at all the dialog stays open.
    rptRecords->FinishEditing();
    if (!FEvent || !Records().AnyPaddocks()) return;
    {
      // The inner block lets the suspension of the plan end before accept() closes the dialog.
      const TSuspendGuard suspended(FPlan);
      ApplyCovers(Records(), *FEvent);
    }
    // FCancelled starts as true and is cleared only here, so closing the window in any other way
    // counts as a cancel without further code.
    FCancelled = false;
    accept();
    return;
  }
  if (FStage != cdReady) return;
  FStage = cdReading;
  ShowBusy();
  // A source given through SetSource before this point is kept; the settings are consulted only
  // when there is none.
  if (!FSource) {
    TTovrelPersist* persist = FindPersist();
    FSource = MakePastureMeterSource(persist ? persist->GetAsString(kCDaxSummaryFileKey) : std::string());
  }
  // The worker's end is passed to the main thread, where it marks the reading done; a reading let go of meanwhile
  // is marked all the same, and nobody reads it.
  TMeterReading::Start(FReading, FSource, edtPort->GetAsInteger(), [reading = FReading] {
    // The callback holds the reading and not the dialog, so it can still run after the dialog is
    // gone. Queuing to the application object sets the flag on the main thread, between ticks of
    // PollMeter and not during one. Without an application object there is nothing to queue to,
    // and the flag is set at once.
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, [reading] { reading->SetDone(true); }, Qt::QueuedConnection);
    else
      reading->SetDone(true);
  });
  // A worker that ends before the first tick is not missed, because the done flag stays set until
  // PollMeter looks at it. The end is noticed up to about 500 ms late.
  FTimer = GetTimerFactory().CreatePeriodicTimer();
  FTimer->SetInterval(kCDaxPollInterval);
  FTimer->SetOnTimer([this] { PollMeter(); });
  FTimer->Start();
}

void TfrmCoverCDax::PollMeter() {
  if (FStage != cdReading || !FReading) return;
  if (!FReading->GetDone()) {
    // The label's own text is the state of the blinking: each tick compares it with one wording
    // and puts in the other.
    Label1->setText(QString::fromUtf8(Label1->text() == QLatin1String(kCDaxImporting) ? kCDaxImporting2
                                                                                        : kCDaxImporting));
    return;
  }
  // Stopped before the records are handled, so the steps below run once for a reading.
  FTimer->Stop();
  ShowComplete();
  TCDAXRecordList& records = Records();
  records.RemoveEmptyRecords();
  if (edtFresh->GetItemIndex() == 1) records.RemoveOldRecords();
  // Removing and sorting have to be finished before ShowRecords, because from then on a grid row
  // number is used directly as the index of a record. Reordering the list later would attach a
  // picked paddock to the wrong record.
  records.Sort();
  // The text passed here appears only if no records are left to list. Records that were read but
  // all removed as old give "No records found." when the reading reported no error.
  ShowRecords(records.GetError().empty() ? kCDaxNoRecords : records.GetError());
}

void TfrmCoverCDax::ShowComplete() {
  FStage = cdRead;
  // The window grows by 360 pixels, so it first moves up by half of that, 180, and its middle
  // stays where it was on the screen.
  move(pos() - QPoint(0, kCDaxGridHeight / 2));
  resize(width(), height() + kCDaxGridHeight);
  btnOK->setText(QStringLiteral("OK"));
  Label1->setText(QStringLiteral("Import Complete."));
}

void TfrmCoverCDax::ShowRecords(const std::string& AEmptyText) {
  TCDAXRecordList& records = Records();
  if (FPlan) MatchPaddocks(records, FPlan->GetPastoralBlocks());
  // One matched paddock is enough to enable OK. PaddockPicked repeats the test after each choice,
  // so clearing the last paddock disables the button again.
  btnOK->setEnabled(records.AnyPaddocks());
  Label1->setText(QString::fromStdString(records.GetAny() ? std::string(kCDaxSelectText) : AEmptyText));
  TQuorReportGroup& group = rptRecords->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(4);
  group.Data().SetRowCount(records.GetCount());
  group.Data().SetColCount(4);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  rptRecords->show();
  LayOutControls();
  rptRecords->Refresh(true);
}

void TfrmCoverCDax::btnCancelClick() {
  if (FStage == cdReading) {
    // The worker keeps its reading and finishes into it; the dialog no longer waits for it.
    FTimer->Stop();
    FReading.reset();
  }
  FCancelled = true;
  reject();
}

// Goes from ready to read within one call, with no worker, timer or poll. The sample records skip
// the removal of empty and old ones, so the "Include" choice has no effect on them.
void TfrmCoverCDax::pnlTestClick() {
  if (FStage != cdReady) return;
  pnlTest->hide();
  ShowBusy();
  Records().FillWithTestData();
  FReading->SetDone(true);
  ShowComplete();
  Records().Sort();
  ShowRecords(kCDaxNoRecords);
}

void TfrmCoverCDax::UpDown1Click(bool AUp) {
  if (edtPort->GetReadOnly()) return;
  // The port stays between 0 and 255: at 255 the up arrow leaves 255, at 0 the down arrow leaves
  // 0. A stored number above the range, say 300, comes back to 255 at the first click.
  edtPort->SetAsInteger(std::clamp(edtPort->GetAsInteger() + (AUp ? 1 : -1), 0, kCDaxPortMax));
}

void TfrmCoverCDax::PaddockPicked(int ARow, int AItem) {
  TCDAXRecordList& records = Records();
  if (ARow < 0 || ARow >= records.GetCount() || !FPlan) return;
  TPaddock* paddock = nullptr;
  if (AItem >= 1) {
    // The list is worked out again with the same arguments as in PaddockEntries, and before the
    // record changes, so the index refers to the entries the user saw. Entry 3 is items[2], as
    // entry 0 is the "Select Paddock..." line. That entry, or an index past the end, leaves the
    // record without a paddock.
    const std::vector<TPaddock*> items = PaddockItems(records, ARow, FPlan->GetPastoralBlocks());
    if (static_cast<size_t>(AItem) <= items.size()) paddock = items[static_cast<size_t>(AItem) - 1];
  }
  records.GetRecord(ARow).Paddock = paddock;
  btnOK->setEnabled(records.AnyPaddocks());
  rptRecords->Invalidate();
}

std::vector<std::string> TfrmCoverCDax::PaddockEntries(int ARow) const {
  if (!FPlan) return CoverImportPaddockEntries({});
  return CoverImportPaddockEntries(PaddockItems(Records(), ARow, FPlan->GetPastoralBlocks()));
}

void TfrmCoverCDax::GetRecordCell(TReportCell& ACell) {
  InitCoverImportCell(ACell);
  const int col = ACell.Col();
  ACell.SetColWidth(col == 3 ? 2.0 : 1.0);
  if (ACell.BandType() == btColHeader) {
    static const char* const kTitles[] = {"FarmID", "PaddockID", "Height (mm)", "Tovrel Paddock"};
    if (col < 4) ACell.SetText(kTitles[col]);
    return;
  }
  const TCDAXRecordList& records = Records();
  // The row is checked against the list as it is now, since Records() can have become empty after
  // the grid was sized.
  if (ACell.BandType() != btData || ACell.Row() >= records.GetCount()) return;
  const TCDAXRecord& record = records.GetRecord(ACell.Row());
  switch (col) {
    case 0: ACell.SetAsInteger(record.FarmID); break;
    case 1: ACell.SetAsInteger(record.PaddockID); break;
    case 2:
      ACell.SetAsFloat(record.Height);
      ACell.SetState(csSelectable);
      break;
    case 3:
      // The drop-down entries are built only when the cell asks for its list; otherwise each
      // drawing of the column would work out the paddocks of each row.
      CoverImportPaddockCell(ACell, record.Paddock,
                             ACell.NeedsList() ? PaddockEntries(ACell.Row()) : std::vector<std::string>{});
      break;
    default: break;
  }
}

bool ImportCoverCDaxFrom(TCoverPoint& AOccasion, QWidget* AParent, std::shared_ptr<TPastureMeterSource> ASource) {
  const double began = BeginCoverImport(AOccasion, "Add", "CDAX Cover Event");
  TfrmCoverCDax form(AParent);
  form.SetPlan(&OccasionPlan(AOccasion));
  form.SetEvent(&AOccasion);
  // Without a source the dialog's own stays empty, and btnOKClick then makes the program's source
  // at "Go".
  if (ASource) form.SetSource(std::move(ASource));
  form.ShowModal();
  if (form.GetCancelled()) {
    OccasionPlan(AOccasion).Undo(began);
    return false;
  }
  // Reached only after OK, so a cancelled import is not counted as an activity.
  CountCoverActivity(AOccasion, kActivityMeterImport);
  return true;
}
