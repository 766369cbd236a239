#pragma once

#include <vector>

#include "frames/base/frame_properties.h"

class QCheckBox;
class QLabel;
class TCalendar;
class TCrop;
class TDatePanel;
class TFarmContext;
class TFeed;
class TListPanel;
class TNumPanel;

// The compact crop sheet of the planning grid ("Crop Properties"): one fixed panel with the crop's feed, area, dry
// matter, dates, what follows it, its yield per hectare and in total, the utilised total, whether its cost applies
// and its total cost. Each field writes into the crop when it validates and the values are read again; filling the
// values writes nothing but one rule of the model: a crop of a conserved feed is never followed by new pasture. The
// planning view opens it in its own window (ShowCropPropertiesWindow).
class TFrameCropProperties1 : public TFrameProperties {
public:
  explicit TFrameCropProperties1(QWidget* AOwner = nullptr);
  ~TFrameCropProperties1() override;

  static const TViewFrameClass& FrameCropProperties1Class();
  const TViewFrameClass& GetFrameClass() const override { return FrameCropProperties1Class(); }

  void Refresh() override;
  // The values from the crop, also after every edit.
  void FillValues();

  void cbxFeedTypeValidate();
  void edtAreaValidate();
  void edtYieldValidate();
  void edtTotalYieldValidate();
  void edtFollowedByValidate();
  void edtDate1Validate();
  void edtDate2Validate();

  TCrop* GetCrop() const { return FCrop; }

  TCustomPanel* pnlCrop;
  TListPanel* cbxFeedType;
  TNumPanel* edtArea;
  QLabel* lblZeroArea;
  TNumPanel* edtDryMatter;
  TDatePanel* edtDate1;
  TDatePanel* edtDate2;
  TListPanel* edtFollowedBy;
  TNumPanel* edtYield;
  QLabel* lblZeroYield;
  TNumPanel* edtTotalYield;
  TNumPanel* edtTotalUtilised;
  QCheckBox* cbxCostApplies;
  TNumPanel* edtTotalCost;
  QLabel* lblRegrassing;

private:
  void FillLists();

  TCrop* FCrop = nullptr;            // the selected object; not owned
  TCalendar* FCal = nullptr;         // the crop's
  TFarmContext* FContext = nullptr;  // the crop's farm's, for the currency sign
  std::vector<TFeed*> FFeeds;        // the Feed Type items' feeds
};

// The crop's sheet in a window of its own, as the planning view opens it: "Properties for " + the crop's name, the
// sheet's default size and 5 pixels each way, centred on the screen, shown modally through the dialog runner; window
// and sheet are freed when it closes.
void ShowCropPropertiesWindow(TCrop& ACrop);
