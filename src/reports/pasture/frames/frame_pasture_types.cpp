/*
 * Sets up the base list page for pasture types: the constructor fills in the editor class, caption
 * and picture, and GetList supplies the farm's list. Duplicating is left to the base, after which
 * the copy is marked as an ordinary type.
 */
#include "reports/pasture/frames/frame_pasture_types.h"

#include "controls/buttons/panel_button.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "reports/pasture/frames/frame_pasture_type.h"

namespace {

constexpr int kPastureImage = 4;     // of the list pictures
constexpr int kNewButtonWidth = 120;  // pixels

}  // namespace

TFramePastureTypes::TFramePastureTypes(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Pasture Types");
  Title().SetHelpPage("pastures");
  Title().UID = 341;
  FSubFrameClass = &TFramePastureType::FramePastureTypeClass();
  FSubCaption = "Pasture Type";
  FImageIndex = kPastureImage;
  btnNew11->resize(kNewButtonWidth, btnNew11->height());
  Loaded();
}

const TViewFrameClass& TFramePastureTypes::FramePastureTypesClass() {
  static const TViewFrameClass kClass{"TFramePastureTypes",
                                      [](QWidget* AOwner) { return new TFramePastureTypes(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

const TViewFrameClass& TFramePastureTypes::GetFrameClass() const { return FramePastureTypesClass(); }

// Null while there is no farm, so a caller must allow for having no list.
TStoreList* TFramePastureTypes::GetList() { return FFarm ? &FFarm->GetPastureTypes() : nullptr; }

void TFramePastureTypes::DuplicateItem(QObject* ASender) {
  TStoreObject* source = FSubObject;
  TFrameList::DuplicateItem(ASender);
  // An unchanged FSubObject means no copy was selected. Going on would clear the system mark of
  // the source itself.
  if (FSubObject == source) return;
  if (auto* copy = dynamic_cast<TPastureType*>(FSubObject)) copy->SetSystem(false);
  // Shows the page again now that the copy's mark has changed, which happened after the base had
  // done its work.
  Refresh();
}
