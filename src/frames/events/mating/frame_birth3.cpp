/*
 * Edits a birth mid-point event on top of the general transaction editor, adding an information
 * picture and a help text. The base's Refresh runs first, then the event is narrowed to TBirth3
 * and the help text and read-only states are set from it.
 */
#include "frames/events/mating/frame_birth3.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/mating/info_picture.h"
#include "frames/events/rules/mating_stage_rules.h"
#include "model/events/birth3.h"
#include "model/events/mating.h"
#include "platform/canvas/system_colors.h"

TFrameBirth3::TFrameBirth3(QWidget* AOwner) : TFrameTransactionProperties(AOwner) {
  imgHelp = new QLabel(Panel3);
  imgHelp->setPixmap(InfoPicture());
  imgHelp->setGeometry(4, 6, 16, 16);
  // This wording stands only until Refresh finds a birth event and replaces it.
  lblHelp1 = new QLabel(QStringLiteral("This event marks the mid-point of lambing."), Panel3);
  lblHelp1->setWordWrap(true);
  lblHelp1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblHelp1->setGeometry(24, 6, 150, 120);
  edtSold->hide();
}

const TViewFrameClass& TFrameBirth3::FrameBirth3Class() {
  // Built once, on the first call; the record's last member links to the base frame's class
  // record.
  static const TViewFrameClass kClass{"TFrameBirth3", [](QWidget* AOwner) { return new TFrameBirth3(AOwner); },
                                      &FrameTransactionPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameBirth3::GetFrameClass() const { return FrameBirth3Class(); }

// Drops the typed pointer together with the base's selection, so it does not outlast the event it
// points to.
void TFrameBirth3::ClearSelObject() {
  TFrameTransactionProperties::ClearSelObject();
  FBirth = nullptr;
}

void TFrameBirth3::Refresh() {
  // Cleared without the setters, so the base's correction of the view finds nothing to correct and the view chosen
  // before stays; the base sets both again from the event.
  FCanShowEwes = false;
  FCanShowLambs = false;
  TFrameTransactionProperties::Refresh();
  // Gives null for no event or one of another class; the rest is then left as the base set it.
  FBirth = dynamic_cast<TBirth3*>(FEvent);
  if (!FBirth) return;
  const TLoadingScope loading(*this);
  TMating* mating = FBirth->Mating.Get();
  lblHelp1->setText(mating ? QString::fromStdString(BirthMidPointText(*mating)) : QString());
  // Either condition is enough: a temporary event stays read-only even when nothing is locked.
  const bool fixed = GetLocked() || FBirth->Temporary;
  edtDate->SetReadOnly(fixed);
  edtComment->setReadOnly(fixed);
  SetCommentColor(*edtComment, clBtnFace);
  // Repeated from the constructor, after the base's Refresh, so that the field stays hidden
  // whatever the base did with it.
  edtSold->hide();
}
