/*
 * Sets up the list page for a farm's utilisation patterns: the constructor gives the base list
 * page its captions, picture and detail page, and GetList supplies the patterns to show.
 */
#include "frames/properties/frame_utilisations.h"

#include "frames/properties/frame_utilisation.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/land/utilisation_list.h"

namespace {

constexpr int kUtilisationImage = 4;  // of the menu pictures

}  // namespace

TFrameUtilisations::TFrameUtilisations(QWidget* AOwner) : TFrameList(AOwner) {
  Title().SetPageName("Utilisation Patterns");
  Title().SetHelpPage("utilisations");
  // The base receives a class descriptor rather than a page; the descriptor carries the factory
  // that creates one.
  FSubFrameClass = &TFrameUtilisation::FrameUtilisationClass();
  FSubCaption = "Utilisation Pattern";
  FImageIndex = kUtilisationImage;
  Loaded();
}

const TViewFrameClass& TFrameUtilisations::FrameUtilisationsClass() {
  static const TViewFrameClass kClass{"TFrameUtilisations",
                                      [](QWidget* AOwner) { return new TFrameUtilisations(AOwner); },
                                      &TFrameList::FrameListClass()};
  return kClass;
}

// The list remains the farm's own; null means that no farm is set.
TStoreList* TFrameUtilisations::GetList() { return FFarm ? &FFarm->GetUtilisations() : nullptr; }
