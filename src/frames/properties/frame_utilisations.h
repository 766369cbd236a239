#pragma once

#include "frames/base/frame_list.h"

// The page of the farm's utilisation patterns ("Utilisation Patterns"): the patterns of the selected farm on the left
// and the selected pattern's page (TFrameUtilisation) on the right, with the list's New, Duplicate and Delete
// commands; a pattern in use or built in cannot be deleted.
class TFrameUtilisations : public TFrameList {
public:
  explicit TFrameUtilisations(QWidget* AOwner = nullptr);

  static const TViewFrameClass& FrameUtilisationsClass();
  const TViewFrameClass& GetFrameClass() const override { return FrameUtilisationsClass(); }

  // The utilisation patterns of the selected farm.
  TStoreList* GetList() override;
};
