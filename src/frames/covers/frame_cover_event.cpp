/*
 * Shows and edits one cover measuring occasion. Refresh is the centre: it takes the selected point
 * apart into log, plan and calendar, fills the header, cover field and note from them, and sets
 * the occasion and level that the other methods test before they act. Grid text is not stored but
 * asked for cell by cell through GetCell, which reads the block logs on the occasion's day. Edits
 * from the date and cover fields, the grid and the paddock window go to the model, and each of
 * these is refused while the frame is locked.
 */
#include "frames/covers/frame_cover_event.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <algorithm>

#include "common/app/undo_log.h"
#include "common/number_format.h"
#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/base/frame_report.h"
#include "frames/covers/cover_frame_rules.h"
#include "frames/covers/frm_cover_calc2.h"
#include "frames/events/rules/event_header_rules.h"
#include "frames/title/frame_title.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_point.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/period_list.h"
#include "model/periods/model_period_list_set.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

constexpr int kOccasionWidth = 340;        // pixels: the inner panel
constexpr int kOccasionBandHeight = 30;    // pixels
constexpr int kOccasionDateWidth = 100;    // pixels
constexpr int kOccasionFieldTop = 40;      // pixels
constexpr int kOccasionGridTop = 70;       // pixels
constexpr int kOccasionBlockBase = 113;    // pixels: the inner panel without the grid, at block level
constexpr int kOccasionFarmBase = 133;     // pixels: the inner panel besides the grid, at farm level
constexpr int kOccasionExtra = 40;         // pixels
constexpr int kOccasionLinkHeight = 18;    // pixels
constexpr int kOccasionLogoHeight = 18;    // pixels
// TColour keeps blue in the high byte and red in the low one, the reverse of HTML order: 0x3C6400
// is blue 0x3C = 60, green 0x64 = 100, red 0.
constexpr TColour kOccasionFarmIQ = 0x3C6400;    // red 0, green 100, blue 60
constexpr TColour kOccasionFarmIQIQ = 0x008CF0;  // red 240, green 140, blue 0
constexpr TColour kOccasionNoteGrey = 0x808080;

// The FarmIQ picture of the header band: the name on a white tile.
QPixmap OccasionFarmIQPicture() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int farmWidth = metrics.horizontalAdvance(QStringLiteral("Farm"));
  // The 8 is four pixels of space on each side, and the text is drawn from x = 4. Words 26 and 12
  // pixels wide give a tile of 46.
  const int width = farmWidth + metrics.horizontalAdvance(QStringLiteral("IQ")) + 8;
  QPixmap pixmap(width, kOccasionLogoHeight);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(ToQColor(kOccasionFarmIQ), 1));
  painter.setBrush(Qt::white);
  // The half-pixel offset puts the one-pixel pen on pixel centres, so the antialiased outline is
  // not spread over two rows. The size less 1 keeps it inside the picture.
  painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, kOccasionLogoHeight - 1), 4, 4);
  painter.setFont(font);
  // Centres ascent plus descent in the tile: with height 18, ascent 11 and descent 3 the baseline
  // is (18 + 11 - 3) / 2 = 13, so the text spans 2 to 16.
  const int baseline = (kOccasionLogoHeight + metrics.ascent() - metrics.descent()) / 2;
  painter.setPen(ToQColor(kOccasionFarmIQ));
  painter.drawText(4, baseline, QStringLiteral("Farm"));
  painter.setPen(ToQColor(kOccasionFarmIQIQ));
  painter.drawText(4 + farmWidth, baseline, QStringLiteral("IQ"));
  return pixmap;
}

// Changes only WindowText, the role QLabel draws its text in, on a copy of the label's own
// palette, so the other roles stay as they are.
void SetOccasionLabelColour(QLabel& ALabel, TColour AColour) {
  QPalette palette = ALabel.palette();
  palette.setColor(QPalette::WindowText, ToQColor(AColour));
  ALabel.setPalette(palette);
}

}  // namespace

// Builds the controls once, without data; what depends on the occasion is left to Refresh. The
// widgets have Qt parents that delete them, so the destructor frees nothing itself. Loaded comes
// last, when all the controls exist.
TFrameCoverEvent::TFrameCoverEvent(QWidget* AOwner) : TFrameDisplay(AOwner) {
  pnlInner = new TCustomPanel(pnlDisplayBack);
  pnlInner->SetBevelOuter(bvNone);
  // A border of one pixel on a black panel, filled by a white one, gives the thin black outline.
  // LayOut takes the same 2 pixels off the height.
  pnlInner->SetBorderWidth(1);
  pnlInner->SetColor(clBlack);
  // Starts at block level, 113 + 40 = 153 pixels high. FrameResize works the height out again.
  pnlInner->setGeometry(0, 5, kOccasionWidth, kOccasionBlockBase + kOccasionExtra);
  auto* front = new TCustomPanel(pnlInner);
  front->SetAlign(alClient);
  front->SetBevelOuter(bvNone);
  front->SetColor(clWhite);
  front->SetFont(TFont{.Name = "Arial", .Size = 8});
  pnlInner->AlignLayout().addWidget(front);

  pnlEventHeader = new TBevelPanel(front);
  pnlEventHeader->SetAlign(alTop);
  pnlEventHeader->resize(kOccasionWidth, kOccasionBandHeight);
  pnlEventHeader->SetFont(TFont{.Name = "Arial", .Size = 8, .Bold = true});
  front->AlignLayout().addWidget(pnlEventHeader);
  edtDate = new TDatePanel(pnlEventHeader);
  edtDate->setGeometry(6, 4, kOccasionDateWidth, 21);
  edtDate->SetFieldWidth(kOccasionDateWidth);
  edtDate->SetCaption("Date");
  edtDate->SetFormat("dd mmm yy");
  edtDate->SetOnValidate([this](QWidget&) { edtDateValidate(); });
  lblEventSource = new QLabel(pnlEventHeader);
  lblEventSource->setGeometry(kOccasionDateWidth + 12, 0, 150, kOccasionBandHeight);
  lblEventSource->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  pnlFarmIQ = new TCustomPanel(pnlEventHeader);
  pnlFarmIQ->SetBevelOuter(bvNone);
  auto* farmIQ = new QLabel(pnlFarmIQ);
  const QPixmap picture = OccasionFarmIQPicture();
  farmIQ->setPixmap(picture);
  farmIQ->setGeometry(2, 6, picture.width(), kOccasionLogoHeight);
  // Placed from the right edge by the measured width, since the font decides how wide the picture
  // is. The Actual box takes the same end of the band, so the two must not show together.
  pnlFarmIQ->setGeometry(kOccasionWidth - picture.width() - 8, 0, picture.width() + 4, kOccasionBandHeight);
  pnlFarmIQ->hide();
  cbxActual = new QCheckBox(QStringLiteral("Actual"), pnlEventHeader);
  cbxActual->adjustSize();
  cbxActual->move(kOccasionWidth - cbxActual->width() - 6, (kOccasionBandHeight - cbxActual->height()) / 2);
  cbxActual->hide();

  edtCover = new TNumPanel(front);
  edtCover->setGeometry(6, kOccasionFieldTop, 220, 21);
  edtCover->SetCaptionWidth(120);
  edtCover->SetCaption("Block Average Cover");
  edtCover->SetSuffix("kgDM/ha");
  edtCover->SetDecimals(0);
  // A zero leaves the field empty, so that a prompt can stand in it. Refresh relies on this for
  // covers that were not supplied.
  edtCover->SetDisplayZero(false);
  edtCover->SetOnValidate([this](QWidget&) { edtCoverValidate(); });
  lblSource = new QLabel(front);
  lblSource->setGeometry(230, kOccasionFieldTop, kOccasionWidth - 234, 21);
  lblSource->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetOccasionLabelColour(*lblSource, kOccasionNoteGrey);
  edtActive = new QCheckBox(QStringLiteral("Active"), front);
  edtActive->hide();
  connect(edtActive, &QCheckBox::clicked, this, [this] { edtActiveClick(); });

  QuorReport1 = new TQuorReport(front);
  QuorReport1->setGeometry(6, kOccasionGridTop, kOccasionWidth - 14, 0);
  QuorReport1->SetBorder(false);
  QuorReport1->SetPaging(rpNone);
  // The grid as a whole takes edits; GetCell then decides for each cell and opens only the Cover
  // column.
  QuorReport1->SetReadOnly(false);
  QuorReport1->SetTabAction(taDown);
  // Column weights times this many pixels fill the grid's width.
  QuorReport1->SetMaxColWidth(52);
  QuorReport1->SetGroupCount(1);
  TQuorReportGroup& group = QuorReport1->GetGroups(0);
  group.SetPreGroupGap(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(4);
  // No rows until Refresh knows the level and the number of block logs.
  group.Data().SetRowCount(0);
  group.Data().SetColCount(4);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  QuorReport1->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { DataAfterEdit(ACell); };
  QuorReport1->hide();

  lblAddByPaddock = new QLabel(front);
  lblAddByPaddock->setTextFormat(Qt::RichText);
  // The href only makes Qt treat the text as a link. The handler ignores the value that
  // linkActivated passes, so its wording has no effect.
  lblAddByPaddock->setText(QStringLiteral("<a href=\"paddocks\" style=\"color:#0000ff\">Add by Paddock...</a>"));
  lblAddByPaddock->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  connect(lblAddByPaddock, &QLabel::linkActivated, this, [this] { btnCalculateClick(); });

  Title().SetHelpPage("covermeasurements");
  pnlHeader->hide();
  Loaded();
}

TFrameCoverEvent::~TFrameCoverEvent() = default;

const TViewFrameClass& TFrameCoverEvent::FrameCoverEventClass() {
  // Built on the first call and then shared, so each caller gets a reference to the same object.
  static const TViewFrameClass kClass{"TFrameCoverEvent", [](QWidget* AOwner) { return new TFrameCoverEvent(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameCoverEvent::GetFrameClass() const { return FrameCoverEventClass(); }

int TFrameCoverEvent::GetDefaultWidth() const { return pnlInner->width() + 2; }

// Follows the inner panel's present height, so the answer changes once FrameResize has fitted the
// panel to its grid.
int TFrameCoverEvent::GetDefaultHeight() const {
  return GetScreen().CaptionButtonHeight() + pnlInner->height() + 2;
}

// Zero at block level, without an occasion or without a log. Refresh then gives the grid no rows,
// and BlockLog refuses every index.
int TFrameCoverEvent::BlockCount() const {
  return FFarmLevel && FOccasion && FOccasion->GetLog() ? FOccasion->GetLog()->GetBlocks().GetCount() : 0;
}

// Tests the index against the present count, not the grid's row count, which is only set in
// Refresh. Callers take null as nothing to show or store.
TCoverLog* TFrameCoverEvent::BlockLog(int AIndex) const {
  if (AIndex < 0 || AIndex >= BlockCount()) return nullptr;
  return FOccasion->GetLog()->GetBlocks().GetLog(AIndex);
}

// The order matters: level and rows first, then the model's update, then the cover figures, so
// that the covers shown come from after the update.
void TFrameCoverEvent::Refresh() {
  TFrameDisplay::Refresh();
  pnlDisplayBack->SetColor(Palette().Properties().Face());
  pnlHeader->hide();
  // A selected object of another kind gives null here, and the edit handlers then do nothing.
  FOccasion = dynamic_cast<TCoverPoint*>(GetSelObject());
  TCoverLog* log = FOccasion ? FOccasion->GetLog() : nullptr;
  FPlan = FOccasion ? TPlan::GetOwnerPlan(FOccasion) : nullptr;
  FCal = log ? log->GetCal() : nullptr;
  if (!FOccasion || !log || !FPlan || !FCal) return;
  // Lives until the method ends, so the controls below are all set inside the loading scope.
  const TLoadingScope loading(*this);

  // Lengths are compared in bytes, and a tie keeps the earlier block: North, South and Hill give
  // North.
  FLongestName.clear();
  TPastoralBlockList& blocks = FPlan->GetPastoralBlocks();
  for (int i = 0; i < blocks.GetCount(); ++i)
    if (const std::string name = blocks.GetBlock(i)->GetName(); name.size() > FLongestName.size())
      FLongestName = name;

  FFarmLevel = log->GetIsFarmLog();
  edtCover->SetCaption(CoverFieldCaption(FFarmLevel));
  TCoverEvent& event = FOccasion->GetEvent();
  lblEventSource->setText(QString::fromStdString(event.GetFromDisplaySource()));

  const int rows = BlockCount();
  // Only a change of level or row count needs a new layout. FGridRows starts at -1, which no count
  // equals, so the first refresh gets in too. The new values are stored before FrameResize, which
  // reads FGridShown.
  if (FGridShown != FFarmLevel || FGridRows != rows) {
    FGridShown = FFarmLevel;
    FGridRows = rows;
    QuorReport1->GetGroups(0).Data().SetRowCount(rows);
    QuorReport1->setVisible(FFarmLevel);
    FrameResize();
  }

  const int day = FOccasion->GetDate();
  // The periods are run if needed and the covers' status is updated before GetFrom, GetMass and
  // GetDisplay are read below. Read earlier, a computed cover could date from before the last
  // change.
  if (TModelPeriodListSet* periods = FPlan->GetModelPeriods())
    if (TPeriodList* all = periods->GetAllUnits()) all->RunIfNeeded();
  FPlan->GetCovers().UpdateStatus(day);
  // The cells can differ while the row count is the same, so the grid has to ask GetCell again at
  // each refresh.
  QuorReport1->Invalidate();
  QuorReport1->update();
  Title().SetPageName(FOccasion->GetCaption());

  // The date is limited to the calendar's run, whereas the list of occasions is filtered by its
  // display range.
  const TMonthRange& run = FCal->GetRun();
  edtDate->SetMin(run.GetStartDate());
  edtDate->SetMax(run.GetEndDate());
  edtDate->SetDate(day);
  edtDate->SetReadOnly(GetLocked());
  const uint8_t source = event.GetEventSource();
  const TColour textColour = static_cast<TColour>(TImportEventID::TextColorBySource(source));
  edtDate->SetFieldFont(TFont{.Name = "Arial", .Size = 8, .Color = textColour});

  // Only a supplied cover becomes the field's value. A computed 2150 gives value 0, which shows as
  // empty, and the prompt 2150; a computed cover of 0 or less gives no prompt.
  if (FOccasion->GetFrom() == cfSupplied) {
    edtCover->SetValue(FOccasion->GetMass());
    edtCover->SetPrompt("");
  } else {
    edtCover->SetValue(0);
    const float shown = FOccasion->GetDisplay();
    edtCover->SetPrompt(shown > 0 ? FormatPattern(shown, "0") : "");
  }
  edtCover->SetReadOnly(GetLocked());

  const TCoverFrom from = FOccasion->GetFrom();
  bool farmGiven = false;
  // A modelled block cover may rest on a farm cover of the same day, so the farm log is asked
  // whether its point was supplied or came from paddocks. At farm level, or with another source,
  // farmGiven stays false.
  if (!FFarmLevel && from == cfModel)
    if (const TCoverPoint* farmPoint = FPlan->GetCovers().GetByDate(day))
      farmGiven = farmPoint->GetFrom() == cfSupplied || farmPoint->GetFrom() == cfPaddocks;
  const std::string note = CoverSourceNote(from, FFarmLevel, farmGiven);
  lblSource->setText(QString::fromStdString(note));
  // Covers from other sources show no note, even if CoverSourceNote returned text for them.
  lblSource->setVisible((from == cfPaddocks || from == cfBlocks || from == cfModel) && !note.empty());

  const bool fromFarmIQ = source == esFarmIQ;
  pnlFarmIQ->setVisible(fromFarmIQ);
  if (fromFarmIQ) cbxActual->hide();

  const TBandColors band = HeaderBandColors(static_cast<TColour>(TImportEventID::ColorBySource(source)), textColour);
  pnlEventHeader->SetColor(band.Band);
  // The picture's panel takes the band's colour too, or it would stand out as a box on the header.
  pnlFarmIQ->SetColor(band.Band);
  pnlEventHeader->SetBevelShadowColor(band.Shadow);
  pnlEventHeader->SetBevelHighlightColor(band.Highlight);
  SetOccasionLabelColour(*lblEventSource, band.Text);

  edtActive->hide();
  // Filling the box must not count as an edit. Qt emits clicked for the user's action and not for
  // setChecked; the blocker also holds back toggled.
  const QSignalBlocker quiet(edtActive);
  edtActive->setChecked(event.GetActive());
  lblAddByPaddock->setEnabled(!GetLocked());
}

void TFrameCoverEvent::RefreshScale() {
  TFrameDisplay::RefreshScale();
  FrameResize();
}

// Fits the inner panel to the grid, or to the fixed block height, within the background. A grid
// needing 100 pixels asks for 100 + 133 + 40 = 273, but a background 250 high allows only 250 - 10
// = 240.
void TFrameCoverEvent::FrameResize() {
  TFrameDisplay::FrameResize();
  if (!pnlInner) return;
  int gridHeight = 0;
  if (FGridShown) {
    // The final width goes in before the height is measured. The 1000 is provisional and is
    // replaced below by the measured height.
    QuorReport1->resize(pnlInner->width() - 14, 1000);
    gridHeight = QuorReport1->MinHeightWithoutScrolling();
  }
  const int base = FGridShown ? gridHeight + kOccasionFarmBase : kOccasionBlockBase;
  const int client = pnlDisplayBack->height();
  const int height = std::max(0, std::min(client - 10, base + kOccasionExtra));
  // Centred, but not pushed past the left edge: a background 400 wide gives (400 - 340) / 2 = 30,
  // and one narrower than the panel gives 0.
  pnlInner->setGeometry(std::max(0, (pnlDisplayBack->width() - pnlInner->width()) / 2), 5, pnlInner->width(), height);
  // LayOut reads the panel's height, so it has to follow setGeometry.
  LayOut();
  if (FGridShown) QuorReport1->setGeometry(6, kOccasionGridTop, pnlInner->width() - 14, gridHeight);
}

void TFrameCoverEvent::LayOut() {
  // Two pixels go to the border. At 153 high the link stands at 151 - 18 - 8 = 125; in a low panel
  // it stops at 64, just under the cover field, which ends at 61.
  const int inner = pnlInner->height() - 2;
  lblAddByPaddock->setGeometry(8, std::max(kOccasionFieldTop + 24, inner - kOccasionLinkHeight - 8), 150,
                               kOccasionLinkHeight);
}

// An unchanged day stops before the move, so leaving the field without an edit touches nothing in
// the log.
void TFrameCoverEvent::edtDateValidate() {
  if (!FOccasion || GetLocked()) return;
  TCoverLog* log = FOccasion->GetLog();
  const int oldDay = FOccasion->GetDate();
  const int newDay = edtDate->GetDateInt();
  if (!log || newDay == oldDay) return;
  TCoverPoint& moved = ChangeCoverOccasionDate(*log, oldDay, newDay);
  // The old point need not outlive the move, so the member, the selection and the listener are all
  // given the returned one.
  FOccasion = &moved;
  FLastControl = edtDate;
  SetSelObject(&moved);
  if (OnOccasionMoved) OnOccasionMoved(moved);
}

// The undo entry and the snapshot come before SetMass, so that the snapshot holds the cover as it
// was.
void TFrameCoverEvent::edtCoverValidate() {
  if (!FOccasion || GetLocked()) return;
  if (TUndoLog* undo = FindUndoLog()) undo->Add("", "Cover", "");
  FOccasion->SaveSnapshot();
  FOccasion->SetMass(edtCover->GetValue());
}

void TFrameCoverEvent::edtActiveClick() {
  if (FOccasion) FOccasion->GetEvent().SetActive(edtActive->isChecked());
}

void TFrameCoverEvent::btnCalculateClick() {
  if (!FOccasion || !FPlan || GetLocked()) return;
  if (TUndoLog* undo = FindUndoLog()) undo->Add("Calculate", "Cover", "");
  FOccasion->SaveSnapshot();
  // Local references stay with this plan and occasion even if a refresh changes FPlan or FOccasion
  // while the window is open.
  TPlan& plan = *FPlan;
  TCoverPoint& occasion = *FOccasion;
  plan.SetSuspended(true);
  // The destructor lifts the suspension, so an exception cannot leave the plan suspended. It runs
  // at the end of the method: the window goes first, then the log is touched with the plan still
  // suspended, then the plan resumes.
  struct TResume {
    TPlan& Plan;
    ~TResume() { Plan.SetSuspended(false); }
  } resume{plan};
  {
    TfrmCoverCalc2 window(this);
    window.SetEvent(&occasion);
    window.SetFarmLevel(FFarmLevel);
    window.Execute();
  }
  if (TCoverLog* log = occasion.GetLog()) log->Touch();
}

// Called for headers as well as data, so the settings they share come first and the band is tested
// afterwards. Nothing is kept between calls; each answer comes from the logs as they are.
void TFrameCoverEvent::GetCell(TReportCell& ACell) {
  TFrameDisplay::InitBasicCell1(ACell);
  const int col = ACell.Col();
  const int row = ACell.Row();
  static constexpr double kWidths[] = {2.2, 0.9, 0.9, 2.5};
  if (col >= 0 && col < 4) ACell.SetColWidth(kWidths[col]);
  if (col == 3) {
    ACell.Frame().Hide();
  }
  if (ACell.BandType() == btColHeader) {
    static const char* const kHeads[] = {"Block", "Area", "Cover", ""};
    if (col >= 0 && col < 4) ACell.SetText(kHeads[col]);
    ACell.SetBold(col < 3);
    if (col < 3) ACell.SetColor(clBtnFace);
    ACell.SetAlignment(col == 0 ? caCenterLeft : caCenter);
    return;
  }
  if (ACell.BandType() != btData || !FOccasion) return;
  TCoverLog* block = BlockLog(row);
  if (!block) return;
  const int day = FOccasion->GetDate();
  switch (col) {
    case 0:
      ACell.SetText(block->GetName());
      ACell.SetBold(true);
      ACell.SetColor(clBtnFace);
      ACell.SetState(csSelectable);
      ACell.SetAlignment(caCenterLeft);
      break;
    case 1:
      ACell.SetText(BlockAreaText(block->GetAreaOn(day)));
      ACell.SetAlignment(caCenterRight);
      ACell.SetState(csSelectable);
      break;
    case 2: {
      ACell.SetAlignment(caCenterRight);
      ACell.SetColor(clWhite);
      // The lock is applied cell by cell here, and DataAfterEdit tests it again before storing.
      ACell.SetState(GetLocked() ? csSelectable : csEditable);
      ACell.SetBlankZero(true);
      // The same split as in the cover field: a supplied figure is the cell's text, a computed one
      // only its prompt, so the user can tell them apart and types into an empty cell.
      if (block->GetFromOn(day) == cfSupplied) {
        ACell.SetTextColor(clBlack);
        ACell.SetText(FormatPattern(block->GetMassOn(day), "0"));
      } else {
        const float shown = block->GetDisplayMassOn(day);
        ACell.SetText("");
        ACell.SetPrompt(shown > 0 ? FormatPattern(shown, "0") : "");
      }
      break;
    }
    case 3: {
      ACell.SetShrinkText(true);
      ACell.SetTextColor(clGrayText);
      ACell.SetColor(clBtnFace);
      ACell.SetAlignment(caCenterLeft);
      const TCoverFrom from = static_cast<TCoverFrom>(block->GetFromOn(day));
      const TCoverFrom farmFrom = FOccasion->GetFrom();
      // Rows exist only at farm level, so the occasion is itself the farm point and its own source
      // gives the answer that Refresh has to look up for a block.
      const bool farmGiven = farmFrom == cfSupplied || farmFrom == cfPaddocks;
      ACell.SetText(from == cfPaddocks ? "(from paddocks)"
                                       : (from == cfModel && farmGiven ? "(from farm cover)" : ""));
      break;
    }
    default:
      break;
  }
}

// Stores a typed block cover on the occasion's day. A full Refresh follows, because one block's
// figure can also alter the farm cover, the prompts and the notes.
void TFrameCoverEvent::DataAfterEdit(TReportCellEdit& ACell) {
  if (ACell.Col() != 2 || !FOccasion || GetLocked()) return;
  TCoverLog* block = BlockLog(ACell.Row());
  if (!block) return;
  block->SetMassOn(FOccasion->GetDate(), static_cast<float>(ACell.AsFloat()));
  Refresh();
}
