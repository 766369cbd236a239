/*
 * Lays out the editor of a housing move, copies the selected event into the fields and writes
 * single edits back. Refresh sets FShedMove from FEvent, and the handlers that store a value test
 * that pointer first, so with no shed move selected they do nothing. FFilling and FCommentChanged
 * part the loading of the comment from the user's typing, so only typed text is stored when the
 * comment loses the focus. Which fields are shown or editable comes from the shed move rule
 * functions.
 */
#include "frames/events/editors/frame_shed_move.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>

#include <vector>

#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/editors/editor_fields.h"
#include "frames/events/rules/shed_move_rules.h"
#include "model/events/shed_move.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kShedLeft = 12;        // pixels
constexpr int kShedValueLeft = 200;  // pixels
constexpr int kShedRowTop = 44;      // pixels, below the band
constexpr int kShedRowHeight = 26;   // pixels

TNumPanel* NewShedNumber(QWidget* AParent, int ALeft, int ATop, int AWidth, bool AReadOnly) {
  TNumPanel* field = AddNumField(AParent, ALeft, ATop, 0, AWidth, "");
  field->SetReadOnly(AReadOnly);
  return field;
}

QLabel* NewShedLabel(QWidget* AParent, const char* AText, int ATop) {
  auto* label = new QLabel(AText, AParent);
  label->setGeometry(kShedLeft, ATop + 3, kShedValueLeft - kShedLeft - 4, 16);
  return label;
}

}  // namespace

TFrameShedMove::TFrameShedMove(QWidget* AOwner) : TFrameEventProperties(AOwner) {
  lblVerb = NewShedLabel(PanelFront, "Move Out", kShedRowTop);
  QFont bold = lblVerb->font();
  bold.setBold(true);
  lblVerb->setFont(bold);
  edtNewRule = AddListField(PanelFront, 90, kShedRowTop, 0, 100, "");
  // The order of the rules matters: Refresh selects a row by the number of the measure, and
  // edtNewRuleValidate turns the row back into a measure.
  edtNewRule->SetItems(std::vector<std::string>(kShedMoveRules.begin(), kShedMoveRules.end()));
  edtNewRule->SetOnValidate([this](QWidget&) { edtNewRuleValidate(); });
  edtNewVal = NewShedNumber(PanelFront, kShedValueLeft, kShedRowTop, 70, false);
  edtNewVal->SetOnValidate([this](QWidget&) { edtNewValValidate(); });

  lblMoved = NewShedLabel(PanelFront, "Number Moved", kShedRowTop + kShedRowHeight);
  edtMoved = NewShedNumber(PanelFront, kShedValueLeft, kShedRowTop + kShedRowHeight, 70, true);
  edtMoved->SetOnValidate([this](QWidget&) { edtNewValValidate(); });
  lblLiveWt = NewShedLabel(PanelFront, "Live Wt.", kShedRowTop + 2 * kShedRowHeight);
  edtLiveWt = NewShedNumber(PanelFront, kShedValueLeft, kShedRowTop + 2 * kShedRowHeight, 90, false);
  edtLiveWt->SetSuffix("kg");
  edtLiveWt->SetAllowMissing(true);
  edtLiveWt->SetOnValidate([this](QWidget&) { edtLiveWtValidate(); });

  GroupBox1 = new QGroupBox("New Totals", PanelFront);
  GroupBox1->setGeometry(kShedLeft, kShedRowTop + 3 * kShedRowHeight + 4, 343, 52);
  const char* totals[] = {"Shed", "Field", "Total"};
  // Holds the addresses of the member pointers, so the loop sets the members themselves. Each step
  // is 112 pixels: labels at 8, 120 and 232, fields at 44, 156 and 268.
  TNumPanel** fields[] = {&edtNumShed, &edtNumGraze, &edtNumTot};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(totals[i], GroupBox1);
    label->setGeometry(8 + i * 112, 23, 34, 16);
    *fields[i] = NewShedNumber(GroupBox1, 44 + i * 112, 20, 62, true);
  }

  pnlComment = new TCustomPanel(PanelFront);
  pnlComment->SetBevelOuter(bvNone);
  pnlComment->setGeometry(kShedLeft, kShedRowTop + 3 * kShedRowHeight + 64, 343, 98);
  auto* lblComment = new QLabel("Comment:", pnlComment);
  lblComment->setGeometry(0, 0, 100, 16);
  edtComment = new QTextEdit(pnlComment);
  edtComment->setAcceptRichText(false);
  edtComment->setGeometry(0, 18, 343, 78);
  edtComment->installEventFilter(this);
  connect(edtComment, &QTextEdit::textChanged, this, [this] { edtCommentChange(); });
  Loaded();
}

TFrameShedMove::~TFrameShedMove() {
  // The comment loses the focus as it goes: it is not stored then, as the frame's tidy-up does not store it either.
  edtComment->removeEventFilter(this);
  DeleteFields(*PanelFront);
}

const TViewFrameClass& TFrameShedMove::FrameShedMoveClass() {
  static const TViewFrameClass kClass{"TFrameShedMove", [](QWidget* AOwner) { return new TFrameShedMove(AOwner); },
                                      &FrameEventPropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameShedMove::GetFrameClass() const { return FrameShedMoveClass(); }

// The event is only borrowed, so dropping the pointer is enough; the validate handlers then return
// without writing.
void TFrameShedMove::ClearSelObject() {
  TFrameEventProperties::ClearSelObject();
  FShedMove = nullptr;
}

void TFrameShedMove::Refresh() {
  TFrameEventProperties::Refresh();
  // An event of another kind gives null here, which also disarms the handlers; the fields then
  // keep what they last showed.
  FShedMove = dynamic_cast<TShedMove*>(FEvent);
  if (!FShedMove || !FMob) return;
  const TLoadingScope loading(*this);
  // Setting the comment's text below emits textChanged at once; without this flag edtCommentChange
  // would take the loaded text for an edit.
  FFilling = true;
  Title().SetPageName(FShedMove->GetDatedCaption());
  const bool locked = GetLocked();
  const TShedMoveDirection direction = FShedMove->GetDirection();
  const TShedMoveLabels labels = ShedMoveLabels(direction);
  lblVerb->setText(labels.Verb);
  lblMoved->setText(labels.Moved);

  const TShedMoveLiveWt liveWt = ShedMoveLiveWt(direction, FShedMove->GetLiveWt(), FShedMove->DefaultLiveWt);
  lblLiveWt->setVisible(liveWt.Shown);
  edtLiveWt->setVisible(liveWt.Shown);
  if (liveWt.Shown) {
    edtLiveWt->SetDecimals(FMob->GetDisplayLwtDecimals());
    edtLiveWt->SetValue(liveWt.Value);
    // Both fonts take the colour, so the weight looks the same whether or not the event is locked.
    TFont font = edtLiveWt->GetFieldFont();
    font.Color = liveWt.FontColor;
    edtLiveWt->SetFieldFont(font);
    font = edtLiveWt->GetReadOnlyFont();
    font.Color = liveWt.FontColor;
    edtLiveWt->SetReadOnlyFont(font);
  }
  edtLiveWt->SetReadOnly(locked);

  const TShedMoveMeasure measure = FShedMove->GetMeasure();
  edtNewRule->SetReadOnly(locked);
  edtNewRule->SetItemIndex(measure);
  // Asked with the lock left out, this tells whether the measure takes an amount at all. That
  // decides the enabled state, while the read-only state also counts the lock.
  const bool amount = ShedMoveAmountEditable(false, measure);
  edtNewVal->SetReadOnly(!ShedMoveAmountEditable(locked, measure));
  edtNewVal->SetEnabled(amount);
  edtNewVal->SetValue(FShedMove->GetValue());

  edtNumShed->SetAsInteger(FShedMove->NumShed);
  edtNumGraze->SetAsInteger(FShedMove->GetNumGraze());
  edtNumTot->SetAsInteger(FShedMove->NumTot);
  edtMoved->SetAsInteger(FShedMove->NumMoved);

  pnlComment->show();
  edtComment->setEnabled(!locked);
  edtComment->setPlainText(QString::fromStdString(FShedMove->GetComment()));
  edtComment->setReadOnly(locked);
  SetCommentColor(*edtComment, locked ? kEditorReadOnlyColor : clWhite);
  // Cleared after the text is set: typing not yet stored when Refresh runs is replaced by the
  // event's comment and is not written later.
  FCommentChanged = false;
  FFilling = false;
}

void TFrameShedMove::edtNewRuleValidate() {
  if (!FShedMove) return;
  const std::optional<TShedMoveMeasure> measure = ShedMoveMeasureOfRule(edtNewRule->GetItemIndex());
  // A row that stands for no measure, such as no selection, leaves the event and the amount field
  // as they are.
  if (!measure) return;
  FShedMove->SetMeasure(*measure);
  const bool amount = ShedMoveAmountEditable(false, *measure);
  edtNewVal->SetEnabled(amount);
  edtNewVal->SetReadOnly(!ShedMoveAmountEditable(GetLocked(), *measure));
}

void TFrameShedMove::edtNewValValidate() {
  if (FShedMove) FShedMove->SetValue(edtNewVal->GetValue());
}

void TFrameShedMove::edtLiveWtValidate() {
  // The weight belongs to animals moved out, so for the other directions nothing is written.
  if (FShedMove && FShedMove->GetDirection() == sdMoveOut) FShedMove->SetLiveWt(edtLiveWt->GetValue());
}

void TFrameShedMove::edtCommentChange() {
  if (!FFilling) FCommentChanged = true;
}

void TFrameShedMove::edtCommentExit() {
  if (!FShedMove || !FCommentChanged) return;
  // Cleared before the store, so a second call set off by SetComment finds nothing left to do.
  FCommentChanged = false;
  FShedMove->SetComment(edtComment->toPlainText().toStdString());
}

bool TFrameShedMove::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // The filter only watches: the event goes on to the base class either way, so the text edit's
  // own focus handling is not cut off here.
  if (AWatched == edtComment && AEvent->type() == QEvent::FocusOut) edtCommentExit();
  return TFrameEventProperties::eventFilter(AWatched, AEvent);
}
