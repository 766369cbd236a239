#pragma once

#include <functional>

class TButtonSelect;
class TFrameReport;
class TPlan;
class TQuorReportBand;
class TQuorReportGroup;
class TUndoObject;
class TDMSelect;
class TDenomSelect;
class TFrameDisplay;
class TPanelButton;
class TQuorReport;

// What the physical summary and gross margin comparison pages set up alike.
namespace plan_summ_frame {

// A tool-bar button of AWidth × 28 pixels placed after the print panel's buttons (the panel widened to take it).
TPanelButton* AddToolBarButton(TFrameDisplay& AFrame, int AWidth);
// A drop-down button of 100 × 28 pixels with a mini arrow on its right, placed after the print panel's buttons
// (the panel widened to take it).
TPanelButton* AddSelectorButton(TFrameDisplay& AFrame);
// The feed measure without energy and the denominator without total and per head, each bound to its button and
// refreshing the page on a change.
void BindSelectors(TDMSelect* ADM, TPanelButton* ADMButton, TDenomSelect& ADenom, TPanelButton* ADenomButton,
                   const std::function<void()>& ARefresh);
// Tab paging, read-only, one group without group-header or total rows, no border, columns at most 100 wide.
void SetUpGrid(TQuorReport& AGrid);

// The plan a page of a farm ("F", its current plan) or a plan ("P") shows; none for anything else.
TPlan* PlanOf(TUndoObject* AObject);
// The group's column header and data bands sized afresh, their spans to be worked out again.
void SizeBands(TQuorReportGroup& AGroup, int ACols, int AHeaderRows, int ADataRows);
// A foot note band of one column with the frame's warning that some farm does not cover the reporting period.
void BindCoverageFootNote(TFrameReport& AFrame, TQuorReportBand& AFootNote);

}  // namespace plan_summ_frame
