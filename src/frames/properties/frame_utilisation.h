#pragma once

#include "frames/base/frame_report.h"

class QLabel;
class TCustomPanel;
class TReportCell;
class TReportCellEdit;
class TStringPanel;
class TUtilisation;

// The detail page of one utilisation pattern: its name above a grid of the twelve months (January to December) and
// the pattern's utilisation percentage of each, edited in place; "(in use)" beside the name while a block refers to
// the pattern. Locked, the name is read-only and the months are cream and take no input. The pattern is the selected
// object; the list page of the patterns hosts this page for its selected pattern.
class TFrameUtilisation : public TFrameReport {
public:
  static constexpr TColour kLockedCellColour = 0xF0FBFF;  // cream, (255, 251, 240)

  explicit TFrameUtilisation(QWidget* AOwner = nullptr);
  ~TFrameUtilisation() override;

  static const TViewFrameClass& FrameUtilisationClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameUtilisationClass(); }

  void Refresh() override;
  // Keeps a typed name when the page is left.
  void TidyUp() override;

  void edtNameValidate();

  TUtilisation* GetUtilisation() const { return FUtilisation; }

  TCustomPanel* pnlName;
  TStringPanel* edtName;
  QLabel* lblInUse;

private:
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  void AfterEdit(TReportCellEdit& ACell);

  TUtilisation* FUtilisation = nullptr;  // the selected object; not owned
};
