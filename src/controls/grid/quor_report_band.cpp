/*
 * Builds a report band and settles which value applies where the band has left one unset. A count
 * or height of -1, an empty class or an empty event sends the lookup to the report-level band of
 * the same type, and events fall back once more to the report. Drawing and hit testing work from
 * these settled values. A change of the column count lowers the flag under which CalcSpanInfo
 * keeps its widths and spans, so they are asked for again.
 */
#include "controls/grid/quor_report_band.h"

#include <algorithm>

#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_group.h"

namespace {

// The report-level defaults of the band types: rows, row height in points.
struct TBandDefault {
  int Rows;
  int Height;
};
// Indexed by the band type's value, so the entries must stay in the order of TBandType.
constexpr TBandDefault kBandDefaults[kBandTypeCount] = {{0, 10}, {0, 25}, {0, 14}, {0, 20}, {0, 14},
                                                        {0, 14}, {0, 14}, {0, 10}, {0, 10}, {0, 10}};

// The types whose column count a group band takes from the report's band: the footnote's is its own.
bool InheritsColCount(TBandType AType) {
  return AType == btGroupHeader || AType == btColHeader || AType == btData || AType == btTotal;
}

}  // namespace

TQuorReportBand::TQuorReportBand(TBandType ABand, TQuorReport* AReport, TQuorReportGroup* AGroup, bool AGlobal)
    : FBandType(ABand),
      FCell(std::make_unique<TReportCellDraw>(AReport)),
      FGlobal(AGlobal),
      FGroup(AGroup),
      FReport(AReport) {
  // A group band keeps -1 in both fields, which is what makes its getters look to the template.
  if (AGlobal) {
    FRowCount = kBandDefaults[ABand].Rows;
    FRowHeight = kBandDefaults[ABand].Height;
  }
}

const TQuorReportBand* TQuorReportBand::Template() const {
  // A report-level band has no template itself, so a lookup climbs one step at most and cannot
  // loop.
  if (FGlobal || !IsGroupBandType(FBandType) || !FReport) return nullptr;
  return &FReport->GlobalBand(FBandType);
}

int TQuorReportBand::RowCount() const {
  if (FRowCount >= 0) return FRowCount;
  const TQuorReportBand* model = Template();
  return model ? model->FRowCount : FRowCount;
}

int TQuorReportBand::RowHeight() const {
  if (FRowHeight >= 0) return FRowHeight;
  const TQuorReportBand* model = Template();
  return model ? model->FRowHeight : FRowHeight;
}

int TQuorReportBand::ColCount() const {
  if (FColCount >= 0) return FColCount;
  int count = FColCount;
  // An own count of 0 was returned above and makes the band not exist; a template's 0 or -1 ends
  // up as 1 here.
  if (InheritsColCount(FBandType))
    if (const TQuorReportBand* model = Template()) count = model->FColCount;
  return std::max(count, 1);
}

void TQuorReportBand::SetColCount(int ACount) {
  FColCount = ACount;
  Touch();
}

const std::string& TQuorReportBand::HTMLClass() const {
  if (!FHTMLClass.empty()) return FHTMLClass;
  const TQuorReportBand* model = Template();
  return model ? model->FHTMLClass : FHTMLClass;
}

bool TQuorReportBand::Exists() const { return RowCount() > 0 && ColCount() > 0 && RowHeight() > 0; }

template <class TEvent>
const TEvent& TQuorReportBand::Resolved(TEvent TCellEvents::*AEvent) const {
  if (FEvents.*AEvent) return FEvents.*AEvent;
  if (const TQuorReportBand* model = Template())
    if (model->FEvents.*AEvent) return model->FEvents.*AEvent;
  return FReport->Events().*AEvent;
}

// The template's body stands in this source file, so an event type used from another one needs its
// instantiation here.
template const TCellEditEvent& TQuorReportBand::Resolved(TCellEditEvent TCellEvents::*) const;
template const TCellNotifyEvent& TQuorReportBand::Resolved(TCellNotifyEvent TCellEvents::*) const;
template const TCellDrawEvent& TQuorReportBand::Resolved(TCellDrawEvent TCellEvents::*) const;
template const TCellEvent& TQuorReportBand::Resolved(TCellEvent TCellEvents::*) const;

void TQuorReportBand::Reset() {
  FStoreSkip.clear();
  FStoreSpan.clear();
  FRowCount = -1;
  FColCount = -1;
  FRowHeight = -1;
  FEvents.OnDrawCell = nullptr;
  FEvents.OnAfterEdit = nullptr;
  FHasSpanInfo = false;
}

void TQuorReportBand::ResetSpanInfo() {
  FStoreSkip.clear();
  FStoreSpan.clear();
  FHasSpanInfo = false;
}

void TQuorReportBand::Touch() {
  FHasSpanInfo = false;
  if (!FGlobal || !IsGroupBandType(FBandType) || !FReport) return;
  // Group bands may have found their widths under the inherited count. They are not global, so the
  // recursion stops at them.
  for (int g = 0; g < FReport->GroupCount(); ++g)
    if (TQuorReportBand* band = FReport->GetBand(g, FBandType)) band->Touch();
}

int TQuorReportBand::GetColLeft(int AColumn) const {
  return AColumn >= 0 && AColumn < static_cast<int>(FColLeft.size()) ? FColLeft[static_cast<size_t>(AColumn)] : 0;
}

int TQuorReportBand::GetColRight(int AColumn) const {
  return AColumn >= 0 && AColumn < static_cast<int>(FColRight.size()) ? FColRight[static_cast<size_t>(AColumn)] : 0;
}
