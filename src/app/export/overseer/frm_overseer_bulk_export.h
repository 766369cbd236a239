#pragma once

#include <memory>

#include "controls/small/modal_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;
class TFarm;
class TFarmData;
class TFrameOverseerGrid;
class TOverseerBulkExport;
class TOverseerFile;

// "Bulk Export to Overseer": a wizard that writes one Overseer project file for every farm file of a folder from one
// template, pausing on each file in the field grid when asked. Page 0 chooses the template, page 1 the folders, the
// pages after them show the files one by one. Owns its bulk-export model, its project file (read afresh from the
// template for every file) and a set of open farms of its own whose one farm takes each file in turn and is never
// shown in the main window. An error while reading or writing is shown and stops the run on that file's page; the
// files written before it stay.
class TfrmOverseerBulkExport : public TModalForm {
public:
  explicit TfrmOverseerBulkExport(QWidget* AParent = nullptr);
  ~TfrmOverseerBulkExport() override;

  void btnLoadClick();
  void btnBackClick();
  void btnNextClick();
  void btnTvxDirClick();
  void btnOvpDirClick();
  void edtShowDialogsClick();

  int Page() const { return FPage; }
  TOverseerBulkExport& Export() const { return *FExport; }
  TFrameOverseerGrid& Grid() const { return *FGrid; }

  QLabel* lblRows = nullptr;
  QPushButton* btnLoad = nullptr;
  QPushButton* btnBack = nullptr;
  QPushButton* btnNext = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QWidget* pnlSelect = nullptr;
  QLineEdit* edtTvxDir = nullptr;
  QPushButton* btnTvxDir = nullptr;
  QLineEdit* edtOvpDir = nullptr;
  QPushButton* btnOvpDir = nullptr;
  QCheckBox* edtShowDialogs = nullptr;

private:
  void ShowPage();
  void LeavePage();

  std::unique_ptr<TOverseerBulkExport> FExport;
  std::unique_ptr<TOverseerFile> FFile;
  std::unique_ptr<TFarmData> FFarms;
  TFarm* FFarm = nullptr;               // the one farm of FFarms
  TFrameOverseerGrid* FGrid = nullptr;  // a child widget
  int FPage = 0;
};
