#pragma once

#include <functional>

#include "controls/base/key_codes.h"

class TQuorReport;
class TQuorReportBand;
class TReportCellID;
class TReportCellEdit;
class TReportCell;
class TReportCellDraw;
class TPrintInfo;

// The report's callbacks. The sender is always the report; the cell is the band's reused cell object, valid only
// during the call.
using TCellNotifyEvent = std::function<void(TQuorReport& ASender, TReportCellID& ACell)>;
using TCellEvent = std::function<void(TQuorReport& ASender, TReportCell& ACell)>;
using TCellDrawEvent = std::function<void(TQuorReport& ASender, TReportCellDraw& ACell)>;
using TCellEditEvent = std::function<void(TQuorReport& ASender, TReportCellEdit& ACell)>;
using TNewPageEvent = std::function<void(TQuorReport& ASender, TPrintInfo& APrintInfo)>;
using TColumnHeaderClickEvent =
    std::function<void(TQuorReport& ASender, TQuorReportBand& ABand, int AColumnIndex, TShiftState AShift)>;
// ANewWidth may be changed by the callback.
using TColumnResizeEvent = std::function<void(TQuorReport& ASender, TQuorReportBand& ABand, int AColumnIndex,
                                              double ACurrentWidth, double& ANewWidth)>;

// The nine cell events that every band and the report carry. A band's empty event is taken, at the moment of the
// call, from the report's band of its type (group bands) and then from the report (TQuorReportBand::Resolved).
struct TCellEvents {
  TCellEditEvent OnAfterEdit;  // after the selected cell's value changed
  TCellNotifyEvent OnClick;
  TCellNotifyEvent OnDblClick;
  TCellDrawEvent OnDrawCell;   // instead of the standard painting of an owner-drawn cell
  TCellNotifyEvent OnEditCell;  // before a popup's choice or a tick toggle is written
  TCellNotifyEvent OnEllipsis;  // a press on a cell's button
  TCellNotifyEvent OnEnterCell;
  TCellNotifyEvent OnExitCell;
  TCellEvent OnGetCell;  // the cell's content and look
};
