#pragma once

#include <string>

#include "frames/base/frame_properties.h"

class QCheckBox;
class QLabel;
class TCalendar;
class TFarm;
class TFarmContext;
class TListPanel;
class TNumPanel;
class TPlan;
class TStringPanel;

// The property page of a farm ("Farm Properties"): the cards "Name", "Area", "Calendar", "Location", "Financial",
// "Initial Pasture Conditions" (short-term farms only) and "Diagnostic" (diagnostic mode only), and a strip at the
// bottom with "Include in Compare Reports" and the version that saved the farm. Each field writes its value through
// the model's setter when it validates (a check box when clicked); filling never writes, except that the farm's
// Australian-model flag is cleared on every refresh. While the page is locked (the farm read-only or the plan
// locked) the value fields are read-only and the check boxes disabled. The areas follow the frame's unit.
//
// Values the page cannot keep are shown read-only: "Fonterra Shares" (stored nowhere, so shown blank) and the
// capital-value "Month" (its step buttons change it).
class TFrameFarmProperties : public TFrameProperties {
public:
  explicit TFrameFarmProperties(QWidget* AOwner = nullptr);
  ~TFrameFarmProperties() override;

  static const TViewFrameClass& FrameFarmPropertiesClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameFarmPropertiesClass(); }

  void Refresh() override;
  // The inherited colours, then the client panel and the bottom strip in the properties panel face.
  void RefreshColor() override;
  // The inherited scaling, then the help picture at the top right of the area card.
  void RefreshScale() override;

  void edtStartMonthValidate();
  void edtStartYearValidate();
  void edtFarmClassValidate();
  void edtPricesValidate();
  void edtCapValValidate();
  // The step buttons of the current month (diagnostic mode only) and of the capital-value month.
  void CurrentMonthStep(bool ANext);
  void CapValMonthStep(bool ANext);

  QLabel* imgHelpArea;
  TCustomPanel* pnlName;
  TStringPanel* edtName;
  TStringPanel* edtScenario;
  QCheckBox* cbxIsReal;
  TNumPanel* edtFonterraShares;
  TCustomPanel* pnlArea;
  TNumPanel* edtTotalArea;
  TNumPanel* edtFarmArea;
  TNumPanel* edtEffective;
  TNumPanel* edtGrazing;
  TCustomPanel* pnlCalendar;
  TListPanel* edtStartMonth;
  TNumPanel* edtStartYear;
  TStringPanel* edtCurrentMonth;
  TCustomPanel* pnlLocation;
  TStringPanel* edtRegion;
  TStringPanel* edtDistrict;
  TListPanel* edtFarmClass;
  TCustomPanel* pnlFinancial;
  TListPanel* edtPrices;
  TListPanel* edtExpenses;
  TListPanel* edtCapVal;
  TStringPanel* edtCapValMonth;
  TCustomPanel* pnlInitial;
  TNumPanel* edtCover;
  TNumPanel* edtControl;
  TNumPanel* edtPctGreen;
  TNumPanel* edtPctDead;
  TNumPanel* edtPctStem;
  TCustomPanel* pnlDiagnostic;
  QCheckBox* edtReference;
  QCheckBox* edtBlockAvg;
  TCustomPanel* pnlBottom;
  QCheckBox* cbxIncludeInReports;
  QLabel* lblSavedBy;

private:
  void Fill();
  bool Diagnostic() const;

  TFarm* FFarm = nullptr;  // the selected farm; not owned
  TPlan* FPlan = nullptr;  // its current plan
  TCalendar* FCal = nullptr;
  TFarmContext* FContext = nullptr;
  bool FLongTerm = false;
  std::string FLocalCopy;
  bool FShowEffec = false;  // the "ShowEffectiveArea" setting, read at creation
};
