#pragma once

#include "frames/base/frame_properties.h"

class QCheckBox;
class QLabel;
class QTextEdit;
class TBevelPanel;
class TCalendar;
class TDatePanel;
class TFarm;
class TFarmContext;
class TListPanel;
class TNitrogen;
class TNumPanel;
class TPaddockSelect;
class TPastoralBlock;
class TStringPanel;

// The nitrogen sheet ("Nitrogen Properties"): one nitrogen application of a pastoral block with its name, date, rate,
// response, duration, fertiliser, area (typed, or the total of the paddocks chosen on the map), the block's area, the
// total amount, whether its cost applies, its model and actual costs and a comment, under a grey header naming the
// application and its block. Shown miniature, without the view header, as the detail of the nitrogen editors. Every
// field writes into the application through its undoable setter when it validates; rate, response, duration, amount
// and actual cost then mark an application whose first month is past or current actual. The comment is written when
// its box is left or the sheet is tidied up, only when it was typed into. The paddock picker is created hidden and
// stays so while PaddockMode is off, as it always is.
class TFrameNitrogenProperties : public TFrameProperties {
public:
  explicit TFrameNitrogenProperties(QWidget* AOwner = nullptr);
  ~TFrameNitrogenProperties() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameNitrogenPropertiesClass();

  void Refresh() override;
  void TidyUp() override;
  // The inherited centring, then the sheet 9 pixels from the top.
  void FrameResize() override;

  bool GetPaddockMode() const { return FPaddockMode; }
  void SetPaddockMode(bool AValue);
  TNitrogen* GetNitrogen() const { return FNitrogen; }

  // The field events.
  void edtNameValidate();
  void edtDateValidate();
  void edtRateValidate();
  void edtResponseValidate();
  void edtDurationValidate();
  void cbxFertTypeValidate();
  void edtAreaValidate();
  // Paddocks and area by the paddock map dialog.
  void edtAreaEllipsisClick();
  void edtAmountValidate();
  void edtActualCostValidate();
  void edtCommentChange();
  void edtCommentExit();

  TBevelPanel* pnlEventHeader;
  QLabel* lblEventHeader;
  QLabel* lblEventBlock;
  QCheckBox* cbxActual;
  TCustomPanel* Panel1;
  TStringPanel* edtName;
  TDatePanel* edtDate;
  TNumPanel* edtRate;
  TNumPanel* edtResponse;
  TNumPanel* edtDuration;
  TListPanel* cbxFertType;
  TNumPanel* edtArea;
  TNumPanel* edtBlockArea;
  TNumPanel* edtAmount;
  QCheckBox* cbxCostApplies;
  QLabel* lblModel;
  QLabel* lblActual;
  TNumPanel* edtModelCost;
  TNumPanel* edtActualCost;
  TCustomPanel* pnlComment;
  QLabel* lblComment;
  QTextEdit* edtComment;
  TPaddockSelect* FPaddockSelect1;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void ReadFields();
  void FillFertTypes();
  // After a value edit: a past or current application is marked actual; then the fields show it again.
  void Edited(bool AUpdateActual);
  void SaveComment();

  TNitrogen* FNitrogen = nullptr;     // the selected object; borrowed
  TPastoralBlock* FBlock = nullptr;   // the application's block
  TFarm* FFarm = nullptr;
  TCalendar* FCal = nullptr;
  TFarmContext* FContext = nullptr;
  bool FPaddockMode = false;
  bool FCommentChanged = false;
  bool FLoading = false;  // the date field is being filled: its validation is not an edit
};
