/*
 * Puts the incoming and existing tables together as step 1 and passes the import on to both.
 * SetData hands over the import and the window without redrawing; LoadAll then gives each table
 * its farm and fills it. Done answers whether the step may go on, and SaveAll lets both tables
 * write their codes onto the mobs.
 */
#include "app/import/crs/frame_crs_import_records.h"

#include "app/import/crs/crs_import_stage.h"
#include "app/import/crs/frame_crs_import_existing.h"
#include "app/import/crs/frame_crs_import_incoming.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/grid/quor_report.h"
#include "import/crs/crs_import.h"
#include "model/core/farm.h"

namespace {

constexpr int kCRSExistingHeight = 241;  // pixels
constexpr int kCRSSplitterSize = 3;

}  // namespace

// Step 1.

TFrameCRSImportRecords::TFrameCRSImportRecords(QWidget* AOwner) : TFrameReport(AOwner) {
  CRSPlainTable(*this);
  pnlHeader->hide();
  QuorReport->hide();
  pnlExisting = new TCustomPanel(PanelFrame);
  pnlExisting->SetBevelOuter(bvNone);
  pnlExisting->SetAlign(alBottom);
  pnlExisting->resize(pnlExisting->width(), kCRSExistingHeight);
  Splitter1 = new TSplitterControl(PanelFrame);
  // Aligned to the bottom like the existing table's panel, so that it lies between that panel and
  // the incoming one, which takes the remaining space.
  Splitter1->SetAlign(alBottom);
  Splitter1->resize(Splitter1->width(), kCRSSplitterSize);
  PanelFrame->AlignLayout().addWidget(Splitter1);
  pnlIncoming = new TCustomPanel(PanelFrame);
  pnlIncoming->SetBevelOuter(bvNone);
  pnlIncoming->SetAlign(alClient);
  Incoming = new TFrameCRSImportIncoming(pnlIncoming);
  Existing = new TFrameCRSImportExisting(pnlExisting);
  Loaded();
}

const TViewFrameClass& TFrameCRSImportRecords::FrameCRSImportRecordsClass() {
  static const TViewFrameClass kClass{"TFrameCRSImportRecords",
                                      [](QWidget* AOwner) { return new TFrameCRSImportRecords(AOwner); },
                                      &TFrameReport::FrameReportClass()};
  return kClass;
}

const TViewFrameClass& TFrameCRSImportRecords::GetFrameClass() const { return FrameCRSImportRecordsClass(); }

void TFrameCRSImportRecords::SetData(TCRSImport* AImport, TfrmCRSImport* AForm) {
  FData = AImport;
  // The casts give both pointers one type, which the braced list needs.
  for (TFrameCRSImportTable* table : {static_cast<TFrameCRSImportTable*>(Incoming),
                                      static_cast<TFrameCRSImportTable*>(Existing)}) {
    table->Data = AImport;
    table->ParentForm = AForm;
  }
}

void TFrameCRSImportRecords::LoadAll() {
  // Without an import the farm is null and both tables are refreshed empty.
  TFarm* farm = FData ? FData->Farm : nullptr;
  for (TFrameCRSImportTable* table : {static_cast<TFrameCRSImportTable*>(Incoming),
                                      static_cast<TFrameCRSImportTable*>(Existing)}) {
    table->Data = FData;
    table->SetSelObject(farm);
    table->Refresh();
  }
}

bool TFrameCRSImportRecords::Done() const { return FData && CRSStepOneDone(*FData); }

void TFrameCRSImportRecords::SaveAll() {
  // The existing table saves last, so where both tables write to the same mob, its codes are the
  // later ones.
  Incoming->SaveAll();
  Existing->SaveAll();
}

void TFrameCRSImportRecords::Refresh() {
  TFrameReport::Refresh();
  // The base refresh works on this frame's own table too, so it is hidden again afterwards.
  QuorReport->hide();
  if (!FData) return;
  Incoming->Refresh();
  Existing->Refresh();
}
