#pragma once

#include <string>

#include "frames/base/frame_report.h"

class TCRSImport;
class TCRSRecordList;
class TCustomPanel;
class TReportCell;
class TReportCellEdit;
class TReportCellID;
class TSplitterControl;
class TfrmCRSImport;

// A table of Cashmanager RURAL records of the import window's step 1: one heading row of the 12 sort columns and one
// row per record of its list. A click on a heading sorts the list by that column (again: the other way round). The
// incoming table lets the user choose each valid record's mob in its last column; the existing table only shows.
// Data is the import, the selected object its farm; ParentForm the window, whose controls follow every choice.
class TFrameCRSImportTable : public TFrameReport {
public:
  explicit TFrameCRSImportTable(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCRSImportTableClass();

  // The list the table shows; null without an import.
  virtual TCRSRecordList* List() const = 0;
  // The base refresh, then the title and one data row per record.
  void Refresh() override;
  // Writes the codes of every valid incoming record onto the mob chosen for it.
  void SaveAll();
  // The click on a heading: the list sorted by its column, then repainted. A number column holding no number
  // leaves the order as it was.
  void SortByColumn(int AColumn);
  // The user chose the item AText of a record's mob drop-down (the incoming table only).
  void ChooseMob(int ARow, const std::string& AText);

  TCRSImport* Data = nullptr;
  TfrmCRSImport* ParentForm = nullptr;

protected:
  virtual std::string TableTitle() const = 0;
  virtual bool Editable() const { return false; }

private:
  void GetHeadCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);
};

// The import's incoming records, the mob of each chosen here.
class TFrameCRSImportIncoming : public TFrameCRSImportTable {
public:
  explicit TFrameCRSImportIncoming(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCRSImportIncomingClass();
  TCRSRecordList* List() const override;

protected:
  std::string TableTitle() const override;
  bool Editable() const override { return true; }
};

// The farm's other Cashmanager RURAL events, those the file does not hold.
class TFrameCRSImportExisting : public TFrameCRSImportTable {
public:
  explicit TFrameCRSImportExisting(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCRSImportExistingClass();
  TCRSRecordList* List() const override;

protected:
  std::string TableTitle() const override;
};

// Step 1 of the import window: the incoming table above the existing one (241 pixels high), a splitter between them.
// The frame's own table is hidden; both tables are its children.
class TFrameCRSImportRecords : public TFrameReport {
public:
  explicit TFrameCRSImportRecords(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCRSImportRecordsClass();

  void SetData(TCRSImport* AImport, TfrmCRSImport* AForm);
  TCRSImport* GetData() const { return FData; }
  // Each table gets the import and its farm, and is refreshed.
  void LoadAll();
  // Step 1 may go on.
  bool Done() const;
  void SaveAll();
  void Refresh() override;

  TCustomPanel* pnlIncoming;
  TCustomPanel* pnlExisting;
  TSplitterControl* Splitter1;
  TFrameCRSImportIncoming* Incoming;
  TFrameCRSImportExisting* Existing;

private:
  TCRSImport* FData = nullptr;
};
