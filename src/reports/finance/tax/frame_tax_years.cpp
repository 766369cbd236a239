/*
 * Lists the tax years of a farm and names TFrameTaxYear as the editor for the selected one.
 * GetList finds the list through the farm above the selected object. Adding is done here on the
 * typed list, while deleting and duplicating are left to the base frame; each of these ends in a
 * Refresh.
 */
#include "reports/finance/tax/frame_tax_years.h"

#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/stock/tax_year.h"
#include "model/stock/tax_year_list.h"
#include "reports/finance/tax/frame_tax_year.h"

TFrameTaxYears::TFrameTaxYears(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Tax Values");
  Title().SetHelpPage("taxvalues");
  Title().UID = 368;
  FSubFrameClass = &TFrameTaxYear::FrameTaxYearClass();
  FSubCaption = "Tax Year";
  FImageIndex = 8;
}

const TViewFrameClass& TFrameTaxYears::FrameTaxYearsClass() {
  static const TViewFrameClass kClass{"TFrameTaxYears", [](QWidget* AOwner) { return new TFrameTaxYears(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

const TViewFrameClass& TFrameTaxYears::GetFrameClass() const { return FrameTaxYearsClass(); }

TStoreList* TFrameTaxYears::GetList() {
  TUndoObject* object = GetSelObject();
  TFarm* farm = object ? object->GetAncestor<TFarm>() : nullptr;
  return farm ? &farm->GetTaxYears() : nullptr;
}

void TFrameTaxYears::AddItem(QObject* /*ASender*/) {
  auto* years = dynamic_cast<TTaxYearList*>(FList);
  if (!years) return;
  LogListStep("Add", FSubCaption);
  // Taken before the year is added, so the snapshot holds the farm without it.
  if (FFarm) FFarm->SaveSnapshot();
  // The new year is made the current sub-object before Refresh runs, so the refresh already finds
  // it there.
  FSubObject = years->AddYear();
  Refresh();
}

void TFrameTaxYears::DeleteItem(QObject* ASender) {
  TFrameList::DeleteItem(ASender);
  Refresh();
}

void TFrameTaxYears::DuplicateItem(QObject* ASender) {
  TFrameList::DuplicateItem(ASender);
  Refresh();
}
