/*
 * Runs the import window as a small state machine: FStage names the step, and RefreshControls
 * turns it into caption, buttons and hint. Control goes from the first show through FormActivate
 * and LoadRecords to ShowRecords, then from the next button through ApplyRecords to the review,
 * from which the back button undoes the farm and returns to ShowRecords. FImport is shared by both
 * frames and outlives them. The undo moment taken in FormActivate is ended once, by CloseWindow or
 * else by the destructor. FExpanded tells the full window from the small progress window, and
 * FClosed keeps the closing from running twice.
 */
#include "app/import/crs/frm_crs_import.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <exception>

#include "app/import/crs/frame_crs_import_events.h"
#include "app/import/crs/frame_crs_import_records.h"
#include "common/app/tovrel_persist.h"
#include "common/persist/undo_property.h"
#include "controls/base/custom_panel.h"
#include "frames/base/frame_display.h"
#include "model/core/farm.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

constexpr const char* kCRSWindowKey = "CRSImport1";
constexpr int kCRSDesignedWidth = 853;  // client pixels
constexpr int kCRSDesignedHeight = 567;
constexpr int kCRSBottomHeight = 74;
// Set again by Expand: while collapsed the panel fills the window under alClient, so the height it
// was built with is gone.
constexpr int kCRSBottomHeightExpanded = 75;
constexpr int kCRSHintWidth = 434;

// The hints break lines with "\r", which is turned into the line feed a QLabel breaks at: "a\rb"
// shows as two lines. Each "\r" is replaced on its own, so "\r\n" would leave an empty line
// between.
QString CRSHintLabelText(const std::string& AText) {
  QString text = QString::fromStdString(AText);
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

}  // namespace

TfrmCRSImport::TfrmCRSImport(QWidget* AParent) : TModalForm("TfrmCRSImport", AParent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  // Modal over the main window: the drop-down lists of the tables are windows of their own, which an
  // application-modal window would shut out of the mouse.
  setWindowModality(Qt::WindowModal);
  setWindowTitle(QString::fromStdString(CRSStageControls(isBusy).Caption));
  auto* layout = new TAlignLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  pnlBottom = new TCustomPanel(this);
  pnlBottom->SetBevelOuter(bvNone);
  pnlBottom->SetBorderWidth(4);
  pnlBottom->SetColor(clInactiveCaption);
  pnlBottom->SetAlign(alBottom);
  pnlBottom->resize(kCRSDesignedWidth, kCRSBottomHeight);
  lblHint = new QLabel(pnlBottom);
  lblHint->setObjectName(QStringLiteral("lblHint"));
  lblHint->setWordWrap(true);
  lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblHint->setStyleSheet(QStringLiteral("color: rgb(58, 58, 58);"));
  // The fixed hint width leaves at most 853 - 434 = 419 pixels of the designed width for the
  // progress bar and buttons.
  lblHint->resize(kCRSHintWidth, kCRSBottomHeight);
  TAlignLayout::SetAlign(*lblHint, alLeft);
  pnlBottom->AlignLayout().addWidget(lblHint);
  auto* controls = new QWidget(pnlBottom);
  TAlignLayout::SetAlign(*controls, alClient);
  pnlBottom->AlignLayout().addWidget(controls);
  auto* grid = new QGridLayout(controls);
  grid->setContentsMargins(4, 2, 4, 2);
  lblProgress = new QLabel(controls);
  lblProgress->setAlignment(Qt::AlignCenter);
  ProgressBar1 = new QProgressBar(controls);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedSize(211, 16);
  btnBack = new QPushButton(controls);
  btnNext = new QPushButton(controls);
  for (QPushButton* button : {btnBack, btnNext}) {
    // Push buttons in a dialog are auto-default, so the focused one would answer Enter. With that
    // off, the default flag that RefreshControls gives btnNext decides.
    button->setAutoDefault(false);
    button->setMinimumWidth(75);
  }
  grid->addWidget(lblProgress, 0, 0, 1, 3);
  grid->addWidget(ProgressBar1, 1, 0, 1, 3, Qt::AlignHCenter);
  // Column 0 takes the spare width, which keeps both buttons at the right edge while the label and
  // bar span all three columns.
  grid->setColumnStretch(0, 1);
  grid->addWidget(btnBack, 2, 1);
  grid->addWidget(btnNext, 2, 2);
  connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });

  pnlClient = new TCustomPanel(this);
  pnlClient->SetBevelOuter(bvNone);
  pnlClient->SetAlign(alClient);

  resize(kCRSDesignedWidth, kCRSDesignedHeight);
  // Matches the initial FExpanded of true, so the first Collapse has work to do and shows both
  // again.
  lblProgress->hide();
  ProgressBar1->hide();
  CentreOnOwner();
  RefreshControls();
}

TfrmCRSImport::~TfrmCRSImport() {
  FImport.OnProgress = nullptr;
  // A window destroyed without going through CloseWindow still has its undo moment open; a closed
  // one has ended it already.
  if (FStarted && !FClosed) EndUndoMoments();
  // The frames point at the import's records and the farm's events: they go before the import.
  delete FEventsFrame;
  delete FRecordsFrame;
}

void TfrmCRSImport::showEvent(QShowEvent* AEvent) {
  TModalForm::showEvent(AEvent);
  // The window is on the screen before the file is read, as a window activates after it shows.
  if (!FStarted) QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TfrmCRSImport::FormActivate() {
  if (FStarted || FClosed) return;
  // Set before LoadRecords, because RefreshControls lets paints through, closeEvent refuses to
  // close a busy window and UndoImport acts only once this is true.
  FStarted = true;
  // The undo point: later than every change before it, even within the clock's resolution; the changes of this
  // thread are stamped no earlier until the window closes.
  FStartTime = TakeUndoMoment();
  if (Farm) Farm->SaveSnapshot();
  // The callback writes to a widget of this window, so FormClose and the destructor both clear it.
  FImport.OnProgress = [this](TCRSImport& AImport) { ProgressBar1->setValue(AImport.GetProgress()); };
  LoadRecords();
}

// The busy look is put up and painted before the blocking read. After a failure the window stays
// small in isError, where the next button closes it without OK and so undoes the farm.
void TfrmCRSImport::LoadRecords() {
  SetProgressText("Loading Mobs");
  Collapse();
  SetStage(isBusy);
  SetHint("");
  RefreshControls();
  try {
    FImport.Farm = Farm;
    FImport.LoadRecords(FileName);
  } catch (const std::exception&) {
    SetStage(isError);
    SetProgressText("Error Loading Records");
    RefreshControls();
    return;
  }
  ShowRecords();
}

void TfrmCRSImport::ShowRecords() {
  SetStage(isShowMobs);
  if (!FRecordsFrame) FRecordsFrame = new TFrameCRSImportRecords(pnlClient);
  FRecordsFrame->SetData(&FImport, this);
  FRecordsFrame->LoadAll();
  // Expanded before the stored place is loaded, so that place is applied to the full window and
  // not to the progress window.
  Expand();
  if (TTovrelPersist* persist = FindPersist()) {
    TQtFormWindow window(*this);
    persist->LoadForm(window, kCRSWindowKey);
  }
  FRecordsFrame->show();
  RefreshControls();
}

void TfrmCRSImport::ApplyRecords() {
  // Saved before Collapse; afterwards the geometry is that of the progress window and would be
  // stored as step 1's size.
  if (TTovrelPersist* persist = FindPersist()) {
    const TQtFormWindow window(*this);
    persist->SaveForm(window, kCRSWindowKey);
  }
  SetProgressText("Loading Events");
  ProgressBar1->setValue(0);
  Collapse();
  SetStage(isBusy);
  SetHint("");
  RefreshControls();
  if (FRecordsFrame) {
    // The mob choices live in the frame's tables, so they are saved before the import applies the
    // records.
    FRecordsFrame->SaveAll();
    FRecordsFrame->hide();
  }
  try {
    FImport.ApplyRecords();
    if (FImport.Records.Any()) {
      SetStage(isDone);
      if (!FEventsFrame) {
        FEventsFrame = new TFrameCRSImportEvents(pnlClient);
        FEventsFrame->hide();
      }
      FEventsFrame->Reset();
      FEventsFrame->SetData(&FImport);
      Expand();
      const TCRSStepTwoSize size = CRSStepTwoSize(TFrameDisplay::ScreenTextSize());
      // Comes after Expand, which sets a geometry of its own and would override this size.
      resize(size.Width, size.Height);
      FEventsFrame->pnlClient1->resize(size.EditorWidth, FEventsFrame->pnlClient1->height());
      FEventsFrame->show();
      FEventsFrame->LoadAll();
      RefreshControls();
    } else {
      SetStage(isNoEvents);
      // This branch does not expand, so the full bar and the message stay visible in the small
      // window.
      FImport.SetProgress(100);
      SetProgressText("No new Cashmanager events were found.");
      RefreshControls();
    }
    if (Farm) Farm->TouchAll();
  } catch (const std::exception&) {
    // Whatever was applied before the exception remains in the farm until FormClose undoes it.
    SetStage(isError);
    SetProgressText("Error Loading Events");
    RefreshControls();
  }
}

void TfrmCRSImport::Collapse() {
  if (!FExpanded) return;
  const QRect old = geometry();
  const TCRSWindowRect place = CRSCollapsed({old.left(), old.top(), old.width(), old.height()});
  // A minimum size left over from the full window would stop setGeometry from going below it.
  setMinimumSize(0, 0);
  setGeometry(place.Left, place.Top, place.Width, place.Height);
  pnlClient->hide();
  pnlBottom->SetAlign(alClient);
  ProgressBar1->show();
  lblProgress->show();
  FExpanded = false;
  // The panel's alignment changed after setGeometry, so the relayout from that resize does not
  // cover it.
  PlaceBottom();
}

void TfrmCRSImport::Expand() {
  // CRSExpanded works from the current rectangle, so a second call would enlarge an already full
  // window.
  if (FExpanded) return;
  const QRect old = geometry();
  const TCRSWindowRect place = CRSExpanded({old.left(), old.top(), old.width(), old.height()});
  setGeometry(place.Left, place.Top, place.Width, place.Height);
  pnlClient->show();
  pnlBottom->SetAlign(alBottom);
  pnlBottom->resize(pnlBottom->width(), kCRSBottomHeightExpanded);
  ProgressBar1->hide();
  lblProgress->hide();
  FExpanded = true;
  PlaceBottom();
}

void TfrmCRSImport::PlaceBottom() {
  if (QLayout* layout = this->layout()) layout->invalidate();
  if (QLayout* layout = pnlBottom->layout()) layout->invalidate();
}

void TfrmCRSImport::resizeEvent(QResizeEvent* AEvent) {
  TModalForm::resizeEvent(AEvent);
  PlaceBottom();
}

void TfrmCRSImport::SetProgressText(const std::string& AText) { lblProgress->setText(QString::fromStdString(AText)); }

// FHint keeps the raw wording and the label gets the converted one. Visibility is decided in
// RefreshControls, so a new hint needs that call to follow.
void TfrmCRSImport::SetHint(const std::string& AHint) {
  FHint = AHint;
  lblHint->setText(CRSHintLabelText(FHint));
}

void TfrmCRSImport::RefreshControls() {
  const TImportStageControls controls = CRSStageControls(FStage);
  setWindowTitle(QString::fromStdString(controls.Caption));
  btnNext->setText(QString::fromStdString(controls.Next));
  btnBack->setText(QString::fromStdString(controls.Back));
  btnBack->setVisible(controls.BackVisible);
  btnNext->setDefault(controls.NextDefault);
  bool nextEnabled = true;
  if (FStage == isBusy) nextEnabled = false;
  if (FStage == isShowMobs) {
    // Step 1 alone depends on the data: the next button waits until CRSStepOneDone accepts the
    // import, and the hint is rebuilt on every refresh.
    nextEnabled = CRSStepOneDone(FImport);
    SetHint(CRSStepOneHint(FImport));
  }
  btnNext->setEnabled(nextEnabled);
  lblHint->setVisible(!nextEnabled && !FHint.empty());
  // Long steps repaint the small window; what the user clicks waits for them. Not before the window runs: the
  // caller's pending events (its own activation) are its own.
  if (FStarted) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmCRSImport::Refresh() {
  if (FStage == isDone && FEventsFrame) FEventsFrame->Refresh();
}

void TfrmCRSImport::btnNextClick() {
  FImport.DeleteNullEvents();
  switch (FStage) {
    case isShowMobs:
      // With neither a valid record nor a deletion there is nothing to apply, so the window closes
      // as accepted without a step 2.
      if (FImport.Records.AnyValid() || FImport.Existing.AnyDeletions()) {
        ApplyRecords();
      } else {
        FOK = true;
        CloseWindow();
      }
      break;
    case isDone:
    case isNoEvents:
      FOK = true;
      CloseWindow();
      break;
    case isError:
      FOK = false;
      CloseWindow();
      break;
    case isBusy: break;
  }
}

void TfrmCRSImport::btnBackClick() {
  if (FStage == isShowMobs) {
    FImport.DeleteNullEvents();
    FOK = false;
    CloseWindow();
  } else if (FStage == isDone) {
    // The review points at events the undo takes away: it goes first.
    delete FEventsFrame;
    FEventsFrame = nullptr;
    // FStartTime is kept, so step 1 can be applied and undone again as often as the user goes
    // back.
    UndoImport();
    ShowRecords();
  }
}

void TfrmCRSImport::UndoImport() {
  if (Farm && FStarted) Farm->Undo(FStartTime);
}

void TfrmCRSImport::FormClose() {
  // Covers the close box, which reaches this point without a button having set FOK.
  if (FStage == isDone || FStage == isNoEvents) FOK = true;
  FImport.OnProgress = nullptr;
  if (!FOK) {
    // The review's editor would commit into events the undo takes away.
    delete FEventsFrame;
    FEventsFrame = nullptr;
    UndoImport();
  }
}

void TfrmCRSImport::CloseWindow() {
  if (FClosed) return;
  // The undo in FormClose runs before EndUndoMoments, and FClosed is set before done, so a close
  // event or reject raised by ending the dialog does not repeat the closing.
  FormClose();
  FClosed = true;
  if (FStarted) EndUndoMoments();
  done(FOK ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmCRSImport::closeEvent(QCloseEvent* AEvent) {
  // The small progress window has no close box: a long step is not cut short.
  if (!FClosed && FStage == isBusy && FStarted) {
    AEvent->ignore();
    return;
  }
  CloseWindow();
  AEvent->accept();
}

void TfrmCRSImport::reject() {
  if (FClosed) {
    TModalForm::reject();
    return;
  }
  // isHidden reads the button's own flag and not whether the window is on screen. In stages
  // without a back button Escape does nothing.
  if (!btnBack->isHidden() && btnBack->isEnabled()) btnBackClick();
}

void TfrmCRSImport::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Escape) {
    reject();
    // Accepted even when reject did nothing, so the key does not travel on to a parent.
    AEvent->accept();
    return;
  }
  TModalForm::keyPressEvent(AEvent);
}
