#pragma once

#include <QRect>

#include <functional>
#include <string>

#include "frames/base/frame_properties.h"

class QCheckBox;
class QFrame;
class QLabel;
class TEditPanel;
class TAnnualSingle;
class TFarm;
class TFarmContext;
class TFeed;
class TListPanel;
class TNumPanel;
class TStringPanel;

// The property sheet of one feed of the farm's feed database: one panel of fields that write each value straight
// into the feed when they validate; there is no OK step. Which fields take input follows the feed's class and the
// lock (feed_sheet::Rules). It is a page of its own for a selected feed and the detail panel of the feeds list. A
// class change the farm's current plan cannot take (a feed being fed made a cash crop, one being produced made
// buy-only) is refused with a message. Energy and Utilisation take one value for the whole year; their ellipsis buttons,
// and the price's, open monthly popups, and a series that varies shows its range read-only.
class TFrameFeed : public TFrameProperties {
public:
  explicit TFrameFeed(QWidget* AOwner = nullptr);
  ~TFrameFeed() override;

  static const TViewFrameClass& FrameFeedClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameFeedClass(); }

  void Refresh() override;
  // Validates the field that has the focus, so that an edit in progress is kept.
  void TidyUp() override;

  // The Units list: the usual units and every unit name of the feed's list.
  void FillUnitList();
  // The values of the feed, then the class rules; the check boxes are set with their handlers held back.
  void LoadFields();

  void edtNameValidate();
  void edtFeedTypeValidate();
  void pnlColorClick();
  void edtUnitsValidate();
  void edtUnitSizeValidate();
  void edtDryMatterValidate();
  void edtEnergyValidate();
  // The monthly popups of the energy and utilisation patterns and of the price series; Cancel takes back every
  // month changed in them.
  void edtEnergyEllipsisClick();
  void edtUtilisationValidate();
  void edtUtilisationEllipsisClick();
  void edtDigestibilityValidate();
  void edtNDFValidate();
  void edtCrudeProteinValidate();
  void cbxResidualClick();
  void edtResidualValidate();
  void edtYieldValidate();
  void edtFeedDelayValidate();
  void edtPostHarvestValidate();
  void edtAutoBuyClick();
  void edtCashPriceValidate();
  void edtCashPriceEllipsisClick();
  void edtCostPerHaValidate();
  void edtCostPerUnitValidate();

  TFeed* GetFeed() const { return FFeed; }

  TCustomPanel* pnlFeed;
  TStringPanel* edtName;
  QLabel* lblInUse;
  TListPanel* edtFeedType;
  QLabel* lblColor;
  TCustomPanel* pnlColor;
  QLabel* lblNote;
  TStringPanel* edtUnits;
  TNumPanel* edtUnitSize;
  TNumPanel* edtDryMatter;
  TStringPanel* edtEnergy;
  TStringPanel* edtUtilisation;
  TNumPanel* edtDigestibility;
  TNumPanel* edtNDF;
  TNumPanel* edtCrudeProtein;
  QLabel* lblResidual;
  QCheckBox* cbxResidual;
  TNumPanel* edtResidual;
  TNumPanel* edtYield;
  TNumPanel* edtFeedDelay;
  TListPanel* edtPostHarvest;
  QCheckBox* edtAutoBuy;
  TNumPanel* edtCashPrice;
  TNumPanel* edtCostPerHa;
  TNumPanel* edtCostPerUnit;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // Writes the text of Energy or Utilisation as the series' one value; a text that is not a number is refused with
  // a message and the value left as it was.
  void SetSeriesMean(TStringPanel& AField, const char* AWhat, bool AEnergy);
  // The pattern's popup (0 to AMax, 1 decimal) under the field.
  void EditPattern(TEditPanel& AField, const std::string& AHeader, float AMax,
                   const std::function<TAnnualSingle&(TFeed&)>& ASeries);
  static QRect FieldOnScreen(const TEditPanel& AField);
  // A field may write into the feed: a feed is shown and the field takes input.
  bool Writable(const TEditPanel& AField) const;

  TFeed* FFeed = nullptr;           // the selected object; not owned
  TFarm* FFarm = nullptr;           // the feed's farm
  TFarmContext* FContext = nullptr;  // the farm's, for the currency sign
};
