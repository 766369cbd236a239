#pragma once

#include <functional>

#include "frames/base/frame_list.h"

// The mob systems of a plan (the selected object) as a list with New, Duplicate and Delete, the selected system in
// its editor (TFrameSystem). New names a system "System 1", "System 2", ... OnClose is for the host that closes it.
class TFrameSystems : public TFrameList {
public:
  explicit TFrameSystems(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSystemsClass();

  // The plan's systems; none when the selected object is no plan.
  TStoreList* GetList() override;
  // The list commands, each followed by a refresh.
  void AddItem(QObject* ASender) override;
  void DeleteItem(QObject* ASender) override;
  void DuplicateItem(QObject* ASender) override;
  // Re-captions every entry of the list with its system's name.
  void UpdateMenuPanelNames();

  std::function<void()> OnClose;
};
