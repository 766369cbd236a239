#pragma once

#include <functional>

class QWidget;
class TCoverPoint;
class TSortableCoverLogList;

// The paddock cover table opens the dialogs of cover_dialogs.h (the two cover imports, the slope and intercept, the
// printed recording list) through this table, so that the table and its window can be driven without them: tests
// fill it with their own. An empty entry leaves its command disabled.
struct TCoverDialogHooks {
  std::function<bool(TCoverPoint& AOccasion, QWidget* AParent)> ImportCSV;
  std::function<bool(TCoverPoint& AOccasion, QWidget* AParent)> ImportCDax;
  std::function<bool()> CDaxImportShown;
  std::function<bool(TCoverPoint& AOccasion, QWidget* AParent)> EditConversion;
  std::function<bool(const TSortableCoverLogList& APaddocks, const TCoverPoint& AOccasion, QWidget* AParent)>
      PrintRecordingList;
};

// The table in use.
TCoverDialogHooks& CoverDialogHooks();
// Makes AHooks the table in use and returns the previous one.
TCoverDialogHooks SetCoverDialogHooks(TCoverDialogHooks AHooks);
