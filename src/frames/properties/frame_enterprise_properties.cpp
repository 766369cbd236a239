/*
 * Shows one enterprise on two cards and writes the user's edits straight back into it. Refresh
 * takes the enterprise from the selected object, fills the fields and works out FYears, which
 * fixes the columns of the exclusion grid. The grid keeps no copy of the exclusions: its cells are
 * read from the enterprise when asked for, and ExclusionEdited writes a changed one back. Both
 * directions use the same mapping, data row to kRowTypes and column less one to FYears, so these
 * must stay in step. Items and stored numbers are translated by the enterprise_sheet functions.
 */
#include "frames/properties/frame_enterprise_properties.h"

#include <QLabel>

#include <algorithm>
#include <array>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "controls/grid/report_cell_edit.h"
#include "frames/base/frame_report.h"
#include "frames/properties/enterprise_sheet_values.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/enterprise.h"
#include "model/stock/livestock_species.h"
#include "platform/canvas/system_colors.h"

using property_cards::NewCard;
using property_cards::PlaceField;

namespace {

constexpr int kEntFieldWidth = 260;    // pixels
constexpr int kEntCaptionWidth = 80;   // pixels
constexpr int kLabelWidth = 90;     // of the grid's label column
constexpr int kYearWidth = 60;      // of each year column
// Must equal the row counts set in the constructor, 1 for the column header and 5 for the data, as
// the grid's height is worked out from it.
constexpr int kGridRows = 6;        // the header and five data rows
constexpr int kGridRowHeight = 20;  // pixels

// The exclusion each data row edits.
constexpr std::array<TExclusionType, 4> kRowTypes = {extScan, extBirth, extWean, extFinancial};
// In the order of kRowTypes, since the data row indexes both. The fifth data row, the note, has no
// entry in either.
constexpr std::array<const char*, 4> kRowLabels = {"Conception", "Birth", "Weaning", "Financial"};

std::string SpeciesName(TSpecies ASpecies) {
  std::string name;
  SpeciesToString(ASpecies, name);
  return name;
}

}  // namespace

TFrameEnterpriseProperties::TFrameEnterpriseProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Enterprise Properties");
  Title().SetHelpPage("entproperties");
  Title().UID = 259;

  pnlGeneral = NewCard(PanelFront, "Enterprise");
  edtSpecies = new TStringPanel(pnlGeneral);
  PlaceField(*edtSpecies, "Species", 0, kEntFieldWidth, kEntCaptionWidth);
  edtSpecies->SetReadOnly(true);
  edtName = new TStringPanel(pnlGeneral);
  PlaceField(*edtName, "Name", 1, kEntFieldWidth, kEntCaptionWidth);
  // The handlers test FEnterprise because the fields exist before the first Refresh, and stay when
  // the selected object is no enterprise.
  edtName->SetOnValidate([this](QWidget&) {
    if (FEnterprise && !GetLocked()) FEnterprise->SetName(edtName->GetText());
  });
  edtCategory = new TListPanel(pnlGeneral);
  PlaceField(*edtCategory, "Category", 2, kEntFieldWidth, kEntCaptionWidth);
  edtCategory->SetOnValidate([this](QWidget&) { edtCategoryValidate(); });
  edtPrices = new TListPanel(pnlGeneral);
  PlaceField(*edtPrices, "Schedule", 3, kEntFieldWidth, kEntCaptionWidth);
  edtPrices->SetOnValidate([this](QWidget&) { edtPricesValidate(); });
  lblExplain = new QLabel(pnlGeneral);
  lblExplain->setWordWrap(true);
  QFont italic = lblExplain->font();
  italic.setItalic(true);
  lblExplain->setFont(italic);
  lblExplain->setGeometry(property_cards::kFieldLeft, property_cards::RowTop(4), kEntFieldWidth, 34);

  pnlExclusions = NewCard(PanelFront, "Exclusions");
  rptExclusions = new TQuorReport(pnlExclusions);
  rptExclusions->SetBorder(false);
  rptExclusions->SetReadOnly(false);
  rptExclusions->SetRowHeight(kGridRowHeight);
  rptExclusions->SetGroupCount(1);
  TQuorReportGroup& group = rptExclusions->GetGroups(0);
  group.GroupHeader().SetRowCount(0);
  group.ColHeader().SetRowCount(1);
  // The four exclusions and, as row 4, the note below them.
  group.Data().SetRowCount(5);
  group.Total().SetRowCount(0);
  group.FootNote().SetRowCount(0);
  group.ColHeader().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetHeaderCell(ACell); };
  group.Data().Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetDataCell(ACell); };
  group.Data().Events().OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
    ExclusionEdited(ACell.Col(), ACell.Row(), ACell.AsBoolean());
  };
  Loaded();
}

// Has to happen in this body: Qt deletes the child fields later, in the QWidget destructor, when
// the members their handlers use are already gone.
TFrameEnterpriseProperties::~TFrameEnterpriseProperties() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFrameEnterpriseProperties::FrameEnterprisePropertiesClass() {
  static const TViewFrameClass kClass{"TFrameEnterpriseProperties",
                                      [](QWidget* AOwner) { return new TFrameEnterpriseProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

void TFrameEnterpriseProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Enterprise Properties");
  // Any other kind of object gives null. The fields then keep their last contents, but the
  // handlers that write to the enterprise do nothing.
  FEnterprise = dynamic_cast<TEnterprise*>(GetSelObject());
  if (!FEnterprise) return;
  FCal = FEnterprise->GetCal();
  const bool locked = GetLocked();
  const TSpecies species = FEnterprise->GetSpecies();
  const int category = FEnterprise->GetCategory();

  edtSpecies->SetText(SpeciesName(species));
  edtName->SetText(FEnterprise->GetName());
  edtName->SetReadOnly(locked);
  // The items depend on the species, so they are set before the index, which is a position among
  // them.
  edtCategory->SetItems(enterprise_sheet::CategoryItems(species));
  edtCategory->SetItemIndex(enterprise_sheet::CategoryIndex(category, species));
  edtCategory->SetReadOnly(locked);
  const farm_sheet::TScheduleItems schedules = enterprise_sheet::ScheduleItems(*FEnterprise);
  edtPrices->SetItems(schedules.Items);
  edtPrices->SetItemIndex(schedules.Selected);
  FLocalCopy = schedules.LocalCopy;
  edtPrices->SetReadOnly(locked);
  lblExplain->setText(QString::fromStdString(enterprise_sheet::CategoryExplanation(category, species)));
  // Category 0 stands for no category chosen.
  if (category == 0) Warn("No enterprise category selected.", "warnentcat", false);

  FYears = FCal ? enterprise_sheet::JulJunYears(FCal->GetDisplay()) : std::vector<int>{};
  // One label column and one for each year; without a calendar only the label column remains.
  const int cols = static_cast<int>(FYears.size()) + 1;
  TQuorReportGroup& group = rptExclusions->GetGroups(0);
  group.ColHeader().SetColCount(cols);
  group.Data().SetColCount(cols);
  // The note row spans all columns, so a span kept from an earlier display range would no longer
  // fit the new column count.
  group.Data().ResetSpanInfo();
  rptExclusions->Invalidate();
  // Three years make 4 columns and a width of 90 + 60 * 3 + 4 = 274 pixels. The height is at least
  // 6 * 20 + 2 = 122, and more when the report needs it to do without scrolling.
  rptExclusions->setGeometry(property_cards::kFieldLeft, property_cards::RowTop(0),
                             kLabelWidth + kYearWidth * (cols - 1) + 4,
                             std::max(kGridRows * kGridRowHeight, rptExclusions->MinHeightWithoutScrolling()) + 2);
  rptExclusions->update();

  // FindPersist is tested first, so the setting is read only when there is a store to read;
  // without one the card stays hidden.
  pnlExclusions->setVisible(FindPersist() && GetPersist().GetAsBool("ShowExclusions"));
  ArrangeCards({pnlGeneral, pnlExclusions});
}

void TFrameEnterpriseProperties::GetCSV1(std::vector<std::string>& AStrings) {
  if (!FEnterprise) return;
  AStrings.push_back("Species," + SpeciesName(FEnterprise->GetSpecies()));
  AStrings.push_back("Mob Count," + std::to_string(FEnterprise->GetMobCount()));
}

void TFrameEnterpriseProperties::edtCategoryValidate() {
  if (!FEnterprise || edtCategory->GetReadOnly()) return;
  // The list position is turned into the stored category number, which depends on the species. A
  // negative result means no usable choice and leaves the category unchanged.
  const int stored = enterprise_sheet::CategoryStored(edtCategory->GetItemIndex(), FEnterprise->GetSpecies());
  if (stored >= 0) FEnterprise->SetCategory(stored);
}

void TFrameEnterpriseProperties::edtPricesValidate() {
  if (!FEnterprise || edtPrices->GetReadOnly()) return;
  // Both the position and the text of the chosen item are handed on.
  enterprise_sheet::ChooseSchedule(*FEnterprise, edtPrices->GetItemIndex(), edtPrices->GetText());
}

void TFrameEnterpriseProperties::ExclusionEdited(int ACol, int ARow, bool AChecked) {
  // The note row, 4, is refused here because kRowTypes has four entries, 0 to 3.
  if (!FEnterprise || GetLocked() || ARow < 0 || ARow >= static_cast<int>(kRowTypes.size())) return;
  if (ACol < 1 || ACol > static_cast<int>(FYears.size())) return;
  // Column 0 holds the labels, so years start at column 1: an edit in row 1, column 2 sets
  // extBirth for FYears[1].
  FEnterprise->GetExclusions().SetExclusion(kRowTypes[static_cast<size_t>(ARow)],
                                            FYears[static_cast<size_t>(ACol - 1)], AChecked);
}

void TFrameEnterpriseProperties::GetHeaderCell(TReportCell& ACell) {
  TFrameReport::InitHeader1Cell(ACell, rfParchment);
  const int col = ACell.Col();
  // The ratio 1.5 to 1 matches kLabelWidth to kYearWidth, 90 to 60 pixels, and GetDataCell repeats
  // it; change them together.
  ACell.SetColWidth(col == 0 ? 1.5 : 1);
  if (col == 0)
    ACell.SetText("Exclude");
  else if (col <= static_cast<int>(FYears.size()))
    ACell.SetText(enterprise_sheet::JulJunYearHeader(FYears[static_cast<size_t>(col - 1)]));
}

void TFrameEnterpriseProperties::GetDataCell(TReportCell& ACell) {
  TFrameReport::InitDataCell(ACell, rfParchment);
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColWidth(col == 0 ? 1.5 : 1);
  if (row == 4) {
    // The first cell of the note row covers the whole width, so the others stay empty.
    if (col != 0) return;
    ACell.SetColSpan(static_cast<int>(FYears.size()) + 1);
    ACell.SetShaded(true);
    ACell.SetText("NB. Financial exclusions apply only to the enterprise reports.");
    return;
  }
  if (col == 0) {
    ACell.SetShaded(true);
    ACell.SetText(kRowLabels[static_cast<size_t>(row)]);
    return;
  }
  // Comes after the fixed texts, so the labels and the note show even without an enterprise.
  if (!FEnterprise || col > static_cast<int>(FYears.size())) return;
  ACell.SetStyle(csCheckBox);
  // On a locked page the box still shows its state but takes no edit.
  if (!GetLocked()) ACell.SetState(csEditable);
  ACell.SetAsBoolean(FEnterprise->GetExclusions().GetExclusion(kRowTypes[static_cast<size_t>(row)],
                                                               FYears[static_cast<size_t>(col - 1)]));
}
