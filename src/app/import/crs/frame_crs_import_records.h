#pragma once

#include "frames/base/frame_report.h"

class TCRSImport;
class TCustomPanel;
class TFrameCRSImportExisting;
class TFrameCRSImportIncoming;
class TSplitterControl;
class TfrmCRSImport;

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
