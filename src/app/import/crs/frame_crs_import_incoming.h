#pragma once

#include <string>

#include "app/import/crs/frame_crs_import_table.h"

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
