#pragma once

#include <functional>

class QWidget;
class TCoverPoint;
class TSortableCoverLogList;

// The paddock cover table opens the dialogs of cover_dialogs.h through this table, so that the table and its window
// can be driven without those dialogs. An empty entry leaves its command disabled. The program fills the table
// with cover_dialogs.h's functions at start (InstallCoverDialogs); tests fill it with their own.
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
