/*
 * Runs a two-page wizard that extends a farm's run from chosen templates. FormShow resets the
 * pages and fills the rows of FData from the farm. The select page settles the source plan, either
 * the farm's own or that of a file loaded into FExtFarms, and the define page edits the rows
 * through the report grid, which gets its cells from FData. Two bottom buttons serve both pages,
 * their handlers branching on the page that shows. SetFarm has to come before ShowModal.
 */
#include "app/plantools/frm_extend.h"

#include <QGroupBox>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>
#include <functional>

#include "analysis/plantools/extend_data.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_band.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/color_pair.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_report.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "platform/cursor/busy_cursor.h"
#include "platform/dialog/file_dialogs.h"
#include "platform/prompt/message_prompt.h"

namespace {

constexpr int kExtendWidth = 600;
constexpr int kExtendHeight = 400;
// Colours hold blue in the high byte and red in the low one: 0xE1FFFF is red 255, green 255, blue
// 225.
constexpr TColour kExtendCream = 0xE1FFFF;
constexpr TColour kExtendTemplateText = 0x19192F;
constexpr TColour kExtendBlack = 0x000000;
constexpr TColour kExtendWhite = 0xFFFFFF;
constexpr int kExtendBackFromRight = 200;  // pixels from the bottom panel's right edge
constexpr int kExtendNextFromRight = 102;

}  // namespace

// Builds both pages once and leaves to FormShow whatever depends on the farm. The widgets belong
// to their Qt parents, so the raw member pointers are not deleted here.
TfrmExtend::TfrmExtend(QWidget* AParent) : TModalForm("TfrmExtend", AParent), FData(std::make_unique<TExtendData>()) {
  resize(kExtendWidth, kExtendHeight);
  QFont arial("Arial");
  arial.setPixelSize(12);
  setFont(arial);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  pnlTop = new TCustomPanel(this);
  pnlTop->setObjectName("pnlTop");
  pnlTop->setFixedHeight(41);
  pnlTop->SetFont(TFont{.Name = "Arial", .Size = 12, .Bold = true,
                        .Color = FindGlobalPalette() ? GlobalPalette().Header().Text() : kExtendBlack});
  pnlTop->SetColor(FindGlobalPalette() ? GlobalPalette().Header().Face() : kExtendWhite);
  layout->addWidget(pnlTop);

  pnlPages = new QStackedWidget(this);
  layout->addWidget(pnlPages, 1);
  pnlSelect = new QWidget(pnlPages);
  pnlSelect->setObjectName("pnlSelect");
  pnlPages->addWidget(pnlSelect);
  grpSource = new QGroupBox("Base next year on: ", pnlSelect);
  grpSource->setFixedSize(361, 121);
  // The group stays centred in the page.
  auto* select = new QGridLayout(pnlSelect);
  select->addWidget(grpSource, 0, 0, Qt::AlignCenter);
  btnSourcePlan = new QRadioButton("This File", grpSource);
  btnSourcePlan->setGeometry(24, 28, 120, 19);
  btnSourceExternal = new QRadioButton("Another File", grpSource);
  btnSourceExternal->setGeometry(24, 70, 120, 19);
  btnSelect = new QPushButton("Select...", grpSource);
  btnSelect->setGeometry(150, 24, 75, 25);
  edtFileName = new TStringPanel(grpSource);
  edtFileName->setGeometry(150, 68, 190, 23);
  // Read-only, because the text stands for a loaded farm: LoadSourceFarm sets it, and
  // RadioButtonClick takes a non-empty text as a file ready to use.
  edtFileName->SetReadOnly(true);
  edtFileName->SetEllipsis(true);
  edtFileName->SetOnEllipsisClick([this](QWidget&) { edtFileNameEllipsisClick(); });
  connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelectClick(); });
  connect(btnSourcePlan, &QRadioButton::clicked, this, [this] { RadioButtonClick(); });
  connect(btnSourceExternal, &QRadioButton::clicked, this, [this] { RadioButtonClick(); });

  pnlDefine = new QWidget(pnlPages);
  pnlDefine->setObjectName("pnlDefine");
  pnlPages->addWidget(pnlDefine);
  auto* define = new QVBoxLayout(pnlDefine);
  define->setContentsMargins(0, 0, 0, 0);
  define->setSpacing(0);
  QuorReport = new TQuorReport(pnlDefine);
  define->addWidget(QuorReport, 1);
  pnlHelpBlock = new TCustomPanel(pnlDefine);
  pnlHelpBlock->setObjectName("pnlHelpBlock");
  pnlHelpBlock->setFixedHeight(33);
  pnlHelpBlock->SetColor(kExtendCream);
  pnlHelpBlock->SetFont(TFont{.Name = "Arial", .Size = 9, .Color = kExtendBlack});
  define->addWidget(pnlHelpBlock);

  QuorReport->SetBorder(false);
  QuorReport->SetReadOnly(false);
  QuorReport->SetGroupCount(1);
  // Cells are filled by band. Only the column header and the data band are handled, and FormShow
  // gives the group header, total and footnote bands no rows.
  QuorReport->Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) {
    if (ACell.BandType() == btColHeader)
      GetHeaderCell(ACell);
    else if (ACell.BandType() == btData)
      GetDataCell(ACell);
  };
  QuorReport->GetGroups(0).Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    DataAfterEdit(ACell.Col(), ACell.Row(), ACell.Text());
  };

  pnlBottom = new QWidget(this);
  pnlBottom->setObjectName("pnlBottom");
  pnlBottom->setFixedHeight(41);
  layout->addWidget(pnlBottom);
  btnBack = new QPushButton("Cancel", pnlBottom);
  btnBack->resize(90, 25);
  btnNext = new QPushButton("Next >", pnlBottom);
  btnNext->resize(90, 25);
  btnNext->setDefault(true);
  pnlBottom->installEventFilter(this);
  connect(btnBack, &QPushButton::clicked, this, [this] { btnBackClick(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
}

TfrmExtend::~TfrmExtend() {
  // The rows point into the wizard's own farm: they go first.
  FData.reset();
  if (FExtFarms) FExtFarms->CloseAll();
}

TFarm* TfrmExtend::ExternalFarm() const { return FExtFarm; }

bool TfrmExtend::OnDefinePage() const { return pnlPages->currentWidget() == pnlDefine; }

TModalResult TfrmExtend::ShowModal() {
  // FormShow dereferences FFarm, so without a farm the wizard ends as cancelled before anything is
  // set up.
  if (!FFarm) return TModalResult::mrCancel;
  FormShow();
  return TModalForm::ShowModal();
}

void TfrmExtend::FormShow() {
  setWindowTitle(QString::fromStdString(ExtendWizardCaption(FFarm->GetName())));
  pnlPages->setCurrentWidget(pnlSelect);
  resize(kExtendWidth, kExtendHeight);
  pnlTop->SetCaption("Select Source Farm");
  btnBack->setText("Cancel");
  btnNext->setText("Next >");
  btnSourcePlan->setChecked(true);
  // A wizard shown again starts as not done; only btnNext2Click sets this to true.
  FOK = false;
  pnlHelpBlock->SetCaption(ExtendHelpText(FFarm->GetCalendar().GetRun().GetCount()));
  FData->FillFromFarm(*FFarm);
  TQuorReportGroup& group = QuorReport->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  group.ColHeader().SetColCount(4);
  // Grid row and FData row share one index, which GetDataCell and DataAfterEdit use to find the
  // item.
  group.Data().SetRowCount(FData->RowCount());
  group.Data().SetColCount(4);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  // setChecked does not emit clicked, so the enabled states have to be brought up to date by a
  // direct call.
  RadioButtonClick();
  FormResize();
}

bool TfrmExtend::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The bottom panel gets its width from the form's layout after the form's own resize.
  if (AWatched == pnlBottom && AEvent->type() == QEvent::Resize) FormResize();
  return TModalForm::eventFilter(AWatched, AEvent);
}

void TfrmExtend::FormResize() {
  // With the panel 41 high and the buttons 25, top is 8. At a width of 600 the 90-pixel buttons
  // cover 400 to 490 and 498 to 588.
  const int top = (pnlBottom->height() - btnBack->height()) / 2;
  btnBack->move(pnlBottom->width() - kExtendBackFromRight, top);
  btnNext->move(pnlBottom->width() - kExtendNextFromRight, top);
}

void TfrmExtend::RadioButtonClick() {
  btnSelect->setEnabled(btnSourceExternal->isChecked());
  // After a failed load the field is empty, so "Another File" alone does not open the way to the
  // define page.
  const bool fileChosen = btnSourceExternal->isChecked() && !edtFileName->GetText().empty();
  btnNext->setEnabled(btnSourcePlan->isChecked() || fileChosen);
}

void TfrmExtend::edtFileNameEllipsisClick() {
  TFileDialogOptions options;
  options.Title = "Select Source Farm";
  options.Filter = "Tovrel Files|*.pvl;*.tvx";
  const std::vector<std::string> files = GetFileDialogs().Open(options);
  // A cancelled dialog gives no files; a file loaded earlier then stays the source.
  if (files.empty()) return;
  const std::string& path = files.front();
  // The lambda holds path by reference, which works because LoadSourceFarm calls it before
  // returning, while files still exists.
  LoadSourceFarm([&](TFarm& AFarm) { AFarm.LoadFromFile(path); }, std::filesystem::path(path).filename().string());
}

void TfrmExtend::LoadSourceFarm(const std::function<void(TFarm&)>& ALoad, const std::string& ACaption) {
  if (!FExtFarms) FExtFarms = std::make_unique<TFarmData>(nullptr);
  // Each file gets a farm of its own: templates chosen from an earlier file stay in the rows, so their farm stays
  // open as long as the wizard.
  FExtFarm = nullptr;
  // FExtFarm is set only once ALoad has returned. If ALoad throws, it stays null and ExternalFarm
  // offers no source.
  TFarm& farm = FExtFarms->AddFarm();
  try {
    ALoad(farm);
    FExtFarm = &farm;
    edtFileName->SetText(ACaption);
  } catch (const std::exception& AError) {
    // CloseCurrent works on the current farm, so the failed one is made current first; farms from
    // earlier files stay open.
    FExtFarms->SetCurrent(&farm);
    FExtFarms->CloseCurrent();
    edtFileName->SetText("");
    GetMessagePrompt().Show(AError.what(), TPromptKind::Error, {TPromptButton::OK});
  }
  // Needed after success and failure alike, since the field's text decides whether "Next >" is
  // enabled.
  RadioButtonClick();
}

void TfrmExtend::btnSelectClick() {
  // The cloud file dialog chooses the model (synchronised first); its current file is read from the cache.
  TCloudSelection selection;
  // Without a choice the file loaded earlier, if there is one, remains the source.
  if (!FarmCloudSelectModel(selection)) {
    RadioButtonClick();
    return;
  }
  LoadSourceFarm([&](TFarm& AFarm) { AFarm.LoadFromFileWithPadding(selection.FilePath, selection.FarmName, 1); },
                 selection.PseudoFileName1);
}

void TfrmExtend::btnBackClick() {
  if (OnDefinePage())
    btnBack2Click();
  else
    reject();
}

void TfrmExtend::btnNextClick() {
  // The method is public, so a direct call obeys the same rule as a click: nothing happens while
  // the button is disabled.
  if (!btnNext->isEnabled()) return;
  if (OnDefinePage())
    btnNext2Click();
  else
    btnNext1Click();
}

void TfrmExtend::btnNext1Click() {
  TPlan* source = nullptr;
  if (btnSourcePlan->isChecked()) {
    source = FFarm->GetPlan();
  } else if (TFarm* external = ExternalFarm()) {
    source = external->GetPlan();
  }
  // "Another File" with no farm loaded gives no source, and the select page stays as it is.
  if (!source) return;
  pnlTop->SetCaption("Define Templates");
  btnBack->setText("< Back");
  btnNext->setText("Go");
  pnlPages->setCurrentWidget(pnlDefine);
  // Defaults are set only for a source other than the last one. Going back and pressing "Next >"
  // again with the same plan skips this call, so templates chosen by hand are not replaced by
  // defaults; the first pass always sets them, as FSrcPlan is still null.
  if (source != FSrcPlan) FData->SetDefaultTemplates(*source, *FFarm);
  FSrcPlan = source;
  FData->FillFromSource(source);
  QuorReport->Refresh(true);
}

void TfrmExtend::btnBack2Click() {
  // An edit still open in a cell is finished before its page is hidden.
  QuorReport->FinishEditing();
  pnlTop->SetCaption("Select Source Farm");
  btnBack->setText("Cancel");
  btnNext->setText("Next >");
  pnlPages->setCurrentWidget(pnlSelect);
  RadioButtonClick();
  FormResize();
}

void TfrmExtend::btnNext2Click() {
  // An edit still open is finished first, so that its text is in the rows before they are handed
  // to the farm.
  QuorReport->FinishEditing();
  {
    // The inner block limits the busy cursor to the work itself; it is gone before the dialog is
    // accepted.
    const TBusyCursorGuard busy;
    GetUndoLog().Add("Extend", "One Year", "");
    // UpdateFarm is the first step that changes the farm. A snapshot taken after it would already
    // contain the rows' changes, and undo could not return to the state before "Go".
    FFarm->SaveSnapshot();
    // The farm needs the templates and new names before Extend builds the new months from them.
    FData->UpdateFarm(*FFarm);
    FFarm->Extend(FMonths);
  }
  FOK = true;
  accept();
}

// Edits in columns other than 2 and 3 are ignored, and so is a new name for a block, whose cell
// GetDataCell shades instead of making editable.
void TfrmExtend::DataAfterEdit(int ACol, int ARow, const std::string& AText) {
  TExtendItem* item = FData->GetRow(ARow);
  if (!item) return;
  if (ACol == 2)
    FData->ChooseTemplate(*item, AText);
  else if (ACol == 3 && !item->GetIsBlock())
    item->SetNewName(AText);
  QuorReport->Invalidate();
}

void TfrmExtend::GetHeaderCell(TReportCell& ACell) {
  TFrameReport::InitHeader1Cell(ACell, rfParchment);
  switch (ACell.Col()) {
    case 0:
      ACell.SetText("Object");
      // The caption covers columns 0 and 1, which is why column 1 has no case of its own.
      ACell.SetColSpan(2);
      ACell.SetColWidth(0.7);
      break;
    case 2:
      ACell.SetText("Template");
      ACell.SetColWidth(1.5);
      break;
    case 3: ACell.SetText("New Name"); break;
    default: break;
  }
}

void TfrmExtend::GetDataCell(TReportCell& ACell) {
  TFrameReport::InitHeader1Cell(ACell, rfParchment);
  ACell.SetGradientFill(false);
  ACell.Frame().Show();
  ACell.Frame().SetColor(kExtendBlack);
  // Without a settings object the text size falls back to 8.
  ACell.SetSize(FindPersist() ? GetPersist().GetScreenText() : 8);
  ACell.SetShrinkText(false);
  const TExtendItem* item = FData->GetRow(ACell.Row());
  if (!item) return;
  switch (ACell.Col()) {
    case 0:
      ACell.SetColWidth(0.7);
      // Only a row with a positive span writes the header: a span of 3 covers its own row and the
      // two below, which leave the cell alone.
      if (item->GetSpan() > 0) {
        ACell.SetText(item->GetHeader());
        ACell.SetRowSpan(item->GetSpan());
      }
      break;
    case 1: ACell.SetText(item->GetName()); break;
    case 2:
      ACell.SetColor(kExtendWhite);
      ACell.SetTextColor(kExtendTemplateText);
      ACell.SetColWidth(1.5);
      ACell.SetStyle(csList);
      // The cell offers the item's template names as a list; the picked text comes back through
      // DataAfterEdit, which finds the template by that text.
      ACell.Items() = FData->TemplateChoices(*item);
      ACell.SetText(TExtendData::TemplateText(*item));
      ACell.SetState(csEditable);
      break;
    case 3:
      if (item->GetIsBlock()) {
        ACell.SetShaded(true);
        break;
      }
      ACell.SetColor(kExtendWhite);
      ACell.SetTextColor(kExtendTemplateText);
      ACell.SetText(item->GetNewName());
      ACell.SetState(csEditable);
      break;
    default: break;
  }
}
