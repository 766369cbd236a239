#pragma once

#include <string>
#include <vector>

#include "frames/base/frame_properties.h"

class QLabel;
class TCalendar;
class TEnterprise;
class TListPanel;
class TQuorReport;
class TReportCell;
class TReportCellEdit;
class TStringPanel;

// The property page of an enterprise ("Enterprise Properties"): the card "Enterprise" (species, name, category,
// price set and the category's explanation) and, while the setting "ShowExclusions" is on, the card "Exclusions": a
// grid of check boxes that leave the enterprise's conception, birth, weaning or financial results of a July-June
// year out of the reports. An enterprise without a category is warned about on every refresh. While the page is
// locked the fields are read-only and the exclusion cells display only.
class TFrameEnterpriseProperties : public TFrameProperties {
public:
  explicit TFrameEnterpriseProperties(QWidget* AOwner = nullptr);
  ~TFrameEnterpriseProperties() override;

  static const TViewFrameClass& FrameEnterprisePropertiesClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameEnterprisePropertiesClass(); }

  void Refresh() override;
  // "Species," and the species' name, "Mob Count," and the number of the enterprise's mobs.
  void GetCSV1(std::vector<std::string>& AStrings) override;

  void edtCategoryValidate();
  void edtPricesValidate();
  // A year cell of rows 0-3 written into the exclusions; the note row is never written.
  void ExclusionEdited(int ACol, int ARow, bool AChecked);

  TCustomPanel* pnlGeneral;
  TStringPanel* edtSpecies;
  TStringPanel* edtName;
  TListPanel* edtCategory;
  TListPanel* edtPrices;
  QLabel* lblExplain;
  TCustomPanel* pnlExclusions;
  TQuorReport* rptExclusions;

private:
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);

  TEnterprise* FEnterprise = nullptr;  // not owned
  TCalendar* FCal = nullptr;
  std::string FLocalCopy;
  std::vector<int> FYears;  // the July-June years of the display range, in month order
};
