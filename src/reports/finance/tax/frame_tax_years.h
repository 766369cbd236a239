#pragma once

#include "frames/base/frame_list.h"

// The farm's tax years ("Tax Values") as a list with New, Duplicate and Delete, the selected year in its editor
// (TFrameTaxYear). New names the year after the most recent year + 1, or after the current calendar year on a farm
// without tax years.
class TFrameTaxYears : public TFrameList {
public:
  explicit TFrameTaxYears(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTaxYearsClass();

  // The farm's tax years, the selected object taken as the farm; none without one.
  TStoreList* GetList() override;
  // The list commands, each followed by a refresh.
  void AddItem(QObject* ASender) override;
  void DeleteItem(QObject* ASender) override;
  void DuplicateItem(QObject* ASender) override;
};
