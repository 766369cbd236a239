#pragma once

#include "frames/base/frame_report.h"
#include "reports/pasture/pasture_type_cells.h"

class QCheckBox;
class QFrame;
class QLabel;
class TNumPanel;
class TPastureType;
class TStringPanel;

// The editor of one pasture type (the selected object): its name in the tool bar and three tabs. "Targets" and
// "Quality" show the type's table (month rows, or ten-day rows by the "Month" header); "Advanced", shown in Australia
// or with the setting "AdvPasture", holds whether pasture can get out of control and at which covers, and the no-loss,
// no-decay and monthly-decay switches. Every edit writes straight into the type; a locked plan edits nothing.
class TFramePastureType : public TFrameReport {
public:
  explicit TFramePastureType(QWidget* AOwner = nullptr);
  ~TFramePastureType() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePastureTypeClass();

  void Refresh() override;
  // The tab of the button that is down, then a refresh.
  void SubButtonClick() override;
  // A pending name edit is written.
  void TidyUp() override;

  void edtNameValidate();
  void edtCover1Validate();
  void edtCover2Validate();
  void edtEnabledClick();
  void edtNoLossClick();
  void edtNoDecayClick();
  void edtEditDecayClick();
  // Shows tab ATab (0 Targets, 1 Quality, 2 Advanced) as its button would.
  void SelectTab(int ATab);

  TPastureType* GetPasture() const { return FPasture; }
  int GetTab() const { return FTab; }
  const TPastureTypeCells& GetCells() const { return FCells; }

  TStringPanel* edtName;
  TPanelButton* btnAdvanced;
  TCustomPanel* pnlAdvanced;
  QFrame* pnlAdvancedFrame;
  QCheckBox* edtEnabled;
  QLabel* lblCover;
  TNumPanel* edtCover1;
  TNumPanel* edtCover2;
  QCheckBox* edtNoLoss;
  QCheckBox* edtNoDecay;
  QLabel* lblBoth;
  QCheckBox* edtEditDecay;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void LayoutAdvanced();

  TPastureType* FPasture = nullptr;  // the selected object, not owned
  int FTab = 0;
  TPastureTypeCells FCells;
};
