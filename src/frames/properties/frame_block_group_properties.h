#pragma once

#include "frames/base/frame_properties.h"

class TBlockGroup;
class TNumPanel;
class TStringPanel;

// The property page of a group of blocks of one kind: its kind and total area, both read-only. The page is not
// editable.
class TFrameBlockGroupProperties : public TFrameProperties {
public:
  explicit TFrameBlockGroupProperties(QWidget* AOwner = nullptr);
  ~TFrameBlockGroupProperties() override;

  static const TViewFrameClass& FrameBlockGroupPropertiesClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameBlockGroupPropertiesClass(); }

  void Refresh() override;

  TCustomPanel* pnlMain;
  TStringPanel* edtBlockType;
  TNumPanel* edtArea;

private:
  TBlockGroup* FGroup = nullptr;  // not owned
};
