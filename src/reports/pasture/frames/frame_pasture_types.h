#pragma once

#include "frames/base/frame_list.h"

// The farm's pasture types ("Pasture Types"): the types of the farm that owns the selected object on the left and the
// editor of the selected one (TFramePastureType) on the right. New types are named "Pasture Type 1" and on; a
// duplicate of a built-in type is an ordinary type.
class TFramePastureTypes : public TFrameList {
public:
  explicit TFramePastureTypes(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePastureTypesClass();

  // The base duplicate, then the copy is no built-in type.
  void DuplicateItem(QObject* ASender) override;
  // The pasture types of the farm.
  TStoreList* GetList() override;
};
