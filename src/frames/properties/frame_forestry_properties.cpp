/*
 * Adds two fields to the page of a non-grazed block and keeps them in step with the block. The
 * constructor wires each field's validate handler to write to the block, while FillMore carries
 * values the other way and applies the lock. Handlers cast FBlock when they run, so they follow
 * the block on show and do nothing when it is not a TForestryBlock.
 */
#include "frames/properties/frame_forestry_properties.h"

#include "common/day_number.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/num_panel.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/land/forestry_block.h"
#include "platform/clock/clock.h"

namespace {

constexpr int kForestFieldWidth = 260;   // pixels
constexpr int kForestCaptionWidth = 90;  // pixels

}  // namespace

TFrameForestryProperties::TFrameForestryProperties(QWidget* AOwner)
    : TFrameNonGrazedProperties(AOwner, "Forestry", "Forestry blocks are non-grazable. ", 2) {
  Title().SetHelpPage("forestproperties");
  Title().UID = 273;
  edtTreeType = new TListPanel(pnlMain);
  property_cards::PlaceField(*edtTreeType, "Predominantly", 3, kForestFieldWidth, kForestCaptionWidth);
  std::vector<std::string> types;
  // Captions go in by type order because the row index itself serves as the tree type, both in the
  // handler below and in FillMore.
  for (int type = ttRadiata; type <= ttIndigenous; ++type) types.push_back(TreeTypeCaption(type));
  edtTreeType->SetItems(types);
  edtTreeType->SetOnValidate([this](QWidget&) {
    auto* block = dynamic_cast<TForestryBlock*>(FBlock);
    const int index = edtTreeType->GetItemIndex();
    // The range is checked before the narrowing cast: an index of -1 would otherwise be stored as
    // 255.
    if (block && !edtTreeType->GetReadOnly() && index >= ttRadiata && index <= ttIndigenous)
      block->SetTreeType(static_cast<uint8_t>(index));
  });
  edtPlanted = new TNumPanel(pnlMain);
  property_cards::PlaceField(*edtPlanted, "Planted Year", 4, kForestFieldWidth, kForestCaptionWidth);
  edtPlanted->SetDecimals(0);
  edtPlanted->SetOnValidate([this](QWidget&) {
    auto* block = dynamic_cast<TForestryBlock*>(FBlock);
    if (block && !edtPlanted->GetReadOnly()) block->SetPlanted(edtPlanted->GetAsInteger());
  });
  edtPlanted->ButtonNext().SetVisible(true);
  edtPlanted->ButtonPrev().SetVisible(true);
  edtPlanted->ButtonNext().SetOnClick([this](QWidget&) { PlantedStep(1); });
  edtPlanted->ButtonPrev().SetOnClick([this](QWidget&) { PlantedStep(-1); });
  Loaded();
}

TFrameForestryProperties::~TFrameForestryProperties() { property_cards::DetachFields(*this); }

const TViewFrameClass& TFrameForestryProperties::FrameForestryPropertiesClass() {
  static const TViewFrameClass kClass{"TFrameForestryProperties",
                                      [](QWidget* AOwner) { return new TFrameForestryProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

void TFrameForestryProperties::FillMore() {
  auto* block = dynamic_cast<TForestryBlock*>(FBlock);
  if (!block) return;
  // Zero stands for no year. The clock's year is stored in the block, not just displayed, so later
  // fills find it and leave it alone.
  if (block->GetPlanted() == 0) {
    int year = 0, month = 0, day = 0;
    DecodeDate(GetClock().Now(), year, month, day);
    block->SetPlanted(year);
  }
  const bool locked = GetLocked();
  edtTreeType->SetItemIndex(block->GetTreeType());
  edtPlanted->SetAsInteger(block->GetPlanted());
  edtTreeType->SetReadOnly(locked);
  edtPlanted->SetReadOnly(locked);
  edtPlanted->ButtonNext().SetEnabled(!locked);
  edtPlanted->ButtonPrev().SetEnabled(!locked);
}

// Steps from the year stored in the block, not from the field's text: 2010 with -1 becomes 2009.
void TFrameForestryProperties::PlantedStep(int AYears) {
  auto* block = dynamic_cast<TForestryBlock*>(FBlock);
  if (!block || GetLocked()) return;
  block->SetPlanted(block->GetPlanted() + AYears);
}
