/*
 * Shows and edits the paddock covers of one measuring day in a grid, with a tool bar and menus
 * around it. Refresh takes the selected cover point as the occasion, fills FPaddocks from its log
 * and sizes the data band; the cell callbacks then look up their paddock in FPaddocks by row
 * number, so the list and the row count must change together. An edit goes from DataAfterEdit into
 * the row's log, then to RedrawHost, which passes the redraw to the host window if there is one.
 * Editing handlers stop when there is no occasion or the frame is locked.
 */
#include "frames/covers/frame_cover_day.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "controls/small/panel_frame.h"
#include "frames/covers/cover_dialog_hooks.h"
#include "frames/covers/cover_frame_rules.h"
#include "frames/covers/frm_cover_calc2.h"
#include "frames/properties/paddock_sheet_values.h"
#include "frames/title/frame_title.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/canvas/system_colors.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr int kDayButtonWidth = 86;    // pixels
constexpr int kDayButtonHeight = 28;   // pixels
constexpr int kDayColumns = 5;

TPanelButton* AddDayButton(TPanelFrame& AStrip, const char* ACaption, bool AArrow) {
  // The strip is the Qt parent, so it deletes the button; the frame keeps plain pointers.
  auto* button = new TPanelButton(&AStrip);
  button->SetAlign(alLeft);
  button->resize(kDayButtonWidth, kDayButtonHeight);
  button->SetCaption(ACaption);
  button->setToolTip(QString::fromUtf8(ACaption));
  if (AArrow) {
    button->SetArrow(true);
    button->SetArrowStyle(asMini);
    button->SetArrowDir(adDown);
    button->SetArrowPos(apRight);
  }
  return button;
}

// The sort key of each column.
constexpr TCoverSort kDaySortKeys[kDayColumns] = {csBlock, csName, csArea, csWalk, csCover};

}  // namespace

// The buttons, menus and actions are created before the connections that use them, and the grid's
// callbacks are set once its bands have their sizes. Data rows start at 0 and get their number in
// Refresh.
TFrameCoverDay::TFrameCoverDay(QWidget* AOwner) : TFramePlotReport(AOwner) {
  Title().SetPageName("Pasture Covers");
  Title().SetHelpPage("coverday");
  Title().UID = 399;
  FPaddocks.SetSortBy(csWalk);

  btnNewPaddock = AddDayButton(*pnlButtons11, "New Paddock", false);
  btnDeletePaddock = AddDayButton(*pnlButtons11, "Delete Paddock", false);
  // Stays off until Refresh or EnterCell finds a paddock row selected.
  btnDeletePaddock->SetEnabled(false);
  btnCovers = AddDayButton(*pnlButtons11, "Covers", true);
  btnUnits = AddDayButton(*pnlButtons11, "Units", true);
  // The factor 4 matches the four buttons added above, 4 * 86 = 344 pixels beside the print
  // button; it has to follow when a button is added or removed.
  pnlButtons11->resize(btnPrint11->width() + 4 * kDayButtonWidth + 2, pnlButtons11->height());

  mnuCovers = new QMenu(this);
  itmClear = mnuCovers->addAction(QStringLiteral("Clear..."));
  mnuCovers->addSeparator();
  itmCSVImport = mnuCovers->addAction(QStringLiteral("Import (CSV File) ..."));
  itmCDaxImport = mnuCovers->addAction(QStringLiteral("Import (C-Dax Pasture Meter) ..."));
  // Hidden at first; mnuCoversPopup decides on each opening whether it shows.
  itmCDaxImport->setVisible(false);
  QAction* coversSeparator = mnuCovers->addSeparator();
  coversSeparator->setVisible(false);
  itmCoversShowMass = mnuCovers->addAction(QStringLiteral("Show Mass"));
  itmCoversShowHeight = mnuCovers->addAction(QStringLiteral("Show Height"));
  itmCoversConversion = mnuCovers->addAction(QStringLiteral("Conversion..."));
  for (QAction* hidden : {itmCoversShowMass, itmCoversShowHeight, itmCoversConversion}) hidden->setVisible(false);
  mnuUnits = new QMenu(this);
  itmShowMass = mnuUnits->addAction(QStringLiteral("Mass (kg DM/ha)"));
  itmShowHeight = mnuUnits->addAction(QStringLiteral("Height (cm)"));
  itmShowMass->setCheckable(true);
  itmShowHeight->setCheckable(true);
  mnuUnits->addSeparator();
  itmConversion = mnuUnits->addAction(QStringLiteral("Conversion..."));
  // The print button's own menu, the one it drops down.
  mnuPrint11a->addSeparator();
  itmPrintRecordingList = mnuPrint11a->addAction(QStringLiteral("Print Recording List..."));

  // Both menus share one handler, so the check marks and the meter import entry are brought up to
  // date just before either menu appears.
  connect(mnuCovers, &QMenu::aboutToShow, this, [this] { mnuCoversPopup(); });
  connect(mnuUnits, &QMenu::aboutToShow, this, [this] { mnuCoversPopup(); });
  connect(itmClear, &QAction::triggered, this, [this] { btnClearClick(); });
  connect(itmCSVImport, &QAction::triggered, this, [this] { itmCSVImportClick(); });
  connect(itmCDaxImport, &QAction::triggered, this, [this] { itmCDaxImportClick(); });
  connect(itmShowMass, &QAction::triggered, this, [this] { itmShowMassClick(); });
  connect(itmShowHeight, &QAction::triggered, this, [this] { itmShowHeightClick(); });
  connect(itmConversion, &QAction::triggered, this, [this] { itmConversionClick(); });
  connect(itmPrintRecordingList, &QAction::triggered, this, [this] { itmPrintRecordingListClick(); });
  btnNewPaddock->SetOnClick([this](QWidget&) { btnNewPaddockClick(); });
  btnDeletePaddock->SetOnClick([this](QWidget&) { btnDeletePaddockClick(); });
  // The menu opens at the lower left corner of its button, converted to screen coordinates as
  // popup needs.
  btnCovers->SetOnClick(
      [this](QWidget&) { mnuCovers->popup(btnCovers->mapToGlobal(QPoint(0, btnCovers->height()))); });
  btnUnits->SetOnClick([this](QWidget&) { mnuUnits->popup(btnUnits->mapToGlobal(QPoint(0, btnUnits->height()))); });

  TQuorReport& grid = *QuorReport;
  grid.SetPaging(rpScroll);
  grid.SetReadOnly(false);
  grid.SetTabAction(taDown);
  grid.SetMaxColWidth(80);
  grid.SetGroupCount(1);
  TQuorReportGroup& group = grid.GetGroups(0);
  group.SetPreGroupGap(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(2);
  group.ColHeader().SetColCount(kDayColumns);
  group.Data().SetRowCount(0);
  group.Data().SetColCount(kDayColumns);
  group.Total().SetRowCount(1);
  group.Total().SetColCount(kDayColumns);
  group.FootNote().SetRowCount(0);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Total().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetTotalCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) { DataAfterEdit(ACell); };
  group.Data().Events().OnEnterCell = [this](TQuorReport&, TReportCellID&) { EnterCell(); };
  grid.OnColumnHeaderClick = [this](TQuorReport&, TQuorReportBand&, int ACol, TShiftState) { HeaderClick(ACol); };
  // The pointers are tested because the base frame may not have made these buttons.
  if (btnPlot) btnPlot->hide();
  if (btnTable) btnTable->hide();
  FEditable = true;
  Loaded();
}

TFrameCoverDay::~TFrameCoverDay() = default;

const TViewFrameClass& TFrameCoverDay::FrameCoverDayClass() {
  // Made on the first call and shared by later ones. It carries the class name, a factory and the
  // address of the parent frame's class.
  static const TViewFrameClass kClass{"TFrameCoverDay", [](QWidget* AOwner) { return new TFrameCoverDay(AOwner); },
                                      &TFramePlotReport::FramePlotReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCoverDay::GetFrameClass() const { return FrameCoverDayClass(); }

// Gives null for a row outside the list, such as -1 when nothing is selected, so callers test the
// result instead of checking the range themselves.
TCoverLog* TFrameCoverDay::RowLog(int ARow) const {
  if (ARow < 0 || ARow >= FPaddocks.GetCount()) return nullptr;
  return FPaddocks.GetLog(ARow);
}

int TFrameCoverDay::MeasuredCount() const {
  int measured = 0;
  // A mass of 0 counts as not measured, which is also how btnClearClick empties a day. The total
  // caption and the warning in Refresh both use this count.
  for (int i = 0; i < FPaddocks.GetCount(); ++i)
    if (FPaddocks.GetLog(i)->GetMassOn(FPaddocks.GetDate()) > 0) ++measured;
  return measured;
}

void TFrameCoverDay::Refresh() {
  TFramePlotReport::Refresh();
  // The cast gives null when something other than a cover point is selected; the list is then
  // cleared and the table shows no paddocks.
  FOccasion = dynamic_cast<TCoverPoint*>(GetSelObject());
  TCoverLog* log = FOccasion ? FOccasion->GetLog() : nullptr;
  if (log) {
    FPaddocks.FillFromLogList(log->GetPaddocks());
    // The day is set before sorting, because area and cover are values of a day and the sort can
    // be on either.
    FPaddocks.SetDate(FOccasion->GetDate());
    FPaddocks.Sort();
  } else {
    FPaddocks.Clear();
  }
  Title().SetObjectName(FOccasion ? FOccasion->GetDateAsString() : "");
  FLongestName.clear();
  for (int i = 0; i < FPaddocks.GetCount(); ++i)
    if (const std::string name = FPaddocks.GetLog(i)->GetName(); name.size() > FLongestName.size()) FLongestName = name;
  EnableOutputs(true, true);
  // Follows the refill, so that the rows the grid asks for exist in FPaddocks.
  QuorReport->GetGroups(0).Data().SetRowCount(FPaddocks.GetCount());
  QuorReport->Invalidate();
  QuorReport->update();

  itmPrintRecordingList->setEnabled(FPaddocks.GetCount() > 0 && CoverDialogHooks().PrintRecordingList);
  // The grid's selected row may lie beyond the refilled list; RowLog then gives null and the
  // delete button goes off.
  const bool paddockRow = QuorReport->SelBandType() == btData && RowLog(QuorReport->SelRow()) != nullptr;
  btnDeletePaddock->SetEnabled(paddockRow && !GetLocked());
  btnNewPaddock->SetEnabled(FOccasion && !GetLocked());
  btnUnits->SetCaption(FShowHeight ? "Height" : "Mass");
  // An import or conversion entry is enabled only when its dialog hook is set and the frame is
  // unlocked.
  itmCSVImport->setEnabled(static_cast<bool>(CoverDialogHooks().ImportCSV) && !GetLocked());
  itmCDaxImport->setEnabled(static_cast<bool>(CoverDialogHooks().ImportCDax) && !GetLocked());
  itmConversion->setEnabled(static_cast<bool>(CoverDialogHooks().EditConversion) && !GetLocked());
  itmClear->setEnabled(!GetLocked());
  if (CoverTooFewMeasured(MeasuredCount(), FPaddocks.GetCount())) Warn(kCoverTooFewWarning, "", false);
}

// With a host the redraw is left to it, so that whatever else it shows can follow the change; a
// frame on its own refreshes itself.
void TFrameCoverDay::RedrawHost() {
  if (Host) Host->RefreshContent();
  else Refresh();
}

void TFrameCoverDay::FreezeOrder() {
  // Numbers the rows as they stand now. Without this, changing a cover from 1500 to 2500 in a
  // table sorted by cover would move the row away from under the user at the next sort.
  for (int i = 0; i < FPaddocks.GetCount(); ++i) FPaddocks.GetLog(i)->SetTag(i);
  // The tag sorts ascending whichever way the list ran, and the refills after the edit keep it.
  FPaddocks.SetSortBy(csTag);
  // Forgets the clicked column, so the next header click counts as a first click and sorts
  // ascending.
  FSortCol = -1;
}

// SetSortBy with the key already in use reverses the order, so the first click on a column must
// avoid calling it when the list is already ascending by that key. The frame starts sorted by walk
// order with FSortCol at -1: the first click on Walk changes nothing, the second reverses.
void TFrameCoverDay::HeaderClick(int ACol) {
  if (ACol < 0 || ACol >= kDayColumns) return;
  // Ends an open edit before the rows move, since an edit finds its paddock by row number. If that
  // edit reaches DataAfterEdit, it also resets the sort, and the click then counts as a first one.
  QuorReport->FinishEditing();
  const TCoverSort key = kDaySortKeys[ACol];
  // A first click on a column sorts by it ascending, the same column again reverses.
  if (ACol == FSortCol || FPaddocks.GetSortBy() != key)
    FPaddocks.SetSortBy(key);
  else if (FPaddocks.GetReverse())
    FPaddocks.SetSortBy(key);
  FSortCol = ACol;
  FPaddocks.Sort();
  QuorReport->Invalidate();
  QuorReport->update();
}

// Picks the same three cell methods that the bands' own callbacks use, for callers that hold just
// a cell.
void TFrameCoverDay::GetCell(TReportCell& ACell) {
  switch (ACell.BandType()) {
    case btColHeader: GetHeaderCell(ACell); break;
    case btData: GetDataCell(ACell); break;
    case btTotal: GetTotalCell(ACell); break;
    default: break;
  }
}

void TFrameCoverDay::GetHeaderCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  InitHeader1Cell(ACell, rfEdit);
  ACell.SetGradientFill(false);
  const int col = ACell.Col(), row = ACell.Row();
  // Guards the lookups in kTop, kBottom and kDaySortKeys below.
  if (col < 0 || col >= kDayColumns) return;
  // The widths 1.5 and 2.0 are repeated in the data and total cells; change all three places
  // together.
  if (col == 0) ACell.SetColWidth(1.5);
  if (col == 1) ACell.SetColWidth(2.0);
  if (col <= 1) {
    if (row == 0) {
      ACell.SetText(col == 0 ? "Block" : "Paddock");
      // The block and paddock titles cover both header rows, so row 1 sets no text for them.
      ACell.SetRowSpan(2);
    }
  } else {
    static const char* const kTop[] = {"", "", "Area", "Walk", ""};
    static const char* const kBottom[] = {"", "", "ha", "Order", ""};
    if (row == 0) {
      ACell.SetText(col == 4 ? (FShowHeight ? "Height" : "Mass") : kTop[col]);
      // Hiding the border between the two rows makes title and unit read as one heading.
      ACell.Frame().Bottom().Hide();
    } else {
      ACell.SetText(col == 4 ? (FShowHeight ? "cm" : "kgDM/ha") : kBottom[col]);
      ACell.Frame().Top().Hide();
      // "Order" is the second half of the title "Walk Order" and stays bold; the other columns
      // have a unit or nothing here.
      if (col != 3) ACell.SetBold(false);
    }
  }
  // After FreezeOrder the key is csTag, which belongs to no column, so no heading carries a
  // marker.
  if (kDaySortKeys[col] == FPaddocks.GetSortBy() && row == 0) ACell.SetSortMarker(FPaddocks.GetReverse() ? 1 : -1);
  if (col == 4) ACell.Frame().Right().Shadow();
}

void TFrameCoverDay::GetDataCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  InitDataCell(ACell, rfEdit);
  ACell.SetGradientFill(false);
  const int col = ACell.Col();
  if (col == 0) ACell.SetColWidth(1.5);
  if (col == 1) ACell.SetColWidth(2.0);
  TCoverLog* log = RowLog(ACell.Row());
  // Colours and widths are set by now, so a row without a paddock is still drawn in the table's
  // style.
  if (!log || !FOccasion) return;
  const int day = FPaddocks.GetDate();
  const bool editable = !GetLocked();
  switch (col) {
    case 0: {
      const std::string block = log->GetBlockName();
      ACell.SetText(block.empty() ? "<none>" : block);
      ACell.SetAlignment(caCenterLeft);
      // A paddock can change block only in the farm's table; elsewhere the block name can be
      // selected but not edited.
      if (FarmLevel && editable) {
        ACell.SetStyle(csList);
        ACell.SetState(csEditable);
        ACell.Items().push_back("");
        if (TPlan* plan = TPlan::GetOwnerPlan(FOccasion)) {
          TPastoralBlockList& blocks = plan->GetPastoralBlocks();
          for (int i = 0; i < blocks.GetCount(); ++i) ACell.Items().push_back(blocks.GetBlock(i)->GetName());
        }
      } else {
        ACell.SetState(csSelectable);
      }
      break;
    }
    case 1:
      ACell.SetText(log->GetName());
      ACell.SetAlignment(caCenterLeft);
      ACell.SetState(editable ? csEditable : csSelectable);
      break;
    case 2:
      ACell.SetText(FormatPattern(log->GetAreaOn(day), "0.00"));
      ACell.SetDecimals(2);
      ACell.SetAlignment(caCenterRight);
      ACell.SetState(editable ? csEditable : csSelectable);
      break;
    case 3:
      ACell.SetText(std::to_string(log->GetWalkOrder()));
      ACell.SetAlignment(caCenterRight);
      ACell.SetState(editable ? csEditable : csSelectable);
      break;
    case 4: {
      ACell.SetShaded(false);
      ACell.SetBlankZero(true);
      ACell.SetAlignment(caCenterRight);
      ACell.SetState(editable ? csEditable : csSelectable);
      ACell.Frame().Right().Shadow();
      // Only a supplied cover appears as the cell's text. A cover from another source goes into
      // the prompt further down, so it can be told apart from an entered value and is not taken
      // for one.
      if (log->GetFromOn(day) == cfSupplied) {
        ACell.SetTextColor(clBlack);
        const float mass = log->GetMassOn(day);
        if (FShowHeight) {
          ACell.SetDecimals(1);
          // The conversion works in mm and the table in cm: 85 mm shows as 8.5.
          const float height = FOccasion->GetEvent().MassToHeight(mass) / 10;
          ACell.SetText(height > 0 ? FormatPattern(height, "0.0") : "");
        } else {
          ACell.SetText(mass > 0 ? FormatPattern(mass, "0") : "");
        }
      } else {
        // The text stays empty on purpose, leaving the cell free for typing over the prompt. A
        // value of 0 or less gives no prompt either.
        ACell.SetText("");
        const float shown = FShowHeight ? log->GetDisplayHeightOn(day) / 10 : log->GetDisplayMassOn(day);
        if (shown > 0) ACell.SetPrompt(FormatPattern(shown, FShowHeight ? "0.0" : "0"));
      }
      break;
    }
    default:
      break;
  }
}

void TFrameCoverDay::GetTotalCell(TReportCell& ACell) {
  InitBasicCell(ACell);
  InitHeader2Cell(ACell, rfEdit);
  ACell.SetGradientFill(false);
  ACell.SetShaded(true);
  ACell.Frame().Bottom().Shadow();
  const int col = ACell.Col();
  if (col == 0) ACell.SetColWidth(1.5);
  if (col == 1) ACell.SetColWidth(2.0);
  const int day = FPaddocks.GetDate();
  if (col == 0) {
    ACell.SetText(CoverTotalCaption(MeasuredCount()));
    // The caption also covers the paddock column, which therefore gets no text of its own.
    ACell.SetColSpan(2);
    ACell.SetAlignment(caCenterLeft);
  } else if (col == 2) {
    float area = 0;
    // The area total takes in every paddock listed, measured or not, unlike the mean in the last
    // column.
    for (int i = 0; i < FPaddocks.GetCount(); ++i) area += FPaddocks.GetLog(i)->GetAreaOn(day);
    ACell.SetText(FormatPattern(area, "0.0"));
    ACell.SetAlignment(caCenterRight);
  } else if (col == 4) {
    double weighted = 0, area = 0;
    for (int i = 0; i < FPaddocks.GetCount(); ++i) {
      const TCoverLog& log = *FPaddocks.GetLog(i);
      const float mass = log.GetMassOn(day);
      // Unmeasured paddocks add neither value nor area, so they do not pull the mean towards 0.
      if (mass <= 0) continue;
      const float value = FShowHeight && FOccasion ? FOccasion->GetEvent().MassToHeight(mass) / 10 : mass;
      // Measured paddocks of 2 ha at 2000 and 3 ha at 1500 give 8500 / 5 = 1700; an unmeasured
      // third of 4 ha would leave that as it is. In height mode the heights are averaged, each
      // converted from its own mass.
      weighted += static_cast<double>(log.GetAreaOn(day)) * value;
      area += log.GetAreaOn(day);
    }
    // With no measured area the mean is set to 0 without dividing, and the cell stays blank.
    const double mean = area > 0 ? weighted / area : 0;
    ACell.SetText(mean > 0 ? FormatPattern(mean, FShowHeight ? "0.0" : "0") : "");
    ACell.SetAlignment(caCenterRight);
    ACell.Frame().Right().Shadow();
  }
}

void TFrameCoverDay::DataAfterEdit(TReportCellEdit& ACell) {
  TCoverLog* log = RowLog(ACell.Row());
  if (!log || !FOccasion || GetLocked()) return;
  // Done before the value is stored, so that the redraw after it refills the list in the order the
  // user sees.
  FreezeOrder();
  const int day = FPaddocks.GetDate();
  switch (ACell.Col()) {
    case 0:
      log->SetBlockName(ACell.Text());
      RedrawHost();
      return;
    case 1: log->SetName(ACell.Text()); break;
    case 2: log->SetAreaOn(day, static_cast<float>(ACell.AsFloat())); break;
    // Walk order is a whole number, so typed decimals are rounded: 2.6 becomes 3. Halves go to the
    // even number in the default rounding mode, so 2.5 becomes 2.
    case 3: log->SetWalkOrder(static_cast<int>(std::nearbyint(ACell.AsFloat()))); break;
    case 4:
      // Typed heights are in cm and stored in mm, so 8.5 is passed on as 85. This must stay the
      // reverse of the division by 10 in GetDataCell.
      if (FShowHeight)
        log->SetHeightOn(day, static_cast<float>(ACell.AsFloat() * 10));
      else
        log->SetMassOn(day, static_cast<float>(ACell.AsFloat()));
      break;
    default: return;
  }
  RedrawHost();
}

void TFrameCoverDay::EnterCell() {
  // The same test as in Refresh, repeated because moving the selection does not refresh the frame.
  const bool paddockRow = QuorReport->SelBandType() == btData && RowLog(QuorReport->SelRow()) != nullptr;
  FLastRow = QuorReport->SelRow();
  btnDeletePaddock->SetEnabled(paddockRow && !GetLocked());
}

void TFrameCoverDay::btnNewPaddockClick() {
  if (!FOccasion || GetLocked()) return;
  TCoverLog* log = FOccasion->GetLog();
  TPlan* plan = TPlan::GetOwnerPlan(FOccasion);
  if (!log || !plan) return;
  // From the farm's table the paddock joins the plan's list; from a block's it joins the list
  // found through the parent of the occasion's log.
  TPaddockList* list = FarmLevel ? paddock_sheet::ListOf(plan) : paddock_sheet::ListOf(log->GetParent());
  if (!list) return;
  paddock_sheet::AddNewPaddock(*list);
  // The paddock was added through its list, not through the occasion, so the occasion and the
  // plan's covers are touched here separately.
  FOccasion->Touch();
  plan->GetCovers().Touch();
  Refresh();
}

void TFrameCoverDay::btnDeletePaddockClick() {
  // Ends an open edit while its paddock still exists, and before the selected row is read.
  QuorReport->FinishEditing();
  if (!FOccasion || GetLocked()) return;
  TCoverLog* log = QuorReport->SelBandType() == btData ? RowLog(QuorReport->SelRow()) : nullptr;
  // Climbs from the row's log to its paddock and on to the paddock's list. Any step that fails
  // leaves list null, and nothing is deleted.
  auto* paddock = log ? dynamic_cast<TPaddock*>(log->GetParent()) : nullptr;
  auto* list = paddock ? dynamic_cast<TPaddockList*>(paddock->GetParent()) : nullptr;
  if (!list) return;
  paddock_sheet::DeletePaddock(*list, *paddock);
  FOccasion->Touch();
  if (TPlan* plan = TPlan::GetOwnerPlan(FOccasion)) plan->GetCovers().Touch();
  // Refilled at once, because FPaddocks still lists the log of the deleted paddock; only then is
  // the host asked to redraw.
  Refresh();
  RedrawHost();
}

void TFrameCoverDay::btnClearClick() {
  if (!FOccasion || GetLocked()) return;
  const std::string question =
      "Delete covers for all paddocks on " + FOccasion->GetDateAsString() + ". Are you sure?";
  // Any answer other than Yes, including one that merely closes the prompt, leaves the covers
  // alone.
  if (GetMessagePrompt().Show(question, TPromptKind::Confirmation, {TPromptButton::Yes, TPromptButton::No}) !=
      TPromptButton::Yes)
    return;
  TCoverLog* log = FOccasion->GetLog();
  if (!log) return;
  const int day = FOccasion->GetDate();
  TCoverLogList& paddocks = log->GetPaddocks();
  // Only this day's masses are set to 0; covers on other days are not touched.
  for (int i = 0; i < paddocks.GetCount(); ++i) paddocks.GetLog(i)->SetMassOn(day, 0);
  FOccasion->Touch();
  RedrawHost();
}

void TFrameCoverDay::itmCSVImportClick() {
  if (!FOccasion || !CoverDialogHooks().ImportCSV) return;
  // The host window, when present, becomes the dialog's parent, otherwise this frame. The redraw
  // follows whatever the import did, as no result is looked at.
  CoverDialogHooks().ImportCSV(*FOccasion, Host ? static_cast<QWidget*>(Host) : this);
  RedrawHost();
}

void TFrameCoverDay::itmCDaxImportClick() {
  if (!FOccasion || !CoverDialogHooks().ImportCDax) return;
  CoverDialogHooks().ImportCDax(*FOccasion, Host ? static_cast<QWidget*>(Host) : this);
  RedrawHost();
}

void TFrameCoverDay::SetShowHeight(bool AValue) {
  // Stored first, so that Refresh draws the captions and values in the new unit.
  FShowHeight = AValue;
  if (Host) Host->SetShowHeight(AValue);
  Refresh();
}

void TFrameCoverDay::itmShowMassClick() { SetShowHeight(false); }

void TFrameCoverDay::itmShowHeightClick() { SetShowHeight(true); }

void TFrameCoverDay::itmConversionClick() {
  if (!FOccasion || !CoverDialogHooks().EditConversion) return;
  // The dialog returns whether to redraw; when it returns false the table stays as drawn.
  if (CoverDialogHooks().EditConversion(*FOccasion, Host ? static_cast<QWidget*>(Host) : this)) RedrawHost();
}

void TFrameCoverDay::itmPrintRecordingListClick() {
  // Repeats the conditions that enable the menu entry, since the handler is public and can be
  // called without the menu.
  if (!FOccasion || FPaddocks.GetCount() == 0 || !CoverDialogHooks().PrintRecordingList) return;
  if (CoverDialogHooks().PrintRecordingList(FPaddocks, *FOccasion, Host ? static_cast<QWidget*>(Host) : this))
    Refresh();
}

void TFrameCoverDay::mnuCoversPopup() {
  itmShowMass->setChecked(!FShowHeight);
  itmShowHeight->setChecked(FShowHeight);
  // The meter import is offered where its source can be reached (see CoverDialogHooks).
  itmCDaxImport->setVisible(CoverDialogHooks().CDaxImportShown && CoverDialogHooks().CDaxImportShown());
}
