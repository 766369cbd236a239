#pragma once

#include <string>
#include <vector>

#include "frames/base/frame_properties.h"

class TFarm;
class TListPanel;
class TNumPanel;
class TPastoralBlock;
class TStringPanel;

// The property page of a pastoral block: the cards "Name & Area", "Pasture" and, for a short-term farm, "Initial
// Pasture Conditions". An area typed into "Area" is written into the block and then checked against the farm area
// registered with the cloud (the block-area window, "Edit Area"); when that check is cancelled the block is undone to
// the moment before the edit. A new name refreshes the page at once. While the page is locked every value field is
// read-only; "Percent Stem" always is.
class TFramePastoralProperties : public TFrameProperties {
public:
  explicit TFramePastoralProperties(QWidget* AOwner = nullptr);
  ~TFramePastoralProperties() override;

  static const TViewFrameClass& FramePastoralPropertiesClass();
  const TViewFrameClass& GetFrameClass() const override { return FramePastoralPropertiesClass(); }

  void Refresh() override;
  // "Area," with the area "0.0", "Pasture Type," and "Utilisation," with the names (empty for none).
  void GetCSV1(std::vector<std::string>& AStrings) override;

  void edtAreaValidate();

  TCustomPanel* pnlName;
  TStringPanel* edtBlockType;
  TStringPanel* edtName;
  TNumPanel* edtArea;
  TCustomPanel* pnlPasture;
  TListPanel* edtPastureType;
  TListPanel* edtUtil;
  TCustomPanel* pnlInitial;
  TNumPanel* edtCover;
  TNumPanel* edtPctGreen;
  TNumPanel* edtPctDead;
  TNumPanel* edtPctStem;
  TNumPanel* edtControl;

private:
  TPastoralBlock* FBlock = nullptr;  // not owned
  TFarm* FFarm = nullptr;
  bool FLongTerm = false;
};
