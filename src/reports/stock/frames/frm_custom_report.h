#pragma once

#include <vector>

#include "controls/small/modal_form.h"

class QCheckBox;
class QGroupBox;
class TCustomReportField;
class TCustomReportTemplate;
class TPanelButton;
class TStringPanel;

// The settings of the custom report, "Custom Report Settings": the report's title and a check box for each value of
// the catalogue, the farm values in one group and the mob values in the other. A group is enabled only on a page
// that shows its blocks (Code, the selection's code letter: the farm group on a farm or a plan, the mob group on an
// enterprise, farm, species group, mob or plan). OK writes the title, and every field's ticked and enabled state, into
// the template (not owned); Cancel or the close box writes nothing.
class TfrmCustomReport : public TModalForm {
public:
  explicit TfrmCustomReport(QWidget* AParent = nullptr);

  char GetCode() const { return FCode; }
  void SetCode(char AValue) { FCode = AValue; }
  TCustomReportTemplate* GetTemplate() const { return FTemplate; }
  void SetTemplate(TCustomReportTemplate* AValue) { FTemplate = AValue; }

  // FormShow, the dialog modally (through the dialog runner), then FormClose; true for OK.
  bool Execute();
  // The fields from the template, the groups enabled by the code, the OK flag cleared.
  void FormShow();
  // On OK, the template from the fields.
  void FormClose();
  void btnOKClick();
  void btnCancelClick();

  TStringPanel* edtTitle;
  QGroupBox* GroupBoxFarm;
  QGroupBox* GroupBoxMob;
  QCheckBox* edtStartCover;
  QCheckBox* edtMinCover;
  QCheckBox* edtPastureGrowth;
  QCheckBox* edtEndNumber;
  QCheckBox* edtEndLwt;
  QCheckBox* edtLwtGain;
  QCheckBox* edtIntake;
  QCheckBox* edtSales;
  QCheckBox* edtSaleWt;
  QCheckBox* edtSalePrice;
  QCheckBox* edtPurchases;
  QCheckBox* edtPurchaseWt;
  QCheckBox* edtPurchasePrice;
  QCheckBox* edtTransfersOut;
  QCheckBox* edtTransfersIn;
  QCheckBox* edtWeanings;
  QCheckBox* edtDeaths;
  TPanelButton* btnOK;
  TPanelButton* btnCancel;

private:
  struct TBox {
    QCheckBox* Box;
    TCustomReportField* Field;
  };
  // Each check box with the template's field it edits.
  std::vector<TBox> Boxes() const;

  char FCode = 'F';
  TCustomReportTemplate* FTemplate = nullptr;
  bool FOK = false;
};
