/*
 * Displays a recorded birth: its number in a read-only field and an explanatory text beneath. The
 * constructor builds the panel once, and Refresh fills it from the selected event after the base
 * has refreshed, provided that event is a TBirth4.
 */
#include "frames/events/mating/frame_birth4.h"

#include <QLabel>
#include <QPixmap>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/mating/info_picture.h"
#include "frames/events/rules/mating_stage_rules.h"
#include "model/events/birth4.h"

namespace {

constexpr int kBirth4PanelTop = 40;    // pixels, below the card's band
constexpr int kBirth4PanelWidth = 355;  // pixels
constexpr int kBirth4PanelHeight = 150;  // pixels

}  // namespace

TFrameBirth4::TFrameBirth4(QWidget* AOwner) : TFrameEventProperties(AOwner) {
  Panel1 = new TCustomPanel(PanelFront);
  Panel1->SetBevelOuter(bvNone);
  Panel1->setGeometry(6, kBirth4PanelTop, kBirth4PanelWidth, kBirth4PanelHeight);
  edtNumber = AddNumField(Panel1, 4, 4, 90, 60, "Number Born");
  edtNumber->SetReadOnly(true);
  // A count of zero is shown as a figure, not as an empty field.
  edtNumber->SetDisplayZero(true);
  imgHelp = new QLabel(Panel1);
  imgHelp->setPixmap(InfoPicture());
  imgHelp->setGeometry(4, 38, 16, 16);
  lblHelp = new QLabel(Panel1);
  lblHelp->setWordWrap(true);
  lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The text is 325 by 110 pixels, ending at 349 across and 148 down, just inside the 355 by 150
  // panel.
  lblHelp->setGeometry(24, 38, kBirth4PanelWidth - 30, kBirth4PanelHeight - 40);
}

// The fields are deleted while this object is still a complete TFrameBirth4, before the base
// destructors run.
TFrameBirth4::~TFrameBirth4() { DeleteFields(*Panel1); }

const TViewFrameClass& TFrameBirth4::FrameBirth4Class() {
  static const TViewFrameClass kClass{"TFrameBirth4", [](QWidget* AOwner) { return new TFrameBirth4(AOwner); },
                                      &FrameEventPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameBirth4::GetFrameClass() const { return FrameBirth4Class(); }

// Clears the typed copy of the event pointer along with the base's selection.
void TFrameBirth4::ClearSelObject() {
  TFrameEventProperties::ClearSelObject();
  FBirth = nullptr;
}

void TFrameBirth4::Refresh() {
  TFrameEventProperties::Refresh();
  // The cast is repeated on every refresh, so FBirth follows the selected event and becomes null
  // for another class.
  FBirth = dynamic_cast<TBirth4*>(FEvent);
  if (!FBirth) return;
  const TLoadingScope loading(*this);
  edtNumber->SetAsInteger(FBirth->GetNumber());
  lblHelp->setText(QString::fromStdString(RecordedBirthText(*FBirth)));
}
