#pragma once

#include <functional>

#include "frames/base/frame_list.h"
#include "model/core/farm.h"
#include "model/feed/feed_list.h"

#include "demo_property_frame.h"

// A list page as the property subsystems build theirs, for the tests and the frames demo: the feeds of the selected
// object's farm (or the list ListOf gives), one item captioned "Feed" with the feeds' picture, the selected feed on
// the demo property page. Its commands refresh the page after the inherited ones, as every derived list page does,
// and count how often they ran.
class TDemoListFrame : public TFrameList {
public:
  static constexpr int kFeedImage = 7;

  explicit TDemoListFrame(QWidget* AOwner = nullptr, int AColCount = 1) : TFrameList(AOwner) {
    FSubFrameClass = &TDemoPropertyFrame::Class();
    FSubCaption = "Feed";
    FImageIndex = kFeedImage;
    FColCount = AColCount;
    Title().SetPageName("Feeds");
    Loaded();
  }

  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TDemoListFrame", [](QWidget* AOwner) { return new TDemoListFrame(AOwner); }};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }

  TStoreList* GetList() override {
    if (ListOf) return ListOf();
    TFarm* farm = GetSelObject() ? GetSelObject()->GetAncestor<TFarm>() : nullptr;
    return farm ? &farm->GetFeeds() : nullptr;
  }
  void AddItem(QObject* ASender) override {
    ++Adds;
    TFrameList::AddItem(ASender);
    Refresh();
  }
  void DeleteItem(QObject* ASender) override {
    TFrameList::DeleteItem(ASender);
    Refresh();
  }
  void DuplicateItem(QObject* ASender) override {
    TFrameList::DuplicateItem(ASender);
    Refresh();
  }

  // Where the list comes from instead of the farm's feeds; none when empty.
  std::function<TStoreList*()> ListOf;
  int Adds = 0;
  void SetSubFrameClass(const TViewFrameClass& AClass) { FSubFrameClass = &AClass; }
  void SetHasTable(bool AValue) { FHasTable = AValue; }
};
