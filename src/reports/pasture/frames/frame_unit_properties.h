#pragma once

#include "frames/base/frame_properties.h"

class QLabel;
class TFarmlet;
class TNumPanel;
class TStringPanel;

// The properties of one management unit of a plan ("Properties"): the unit selected on the page (the whole farm for
// unit −1) with its name, its display colour, chosen with the colour dialog by clicking the panel, and four read-only
// areas. The whole-farm unit's name and colour cannot be changed, nor anything on a locked page. Nothing to print.
class TFrameUnitProperties : public TFrameProperties {
public:
  explicit TFrameUnitProperties(QWidget* AOwner = nullptr);
  ~TFrameUnitProperties() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameUnitPropertiesClass();

  void Refresh() override;
  // A name being typed is written as it stands (no capital forced).
  void TidyUp() override;

  // A text other than the unit's name and not empty becomes its name, first letter capitalised.
  void edtNameValidate();
  // The colour dialog on the unit's colour; a confirmed colour becomes the unit's. Nothing for the whole-farm unit or
  // on a locked page.
  void pnlColorClick();
  void imgHelpAreaClick();

  TFarmlet* GetUnit() const { return FUnit; }

  TCustomPanel* pnlName;
  TStringPanel* edtName;
  QLabel* lblColor;
  QLabel* pnlColor;
  TCustomPanel* pnlArea;
  QLabel* imgHelpArea;
  TNumPanel* edtTotalArea;
  TNumPanel* edtFarmArea;
  TNumPanel* edtEffective;
  TNumPanel* edtGrazing;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  TFarmlet* FUnit = nullptr;  // not owned
};
