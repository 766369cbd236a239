#pragma once

#include <string>

#include "app/import/crs/frame_crs_import_table.h"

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
