#pragma once

#include "frames/base/frame_properties.h"

class TNumPanel;
class TPaddock;
class TStringPanel;

// The property sheet of one paddock (the selected object): a grey header with its name, and its name, abbreviation,
// area (ha, two decimals, zero shown) and walk order (zero shown blank). Each field writes its value when it
// validates; a new name brings a new abbreviation, which the next refresh shows, and a negative area is refused by
// the paddock. The paddock page hosts it for its selected paddock; locked, every field is read-only.
class TFramePaddock : public TFrameProperties {
public:
  static constexpr TColour kHeaderColour = 0xE0E0E0;

  explicit TFramePaddock(QWidget* AOwner = nullptr);
  ~TFramePaddock() override;

  static const TViewFrameClass& FramePaddockClass();
  const TViewFrameClass& GetFrameClass() const override { return FramePaddockClass(); }

  void Refresh() override;

  void edtNameValidate();
  void edtAbbrevValidate();
  void edtAreaValidate();
  void edtWalkOrderValidate();

  TPaddock* GetPaddock() const { return FPaddock; }

  TCustomPanel* pnlPaddockHeader;
  TStringPanel* edtName;
  TStringPanel* edtAbbrev;
  TNumPanel* edtArea;
  TNumPanel* edtWalkOrder;

private:
  TPaddock* FPaddock = nullptr;  // the selected object; not owned
};
