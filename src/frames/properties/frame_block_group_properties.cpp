/*
 * Shows the kind and total area of the selected block group on a single card, which the
 * constructor builds and Refresh fills.
 */
#include "frames/properties/frame_block_group_properties.h"

#include "controls/base/custom_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/land/block_group.h"

namespace {

constexpr int kGroupFieldWidth = 220;   // pixels
constexpr int kGroupCaptionWidth = 90;  // pixels
// Indexed by the group's block type, so the order matters: 0 is "Pastoral", 1 "Forestry" and 2
// "Other".
constexpr const char* kBlockTypes[] = {"Pastoral", "Forestry", "Other"};

}  // namespace

TFrameBlockGroupProperties::TFrameBlockGroupProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  Title().SetHelpPage("blockgroupproperties");
  pnlMain = property_cards::NewCard(PanelFront, "Properties");
  edtBlockType = new TStringPanel(pnlMain);
  property_cards::PlaceField(*edtBlockType, "Block Type", 0, kGroupFieldWidth, kGroupCaptionWidth);
  edtBlockType->SetReadOnly(true);
  edtArea = new TNumPanel(pnlMain);
  property_cards::PlaceField(*edtArea, "Total Area", 1, kGroupFieldWidth, kGroupCaptionWidth);
  edtArea->SetSuffix("ha");
  edtArea->SetDecimals(1);
  edtArea->SetReadOnly(true);
  Loaded();
}

// Runs while the page is still whole; the base destructors, in which Qt deletes child widgets,
// come afterwards.
TFrameBlockGroupProperties::~TFrameBlockGroupProperties() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFrameBlockGroupProperties::FrameBlockGroupPropertiesClass() {
  static const TViewFrameClass kClass{"TFrameBlockGroupProperties",
                                      [](QWidget* AOwner) { return new TFrameBlockGroupProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

void TFrameBlockGroupProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  Title().SetPageName("Properties");
  FEditable = false;
  FGroup = dynamic_cast<TBlockGroup*>(GetSelObject());
  // Without a block group the fields are not written and the card is not arranged.
  if (!FGroup) return;
  // The cast to an unsigned type lets one comparison cover both ends: a negative kind becomes a
  // huge number and gives an empty text, as does 3 or more.
  const auto kind = static_cast<size_t>(FGroup->GetBlockType());
  edtBlockType->SetText(kind < std::size(kBlockTypes) ? kBlockTypes[kind] : "");
  edtArea->SetValue(FGroup->GetArea(-1));
  ArrangeCards({pnlMain});
}
