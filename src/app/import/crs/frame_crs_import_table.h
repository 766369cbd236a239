#pragma once

#include <string>

#include "frames/base/frame_report.h"

class TCRSImport;
class TCRSRecordList;
class TReportCell;
class TReportCellEdit;
class TReportCellID;
class TfrmCRSImport;

// A report frame without the page furniture of a view: no header pictures, tool bars or title band, the title
// without the object's name.
void CRSPlainTable(TFrameReport& AFrame);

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
