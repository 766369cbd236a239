#pragma once

class QWidget;
class TCoverPoint;
class TSortableCoverLogList;

// The commands of a measuring occasion's paddock cover table that open a dialog of their own: the two cover imports,
// the slope and intercept of the occasion's height conversion, and the printed recording list. AOccasion is the
// occasion's point in a block's cover log or in the plan's farm log; AParent owns the dialog (the cover window).
// Each returns whether anything was changed or printed; the caller redraws either way.

// "Import (CSV File) ...": the undo-log entry ("Add", "Cover CSV Import"), a snapshot of the occasion's plan and
// activity 107 come first, then the file dialog and, when a file was picked, "CSV File Import" (window under
// "CSVCovers"). True when the dialog's OK wrote the covers.
bool ImportCoverCSV(TCoverPoint& AOccasion, QWidget* AParent);

// "Import (C-Dax Pasture Meter) ...": the undo-log entry ("Add", "CDAX Cover Event") and a snapshot, then "C-Dax
// Pasture Meter Import" reading the program's meter source. Cancel undoes the plan back to the command's start;
// OK counts activity 105. True when OK wrote the heights.
bool ImportCoverCDax(TCoverPoint& AOccasion, QWidget* AParent);

// Whether the table's menu shows "Import (C-Dax Pasture Meter) ...": with DgnReports on, or when the setting
// "CDaxSummaryFile" names a file to read the meter's summary from.
bool CoverCDaxImportShown();

// "Conversion...": "Slope and Intercept" shows the occasion's cover event's slope per cm and mass at 1 cm (the
// month's defaults when none is stored); OK stores them on the event. True on OK.
bool EditCoverConversion(TCoverPoint& AOccasion, QWidget* AParent);

// "Print Recording List...": the print dialog, then, when confirmed, the recording list of APaddocks in their order
// (areas on APaddocks' date), job "Paddock List", on the installed printer; activity 128 after printing. True when
// printed.
bool PrintCoverRecordingList(const TSortableCoverLogList& APaddocks, const TCoverPoint& AOccasion, QWidget* AParent);
