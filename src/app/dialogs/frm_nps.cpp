/*
 * Asks a short survey in one borderless window whose four pages lie on top of each other, one
 * visible at a time. The constructor builds all pages; the connection and log must then be set
 * before Initialise loads the tags, and ShowModal comes last. A click on a score starts a timer
 * that leads to the tag page; its OK goes to the free-text page or straight to the thanks page,
 * where the answers are uploaded and a second timer closes the window. The grids draw from FData,
 * and FStatus carries the outcome back to Run's caller.
 */
#include "app/dialogs/frm_nps.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <vector>

#include "app/online/survey_connect.h"
#include "app/survey/nps_offer.h"
#include "common/app/tovrel_persist.h"
#include "common/text/text_utils.h"
#include "controls/base/custom_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_draw.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/timer/timer_factory.h"

namespace {

// One pixel is left on each side, where the black window shows through as a frame around the white
// pages.
constexpr int kNPSInner = TfrmNPS::kClientWidth - 2;   // the pages' width inside the frame, pixels
constexpr int kNPSInnerHeight = TfrmNPS::kClientHeight - 2;
constexpr int kNPSScoreRows = 5;
// Scores 1 to 10 sit in the columns of the same number; columns 0 and 11 stay empty as side
// margins.
constexpr int kNPSScoreCols = 12;
constexpr int kNPSScoreRowHeight = 30;  // points
constexpr int kNPSCircleRow = 2;
// Each line of tags takes six grid rows: row 0 above the box, rows 1 to 4 for the box, row 5 below
// it.
constexpr int kNPSTagBandRows = 6;
// These values hold blue in the high byte, so 0x800000 is navy.
constexpr TColour kNPSNavy = 0x800000;
constexpr TColour kNPSGrey = 0x808080;
const QColor kNPSTextGrey(0x80, 0x80, 0x80);

QLabel* NPSBand(QWidget* AParent, const QString& AText, int ATop, int AHeight, int ASize, const QColor& AColour) {
  auto* label = new QLabel(AText, AParent);
  label->setGeometry(0, ATop, kNPSInner, AHeight);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QFont font("Tahoma");
  font.setPixelSize(ASize);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, AColour);
  label->setPalette(palette);
  return label;
}

QPushButton* NPSButton(QWidget* AParent, const char* AName, const QString& ACaption, int AX) {
  auto* button = new QPushButton(ACaption, AParent);
  button->setObjectName(AName);
  // Buttons are centred vertically in the band of kBandHeight at the foot of the page; only the
  // left edge varies.
  button->setGeometry(AX, kNPSInnerHeight - TfrmNPS::kBandHeight + (TfrmNPS::kBandHeight - TfrmNPS::kButtonHeight) / 2,
                      TfrmNPS::kButtonWidth, TfrmNPS::kButtonHeight);
  return button;
}

QWidget* NPSPage(QWidget* AParent, const char* AName) {
  auto* page = new QWidget(AParent);
  page->setObjectName(AName);
  page->setGeometry(1, 1, kNPSInner, kNPSInnerHeight);
  // The page must fill its own background, or the black of the window would show behind its
  // controls.
  page->setAutoFillBackground(true);
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, Qt::white);
  page->setPalette(palette);
  // Pages start hidden; the constructor shows the score page once all of them are built.
  page->hide();
  return page;
}

TQuorReport* NPSGrid(QWidget* AParent, const char* AName, int ATop, int AHeight) {
  auto* report = new TQuorReport(AParent);
  report->setObjectName(AName);
  report->setGeometry(0, ATop, kNPSInner, AHeight);
  report->SetBorder(false);
  // The grids lie flat on the white page: no bevel along their edges.
  report->SetBevelOuter(bvNone);
  report->SetBackColor1(0xFFFFFF);
  report->SetBackColor2(0xFFFFFF);
  report->SetColor(0xFFFFFF);
  report->SetHideSelection(true);
  report->SetGroupCount(1);
  TQuorReportGroup& group = report->GetGroups(0);
  // Headers, total and footnote get no rows, so the data band alone fills the grid.
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(0);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  return report;
}

}  // namespace

TfrmNPS::TfrmNPS(QWidget* AParent)
    : TModalForm("TfrmNPS", AParent),
      FScoreTimer(GetTimerFactory().CreateTimer()),
      FThanksTimer(GetTimerFactory().CreateTimer()) {
  SetBorderlessLook(kClientWidth, kClientHeight, Qt::black, 13);

  // The left edge of a centred button. The score page's two buttons sit one button width to either
  // side of it, which leaves a gap one button wide between them.
  const int buttonsMiddle = (kNPSInner - kButtonWidth) / 2;
  // The grid begins below the two text bands, which are 40 and 145 high, and runs down to the
  // button band.
  const int gridTop = 40 + 145;

  pnlScore = NPSPage(this, "pnlScore");
  NPSBand(pnlScore, "Pardon the interruption - can we ask you two quick questions?", 0, 40, 16, kNPSTextGrey);
  NPSBand(pnlScore, "How likely are you to recommend Tovrel to a friend or colleague?", 40, 145, 27, kNPSTextGrey);
  rptScore = NPSGrid(pnlScore, "rptScore", gridTop, kNPSInnerHeight - gridTop - kBandHeight);
  BuildScoreGrid();
  btnLater = NPSButton(pnlScore, "btnLater", "Ask me later", buttonsMiddle - kButtonWidth);
  btnNever = NPSButton(pnlScore, "btnNever", "Don't ask me again", buttonsMiddle + kButtonWidth);

  pnlTags = NPSPage(this, "pnlTags");
  lblTagCaption = NPSBand(pnlTags, "", 0, 80, 27, Qt::black);
  lblTagCaption->setObjectName("lblTagCaption");
  NPSBand(pnlTags, "Click as many as you think apply, or just click OK.", 80, 40, 15, Qt::black);
  rptTags = NPSGrid(pnlTags, "rptTags", 120, kNPSInnerHeight - 120 - kBandHeight);
  BuildTagGrid();
  btnTagsOK = NPSButton(pnlTags, "btnTagsOK", "OK", buttonsMiddle);

  pnlCustom = NPSPage(this, "pnlCustom");
  NPSBand(pnlCustom, "Can you briefly tell us what the \"Something else\" is?", 0, 80, 27, Qt::black);
  memCustom = new QPlainTextEdit(pnlCustom);
  memCustom->setObjectName("memCustom");
  QFont memoFont("Tahoma");
  memoFont.setPixelSize(16);
  memCustom->setFont(memoFont);
  memCustom->setGeometry(20, 120, kNPSInner - 40, kNPSInnerHeight - 120 - kBandHeight - 20);
  btnCustomOK = NPSButton(pnlCustom, "btnCustomOK", "OK", buttonsMiddle);

  pnlThanks = NPSPage(this, "pnlThanks");
  NPSBand(pnlThanks, "Thank you!", 0, 80, 27, Qt::black);
  NPSBand(pnlThanks, "Your feedback helps us to improve our products and services.", 120, 160, 27, Qt::black);
  btnThanksOK = NPSButton(pnlThanks, "btnThanksOK", "OK", buttonsMiddle);
  btnThanksOK->hide();

  QObject::connect(btnLater, &QPushButton::clicked, this, [this] { btnLaterClick(); });
  QObject::connect(btnNever, &QPushButton::clicked, this, [this] { btnNeverClick(); });
  QObject::connect(btnTagsOK, &QPushButton::clicked, this, [this] { btnTagsOKClick(); });
  QObject::connect(btnCustomOK, &QPushButton::clicked, this, [this] { btnCustomOKClick(); });
  QObject::connect(btnThanksOK, &QPushButton::clicked, this, [this] {
    FStatus = npOK;
    done(static_cast<int>(TModalResult::mrOK));
  });
  FScoreTimer->SetInterval(kScoreDelay);
  FScoreTimer->SetOnTimer([this] { ShowTagPage(); });
  FThanksTimer->SetInterval(kThanksDelay);
  FThanksTimer->SetOnTimer([this] { ThanksTimerFired(); });
  pnlScore->show();
}

TfrmNPS::~TfrmNPS() = default;

// Sets the size of the score grid and the handlers that fill, draw and answer its cells. The
// handlers work from the column number and FData, so no score is stored in the grid itself.
void TfrmNPS::BuildScoreGrid() {
  TQuorReportBand& data = rptScore->GetGroups(0).Data();
  data.SetRowCount(kNPSScoreRows);
  data.SetColCount(kNPSScoreCols);
  data.SetRowHeight(kNPSScoreRowHeight);
  rptScore->Events().OnGetCell = [](TQuorReport&, TReportCell& ACell) {
    ACell.SetGradientFill(false);
    ACell.Frame().Hide();
    ACell.SetColor(0xFFFFFF);
    const int col = ACell.Col();
    const bool scoreColumn = col >= 1 && col <= 10;
    switch (ACell.Row()) {
      case 1:
        if (scoreColumn) {
          ACell.SetText(std::to_string(col));
          ACell.SetBold(true);
          ACell.SetAlignment(caCenter);
        }
        break;
      case kNPSCircleRow:
        if (scoreColumn) {
          ACell.SetOwnerDraw(true);
          // The circle cell covers rows 2 and 3, which gives it a height of two rows, 60 points.
          ACell.SetRowSpan(2);
        }
        break;
      case 4:
        // The captions span columns 1 to 4 and 7 to 10, aligned outwards, so each one lines up
        // with the end of the scale it describes.
        if (col == 1 || col == 7) {
          ACell.SetText(col == 1 ? "Not at all likely" : "Extremely likely");
          ACell.SetAlignment(col == 1 ? caLeft : caRight);
          ACell.SetColSpan(4);
          ACell.SetTextColor(kNPSGrey);
          ACell.SetSize(10);
        }
        break;
      default:
        break;
    }
  };
  rptScore->Events().OnDrawCell = [this](TQuorReport&, TReportCellDraw& ACell) {
    ACell.Draw();
    TQtCanvas& canvas = *ACell.Canvas();
    // A quarter of the cell's height as radius makes the circle half as high as the cell.
    const int radius = ACell.Height() / 4;
    canvas.SetPenColour(0x000000);
    canvas.SetPenWidth(1);
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    // The chosen score is looked up at each drawing, so ScoreClick only has to store it and
    // invalidate the grid.
    canvas.SetBrushColour(ACell.Col() == FData.GetScore() ? kNPSNavy : 0xFFFFFF);
    canvas.Ellipse(TRect{ACell.CenterX() - radius, ACell.CenterY() - radius, ACell.CenterX() + radius,
                         ACell.CenterY() + radius});
  };
  rptScore->Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) {
    // Both rows of the two-row circle cell are accepted, and the side columns 0 and 11 are ruled
    // out, so ScoreClick gets only 1 to 10.
    if (ACell.BandType() == btData && (ACell.Row() == kNPSCircleRow || ACell.Row() == kNPSCircleRow + 1) &&
        ACell.Col() >= 1 && ACell.Col() <= 10)
      ScoreClick(ACell.Col());
  };
  rptScore->Refresh(true);
}

// Sets the handlers that draw tags as framed boxes on the grid. Odd columns hold tags and even
// ones are gaps, and a box's edges are drawn partly by its own cell and partly by the cells around
// it, so a change to one edge usually needs its neighbour changed too.
void TfrmNPS::BuildTagGrid() {
  rptTags->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    ACell.SetGradientFill(false);
    ACell.Frame().Hide();
    ACell.SetColor(0xFFFFFF);
    ACell.SetSize(10);
    const int col = ACell.Col();
    const int row = ACell.Row();
    const bool tagColumn = col % 2 == 1;
    // Tag columns get three times the width of the gaps.
    ACell.SetColWidth(tagColumn ? 3 : 1);
    // The box of the tag column beside a gap cell, for the gap's side edges.
    TNPSTag* tag = TagAt(tagColumn ? col : col - 1, row);
    // A gap cell also needs the box on its other side, because it draws the edge of each
    // neighbour.
    TNPSTag* right = tagColumn ? nullptr : TagAt(col + 1, row);
    switch (row % kNPSTagBandRows) {
      case 0:
        // The row above a box looks one row ahead, and draws a bottom line only where a box
        // follows.
        if (tagColumn && TagAt(col, row + 1)) {
          ACell.Frame().Bottom().Show();
          ACell.Frame().Bottom().SetColor(0x808080);
        }
        break;
      case 1:
        if (tagColumn && tag) {
          // The first box row carries the whole box: it spans rows 1 to 4 and holds both caption
          // lines.
          ACell.SetRowSpan(4);
          const auto [first, second] = SplitInTwoLines(tag->Caption);
          ACell.Items() = {first, second};
          ACell.SetBold(true);
          ACell.SetSize(11);
          ACell.SetAlignment(caCenter);
          if (tag->Selected) ACell.SetColor(FData.GetSelColor());
          ACell.Frame().Top().Show();
          ACell.Frame().Left().Show();
          ACell.Frame().Top().SetColor(0x808080);
          ACell.Frame().Left().SetColor(0x808080);
          ACell.Frame().Right().Shadow();
          ACell.Frame().Bottom().Shadow();
        }
        // Row 1 goes on into the next case because gap cells need their side edges there too; tag
        // cells pass through it unchanged.
        [[fallthrough]];
      case 2:
      case 3:
      case 4:
        if (!tagColumn) {
          // The box on the left casts its shadow into this gap cell, while the box on the right
          // gets its plain left line.
          if (tag) ACell.Frame().Left().Shadow();
          if (right) {
            ACell.Frame().Right().Show();
            ACell.Frame().Right().SetColor(0x808080);
          }
        }
        break;
      case 5:
        // The row below a box completes the shadow along its bottom edge.
        if (tagColumn && tag) ACell.Frame().Top().Shadow();
        break;
    }
  };
  rptTags->Events().OnClick = [this](TQuorReport&, TReportCellID& ACell) {
    if (ACell.BandType() == btData) TagClick(ACell.Col(), ACell.Row());
  };
}

// Translates a grid cell into the tag whose box covers it, or null for gaps, spacer rows and
// places outside the tag columns. Drawing and clicking both use it, so they agree on where a box
// is.
TNPSTag* TfrmNPS::TagAt(int ACol, int ARow) {
  // Only the grid's own tag columns hold tags: past the last one a place would run on into the next row's tags.
  if (ACol < 1 || ACol >= 2 * TNPSTagList::ColCount || ACol % 2 == 0 || ARow < 0) return nullptr;
  const int inBand = ARow % kNPSTagBandRows;
  if (inBand < 1 || inBand > 4) return nullptr;
  // For example, column 3 and row 8 give tag column (3 - 1) / 2 = 1 and tag row 8 / 6 = 1, with 8
  // % 6 = 2 inside the box.
  return FData.SelList().GetByColRow((ACol - 1) / 2, ARow / kNPSTagBandRows);
}

TModalResult TfrmNPS::ShowModal() {
  const QWidget* owner = parentWidget() ? parentWidget() : this;
  if (const QScreen* screen = owner->screen()) {
    const QRect area = screen->availableGeometry();
    // The area's own origin is added so that the window lands on the owner's screen. On a screen
    // starting at x = 1920 and 1920 wide, a window 800 wide goes to 1920 + 560 = 2480.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  return TModalForm::ShowModal();
}

bool TfrmNPS::Initialise() {
  if (!FData.LoadTagsFromServer()) FStatus = npError;
  // The result says whether there are tags to show, and callers open the window only then. A
  // failed load is recorded separately in FStatus.
  return FData.Any();
}

void TfrmNPS::ScoreClick(int AScore) {
  FData.SetScore(AScore);
  rptScore->Invalidate();
  // The page changes only when the timer fires, which leaves time to see the filled circle and to
  // pick another score.
  FScoreTimer->Start();
}

// Runs when the score timer fires. The caption and the grid's size are set here and not in the
// constructor, because they come from FData, whose tags are loaded after construction.
void TfrmNPS::ShowTagPage() {
  lblTagCaption->setText(QString::fromStdString(FData.GetCaption()));
  TQuorReportBand& data = rptTags->GetGroups(0).Data();
  data.SetColCount(2 * TNPSTagList::ColCount + 1);
  // One extra row closes the last band: three lines of tags need 6 * 3 + 1 = 19 rows. The extra
  // column likewise puts a gap at the right edge.
  data.SetRowCount(kNPSTagBandRows * FData.SelList().RowCount() + 1);
  rptTags->Refresh(true);
  ShowPage(pnlTags);
}

void TfrmNPS::TagClick(int ACol, int ARow) {
  TNPSTag* tag = TagAt(ACol, ARow);
  // A click on a gap or spacer finds no tag and changes nothing.
  if (!tag) return;
  tag->Selected = !tag->Selected;
  rptTags->Invalidate();
}

void TfrmNPS::btnTagsOKClick() {
  // The free-text page comes in between only when FData reports a custom tag; its own OK then
  // leads to ThankAndSend.
  if (FData.AnyCustom()) {
    ShowPage(pnlCustom);
    memCustom->setFocus();
    return;
  }
  ThankAndSend();
}

void TfrmNPS::btnCustomOKClick() {
  const QStringList lines = memCustom->toPlainText().split('\n');
  std::vector<std::string> memo;
  for (const QString& line : lines) memo.push_back(line.toStdString());
  // Splitting an empty text yields one empty line, so the list is cleared to pass on no comment
  // lines at all.
  if (memCustom->toPlainText().isEmpty()) memo.clear();
  FData.SetCommentLines(memo);
  ThankAndSend();
}

void TfrmNPS::ThankAndSend() {
  ShowPage(pnlThanks);
  // Pending events are handled now so that the thanks page can appear before the upload call is
  // made.
  QCoreApplication::processEvents();
  FThanksTimer->Start();
  FStatus = FData.UploadResponseToServer() ? npOK : npError;
}

void TfrmNPS::ThanksTimerFired() {
  FStatus = npOK;
  done(static_cast<int>(TModalResult::mrOK));
}

void TfrmNPS::btnLaterClick() {
  // Both refusals close with mrCancel, so FStatus is what tells "later" from "never".
  FStatus = npLater;
  done(static_cast<int>(TModalResult::mrCancel));
}

void TfrmNPS::btnNeverClick() {
  // Unlike "later", this choice is also sent through FData before the window closes.
  FData.UploadDeferralToServer();
  FStatus = npNever;
  done(static_cast<int>(TModalResult::mrCancel));
}

void TfrmNPS::ShowPage(QWidget* APage) {
  // Setting all four pages in one pass hides the previous page without having to know which it
  // was.
  for (QWidget* page : {pnlScore, pnlTags, pnlCustom, pnlThanks}) page->setVisible(page == APage);
}

std::optional<TNPSStatus> TfrmNPS::Run(QWidget* AParent, TAppLog* ALog) {
  // The dialog is created inside the callback, so no window is built and no tags are loaded unless
  // OfferNPS calls it. The status returned there tells OfferNPS how the survey ended.
  return OfferNPS(GetPersist(), [&] {
    TfrmNPS dialog(AParent);
    dialog.Data().SetConnect(GetSurveyConnect());
    dialog.Data().SetLog(ALog);
    if (dialog.Initialise()) dialog.ShowModal();
    return dialog.Status();
  });
}

// Shows the same dialog directly, without going through OfferNPS or the settings, and discards its
// status.
void TfrmNPS::RunDiagnostic(QWidget* AParent, TAppLog* ALog) {
  TfrmNPS dialog(AParent);
  dialog.Data().SetConnect(GetSurveyConnect());
  dialog.Data().SetLog(ALog);
  if (dialog.Initialise()) dialog.ShowModal();
}
