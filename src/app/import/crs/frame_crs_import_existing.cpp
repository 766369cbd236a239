/*
 * Binds the shared import table to the import's existing records and gives it a fixed title;
 * drawing, sorting and saving are the base table's.
 */
#include "app/import/crs/frame_crs_import_existing.h"

#include "import/crs/crs_import.h"
#include "import/crs/crs_record_list.h"

TFrameCRSImportExisting::TFrameCRSImportExisting(QWidget* AOwner) : TFrameCRSImportTable(AOwner) {
  // Set here because a virtual call from the base's constructor would not reach this class's
  // TableTitle.
  Title().SetPageName(TableTitle());
}

const TViewFrameClass& TFrameCRSImportExisting::FrameCRSImportExistingClass() {
  static const TViewFrameClass kClass{"TFrameCRSImportExisting",
                                      [](QWidget* AOwner) { return new TFrameCRSImportExisting(AOwner); },
                                      &TFrameCRSImportTable::FrameCRSImportTableClass()};
  return kClass;
}

const TViewFrameClass& TFrameCRSImportExisting::GetFrameClass() const { return FrameCRSImportExistingClass(); }

// Null before an import is set, which the base shows as an empty table.
TCRSRecordList* TFrameCRSImportExisting::List() const { return Data ? &Data->Existing : nullptr; }

std::string TFrameCRSImportExisting::TableTitle() const { return "Other Cashmanager RURAL events already on this farm"; }
