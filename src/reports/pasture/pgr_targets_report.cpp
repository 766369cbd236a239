/*
 * Lists model periods one per row with target shares, modelled shares and decay, and styles the
 * header and data cells of the grid that shows them. Refresh has to run before data cells are
 * drawn, as it picks the period list and the last row index from the selection. DataCell formats a
 * cell first, then finds its period and lets PGRTargetRow work out the figures. No figures are
 * kept, so each numeric cell computes its whole row again from the current model data.
 */
#include "reports/pasture/pgr_targets_report.h"

#include "common/draw/color_utils.h"
#include "common/text/date_time_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/periods/cover_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/input_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field1.h"
#include "reports/pasture/model_scope.h"

TPGRTargetRow PGRTargetRow(const TModelData& AData) {
  TPGRTargetRow row;
  const TInputData& input = AData.GetInput();
  // The model's second day on the controlled area, as the model reads its targets.
  const float green = input.TargetGreen(1, 1.0f);
  const float stem = input.TargetStem(1, 1.0f);
  // Dead is the remainder, so the three targets add up to 100: green 0.7 and stem 0.1 give 70, 10
  // and 20.
  row.Target = {green * 100, stem * 100, (1 - (green + stem)) * 100};
  const TPastureData& pasture = AData.GetPasture();
  // This order fixes what each index of Model means and has to match Target and the header
  // captions.
  const TCoverField* covers[] = {&pasture.GetGreenCover(), &pasture.GetStemCover(), &pasture.GetDeadCover()};
  double sum = 0;
  for (const TCoverField* cover : covers) sum += cover->GetStartTotal();
  // Covers of 1500, 200 and 300 sum to 2000 and give 75, 10 and 15. Without the test on sum, three
  // zero covers would divide zero by zero.
  for (size_t i = 0; i < 3; ++i)
    row.Model[i] = sum > 0 ? static_cast<float>(covers[i]->GetStartTotal() * 100 / sum)
                           : covers[i]->GetStart().GetByCode('G');
  row.Decay = AData.GetFeed().GetDecay().GetDailyPerGrazeHa();
  return row;
}

void TPGRTargetsReport::Refresh(TUndoObject* ASelection, int AUnit) {
  const TModelScope scope = ModelScopeOf(ASelection, AUnit);
  FCode = scope.Code;
  // The farm set's combined periods are not listed.
  FModelPeriods = scope.Code == 'A' ? nullptr : scope.ModelPeriods;
  FCal = scope.Code == 'A' ? nullptr : scope.Cal;
  // An empty list gives -1 as well, so RowCount is 0 whether the list is missing or has no
  // periods.
  FMaxRow = FModelPeriods ? FModelPeriods->GetAll().GetCount() - 1 : -1;
}

void TPGRTargetsReport::HeaderCell(TReportCell& ACell) const {
  static const char* const kRow1[kMaxCol + 1] = {"", "Green", "Stem", "Dead", "Green", "Stem", "Dead", "kgDM/ha/d"};
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  // Its look, the top of the first row and the bottom of the second come from the page (TableHeaderCellLook).
  if (col == 0) frame.Left().Show();
  // Neighbouring cells both draw the border they share: the right side of columns 0, 3 and 6 and
  // the left side of 1, 4 and 7.
  if (col == 0 || col == 3 || col == 6) frame.Right().Show();
  if (col == 1 || col == 4 || col == 7) frame.Left().Show();
  ACell.SetAlignment(caCenter);
  if (col < 0 || col > kMaxCol) return;
  if (row == 1) {
    ACell.SetText(kRow1[col]);
    return;
  }
  // Columns 2, 3, 5 and 6 get no text here, as the captions in columns 1 and 4 span them.
  switch (col) {
    case 0:
      ACell.SetText("Date");
      ACell.SetRowSpan(2);
      frame.Bottom().Show();
      break;
    case 1:
    case 4:
      ACell.SetText(col == 1 ? "Target %" : "Model %");
      ACell.SetColSpan(3);
      frame.Right().Show();
      break;
    case 7: ACell.SetText("Decay"); break;
    default: break;
  }
}

void TPGRTargetsReport::DataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (row == FMaxRow) frame.Bottom().Show();
  if (col == 0) frame.Left().Show();
  if (col == 0 || col == 3 || col == 6) frame.Right().Show();
  if (col == 1 || col == 4 || col == 7) frame.Left().Show();
  if (col == kMaxCol) frame.Right().Shadow();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("1,000");
  ACell.SetDecimals(1);
  ACell.SetBlankZero(false);
  // The styling above applies to a cell without data too; from here on such a cell is left blank.
  if (!FModelPeriods || row < 0 || row > FMaxRow) return;
  TModelPeriodSet& all = FModelPeriods->GetAll();
  // FMaxRow dates from the last Refresh, so the live count is tested again in case the list has
  // become shorter since.
  if (row >= all.GetCount()) return;
  const TModelPeriod& period = *all.GetPeriod(row);
  if (col == 0) {
    ACell.SetText(FormatDateTime("dd mmm yy", period.GetStartDate()));
    ACell.SetAlignment(caCenter);
    return;
  }
  const TPGRTargetRow values = PGRTargetRow(period.GetData());
  if (col <= 3)
    ACell.SetAsFloat(values.Target[static_cast<size_t>(col - 1)]);
  else if (col <= 6)
    ACell.SetAsFloat(values.Model[static_cast<size_t>(col - 4)]);
  else if (col == kMaxCol)
    ACell.SetAsFloat(values.Decay);
}
