/*
 * Builds one table of a report out of five bands and answers questions about the table as a whole.
 * The constructor creates the bands and then stamps the group's index on them through Band, which
 * maps a band type to the band that holds it; Reset walks the bands the same way. Heights and
 * column counts are gathered from the bands, while the gap and the column-width limits come from
 * the report as long as the group's own value is negative.
 */
#include "controls/grid/quor_report_group.h"

#include <algorithm>

#include "controls/grid/quor_report.h"

TQuorReportGroup::TQuorReportGroup(TQuorReport* AReport, int AIndex)
    : FReport(AReport),
      FCaption("Group " + std::to_string(AIndex)),
      FColHeader(std::make_unique<TQuorReportBand>(btColHeader, AReport, this, false)),
      FData(std::make_unique<TQuorReportBand>(btData, AReport, this, false)),
      FFootNote(std::make_unique<TQuorReportBand>(btFootNote, AReport, this, false)),
      FGroupHeader(std::make_unique<TQuorReportBand>(btGroupHeader, AReport, this, false)),
      FGroupID(AIndex),
      FTotal(std::make_unique<TQuorReportBand>(btTotal, AReport, this, false)) {
  for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote}) Band(type)->SetGroupID(AIndex);
}

TQuorReportBand* TQuorReportGroup::Band(TBandType AType) {
  switch (AType) {
    case btGroupHeader:
      return FGroupHeader.get();
    case btColHeader:
      return FColHeader.get();
    case btData:
      return FData.get();
    case btTotal:
      return FTotal.get();
    case btFootNote:
      return FFootNote.get();
    default:
      return nullptr;
  }
}

// Zero is a gap in its own right. A negative value asks the report on each call, so a later change
// there shows at once.
int TQuorReportGroup::PreGroupGap() const { return FPreGroupGap >= 0 ? FPreGroupGap : FReport->PreGroupGap(); }

int TQuorReportGroup::PixelsPerPreGroupGap(const TPrintInfo& ADest) const {
  // The cast truncates: 10 points at 300 pixels per inch are 41.67 pixels and give 41.
  return static_cast<int>(PreGroupGap() * ADest.PixelsPerPoint());
}

int TQuorReportGroup::PixelsPerGroup1(double APixelsPerPoint) const {
  return FGroupHeader->PixelsPerBand1(APixelsPerPoint) + FColHeader->PixelsPerBand1(APixelsPerPoint) +
         FData->PixelsPerBand1(APixelsPerPoint) + FTotal->PixelsPerBand1(APixelsPerPoint) +
         FFootNote->PixelsPerBand1(APixelsPerPoint);
}

int TQuorReportGroup::MaxColWidth() const { return FMaxColWidth >= 0 ? FMaxColWidth : FReport->MaxColWidth(); }

int TQuorReportGroup::MinColWidth() const { return FMinColWidth >= 0 ? FMinColWidth : FReport->MinColWidth(); }

int TQuorReportGroup::MaxColCount() const {
  return std::max({FGroupHeader->ColCount(), FColHeader->ColCount(), FData->ColCount(), FTotal->ColCount(),
                   FFootNote->ColCount()});
}

void TQuorReportGroup::Reset() {
  FNewPage = false;
  FPreGroupGap = -1;
  FIsPlot = false;
  for (TBandType type : {btGroupHeader, btColHeader, btData, btTotal, btFootNote}) Band(type)->Reset();
}
