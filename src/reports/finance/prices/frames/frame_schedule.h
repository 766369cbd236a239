#pragma once

#include <array>

#include "frames/base/frame_display.h"

class QLabel;
class TFarmContext;
class TFrameBullPrices2;
class TFrameDeerPrices2;
class TFrameScheduleGroup;
class TFramePrimePrices2;
class TFrameSheepPrices2;
class TPrice;
class TStringPanel;

// One price set (a "schedule") as the detail of the schedules page: its name, "(in use)" when an enterprise prices
// with it, the date of an automatic set's last update, and the pages of its sheep, bull beef, prime beef and deer
// groups, one shown at a time by the species buttons (the dairy group has no page). An automatic set's name cannot
// be changed; a read-only farm locks the group pages. A name being typed is stored when the page is left. The
// group pages are owned and live as long as this frame.
class TFrameSchedule : public TFrameDisplay {
public:
  explicit TFrameSchedule(QWidget* AOwner = nullptr);
  // Frees the deer, prime, bull and sheep pages.
  ~TFrameSchedule() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameScheduleClass();

  void Refresh() override;
  void RefreshColor() override;
  // Tidies the group pages, then stores a pending name.
  void TidyUp() override;

  // A species button was pressed: its group page is shown, the others hidden.
  void TabButtonClick(TPanelButton* ASender);
  void edtNameValidate();

  TPrice* GetPrice() const { return FPrice; }
  // The group page shown.
  TFrameScheduleGroup* GetShownGroup() const;

  TFrameSheepPrices2* FSheep;
  TFrameBullPrices2* FBull;
  TFramePrimePrices2* FPrime;
  TFrameDeerPrices2* FDeer;

  TCustomPanel* Panel1;
  TStringPanel* edtName;
  QLabel* lblInUse;
  QLabel* lblLastUpdated;
  TCustomPanel* pnlBack;
  TPanelButton* btnSheep;
  TPanelButton* btnBull;
  TPanelButton* btnPrime;
  TPanelButton* btnDeer;

private:
  // Sheep, bull beef, prime beef, deer.
  std::array<TFrameScheduleGroup*, 4> Groups() const;

  TPrice* FPrice = nullptr;  // the selected object; borrowed
  TFarmContext* FContext = nullptr;
};
