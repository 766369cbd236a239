/*
 * Binds the shared import table to the import's incoming records and puts their date range in the
 * title; choosing a mob is handled by the base table.
 */
#include "app/import/crs/frame_crs_import_incoming.h"

#include "import/crs/crs_import.h"
#include "import/crs/crs_record_list.h"

TFrameCRSImportIncoming::TFrameCRSImportIncoming(QWidget* AOwner) : TFrameCRSImportTable(AOwner) {}

const TViewFrameClass& TFrameCRSImportIncoming::FrameCRSImportIncomingClass() {
  static const TViewFrameClass kClass{"TFrameCRSImportIncoming",
                                      [](QWidget* AOwner) { return new TFrameCRSImportIncoming(AOwner); },
                                      &TFrameCRSImportTable::FrameCRSImportTableClass()};
  return kClass;
}

const TViewFrameClass& TFrameCRSImportIncoming::GetFrameClass() const { return FrameCRSImportIncomingClass(); }

TCRSRecordList* TFrameCRSImportIncoming::List() const { return Data ? &Data->Records : nullptr; }

// The base asks again at each refresh, so the range follows the import; without one the brackets
// stay empty.
std::string TFrameCRSImportIncoming::TableTitle() const {
  return "Incoming Cashmanager RURAL events (" + (Data ? Data->Records.DateRangeAsString() : std::string()) + "):";
}
