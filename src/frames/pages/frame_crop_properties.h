#pragma once

#include <vector>

#include "frames/base/frame_properties.h"

class QCheckBox;
class QLabel;
class QTextEdit;
class TBevelPanel;
class TCalendar;
class TCrop;
class TDatePanel;
class TFarm;
class TFarmContext;
class TFeed;
class TListPanel;
class TNumPanel;
class TPaddockSelect;
class TPastoralBlock;
class TStringPanel;

// The crop page ("Crop Properties"): one crop of a pastoral block with its feed, area, name, dates and days, what
// follows it, its yield per hectare and in total, its model and actual costs and a comment, shown miniature and
// without the view header as the detail of a crops page. Every field writes into the crop through its undoable
// setter when it is validated, and marks a crop whose first month is past or current actual; the comment is written
// when its box is left or the page is tidied up, only when it was typed into. In paddock mode the paddock picker
// takes the place of the cost fields and the area follows the chosen paddocks. Filling the page writes nothing but
// one rule of the model: a crop of a conserved feed is never followed by new pasture.
class TFrameCropProperties : public TFrameProperties {
public:
  static constexpr TColour kHeaderColour = 14737632;  // the land-event header strip, grey 224

  explicit TFrameCropProperties(QWidget* AOwner = nullptr);
  ~TFrameCropProperties() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCropPropertiesClass();

  void Refresh() override;
  void TidyUp() override;
  // The inherited centring, then the sheet 9 pixels from the top.
  void FrameResize() override;

  bool GetPaddockMode() const { return FPaddockMode; }
  void SetPaddockMode(bool AValue);
  TCrop* GetCrop() const { return FCrop; }

  // The field events.
  void cbxFeedTypeValidate();
  void edtAreaValidate();
  // Paddocks and area by the paddock map dialog.
  void edtAreaEllipsisClick();
  void edtNameValidate();
  void edtDate1Validate();
  void edtDate2Validate();
  void edtDaysValidate();
  void edtYieldValidate();
  void edtTotalYieldValidate();
  void edtFollowedByValidate();
  void edtActualCropValidate();
  void edtActualRegrassValidate();
  void cbxActualClick();
  void edtCommentChange();
  void edtCommentExit();

  TBevelPanel* pnlEventHeader;
  QLabel* lblEventHeader;
  QLabel* lblEventBlock;
  QCheckBox* cbxActual;
  TCustomPanel* Panel1;
  TListPanel* cbxFeedType;
  TNumPanel* edtArea;
  TStringPanel* edtName;
  TDatePanel* edtDate1;
  TDatePanel* edtDate2;
  TNumPanel* edtDays;
  TListPanel* edtFollowedBy;
  TNumPanel* edtYield;
  TNumPanel* edtTotalYield;
  TNumPanel* edtTotalUtilised;
  TNumPanel* edtDryMatter;
  QLabel* lblModel;
  QLabel* lblOverride;
  TNumPanel* edtCropCost;
  TNumPanel* edtActualCrop;
  TNumPanel* edtRegrassingCost;
  TNumPanel* edtActualRegrass;
  TNumPanel* edtTotalCost;
  TCustomPanel* pnlComment;
  QLabel* lblComment;
  QTextEdit* edtComment;
  TPaddockSelect* FPaddockSelect;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void ReadFields();
  // After an edit: a past or current crop is marked actual and the fields show the crop again.
  void Edited();
  void SaveComment();

  TCrop* FCrop = nullptr;             // the selected object; borrowed
  TPastoralBlock* FBlock = nullptr;   // the crop's block
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TFarmContext* FContext = nullptr;
  std::vector<TFeed*> FFeeds;  // the feeds of cbxFeedType's items, in order
  bool FPaddockMode = false;
  bool FCommentChanged = false;
  bool FLoading = false;
};
