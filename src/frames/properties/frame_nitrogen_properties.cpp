/*
 * Builds the sheet on which one nitrogen application is edited, fills it and writes the edits
 * back. Refresh looks up the selected application with its block, farm, calendar and context, and
 * the other methods work on those borrowed pointers. ReadFields copies the application into the
 * fields; a field's validation writes its value to the application and ends in Edited, which reads
 * the fields again so that dependent figures follow. The comment takes another path: typing sets a
 * flag, and SaveComment stores the text on loss of focus or at TidyUp. Without a selected
 * application the handlers return without writing.
 */
#include "frames/properties/frame_nitrogen_properties.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextEdit>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "common/draw/color_utils.h"
#include "platform/canvas/system_colors.h"
#include "common/month_code.h"
#include "common/series/missing_single.h"
#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/base/event_guard.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/pages/frame_crop_properties.h"
#include "frames/pages/land_sheet_layout.h"
#include "frames/paddocks/frm_paddock_select.h"
#include "frames/paddocks/paddock_select.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/calendar/month_range.h"
#include "model/land/nitrogen.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_pointer_list.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kNitrogenToolBarHeight = 24;  // pixels, at design size
// 263 less the 24 of the tool bar gives a sheet 239 pixels high.
constexpr int kNitrogenSheetHeight = 263 - kNitrogenToolBarHeight;

}  // namespace

TFrameNitrogenProperties::TFrameNitrogenProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Nitrogen Properties");
  Title().UID = 327;
  PanelBack->setGeometry(PanelBack->x(), 50, land_sheet::kSheetWidth, kNitrogenSheetHeight);

  pnlEventHeader = new TBevelPanel(PanelFront);
  pnlEventHeader->SetAlign(alTop);
  pnlEventHeader->SetHeight(30);
  pnlEventHeader->SetColor(TFrameCropProperties::kHeaderColour);
  QFont bold("Arial");
  bold.setPixelSize(11);
  bold.setBold(true);
  lblEventHeader = new QLabel(pnlEventHeader);
  lblEventHeader->setFont(bold);
  lblEventHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The two header lines are 13 pixels high at 2 and 15, so they end at 28 within the 30 of the
  // panel.
  lblEventHeader->setGeometry(4, 2, land_sheet::kSheetWidth - 8, 13);
  lblEventBlock = new QLabel(pnlEventHeader);
  lblEventBlock->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblEventBlock->setGeometry(4, 15, land_sheet::kSheetWidth - 8, 13);
  cbxActual = new QCheckBox("Actual", pnlEventHeader);
  cbxActual->setGeometry(land_sheet::kSheetWidth - 60, 6, 56, 17);
  cbxActual->hide();

  pnlComment = new TCustomPanel(PanelFront);
  pnlComment->SetAlign(alBottom);
  pnlComment->SetHeight(38);
  pnlComment->SetBevelOuter(bvNone);
  lblComment = new QLabel("Comment:", pnlComment);
  lblComment->setGeometry(land_sheet::kLeft, 2, 54, 14);
  edtComment = new QTextEdit(pnlComment);
  // The comment is stored with toPlainText, so formatting pasted into the box would be lost on
  // saving; it is refused here instead.
  edtComment->setAcceptRichText(false);
  edtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edtComment->setGeometry(60, 2, land_sheet::kSheetWidth - 66, 34);
  // QTextEdit has no signal for losing the focus, so eventFilter watches for it and saves the
  // comment then.
  edtComment->installEventFilter(this);
  connect(edtComment, &QTextEdit::textChanged, this, [this] { edtCommentChange(); });

  Panel1 = new TCustomPanel(PanelFront);
  Panel1->SetAlign(alClient);
  Panel1->SetBevelOuter(bvNone);
  edtName = land_sheet::NewField<TStringPanel>(Panel1, "Name", land_sheet::kLeft, 0, 100);
  edtDate = land_sheet::NewField<TDatePanel>(Panel1, "Date", land_sheet::kLeft, 1);
  edtDate->SetFormat("dd mmm yy");
  edtRate = land_sheet::NewNum(Panel1, "Rate", land_sheet::kLeft, 2, 1, "kgN/ha");
  edtResponse = land_sheet::NewNum(Panel1, "Response", land_sheet::kLeft, 3, 0, "kgDM/kgN");
  edtDuration = land_sheet::NewNum(Panel1, "Duration", land_sheet::kLeft, 4, 0, "days");
  cbxFertType = land_sheet::NewField<TListPanel>(Panel1, "Fertiliser ", land_sheet::kLeft, 5);

  edtArea = land_sheet::NewNum(Panel1, "Area", land_sheet::kRight, 0, 1, "ha");
  edtBlockArea = land_sheet::NewNum(Panel1, "Block Area", land_sheet::kRight, 1, 1, "ha");
  edtBlockArea->SetReadOnly(true);
  edtAmount = land_sheet::NewNum(Panel1, "Total Amount", land_sheet::kRight, 2, 0, "kgN");
  cbxCostApplies = new QCheckBox("Cost Applies", Panel1);
  cbxCostApplies->setGeometry(land_sheet::kRight + 70, 6 + 3 * land_sheet::kRowHeight, 90, 21);
  // The box shows the application's flag and takes no input; ReadFields sets it.
  cbxCostApplies->setEnabled(false);
  lblModel = new QLabel("Model", Panel1);
  lblModel->setGeometry(land_sheet::kRight + 70, 6 + 4 * land_sheet::kRowHeight, 44, 14);
  lblActual = new QLabel("Actual", Panel1);
  lblActual->setGeometry(land_sheet::kRight + 118, 6 + 4 * land_sheet::kRowHeight, 44, 14);
  edtModelCost = land_sheet::NewNum(Panel1, "Total Cost $", land_sheet::kRight, 5, 0, "");
  // The model cost is 118 wide, so the actual cost begins directly to its right at kRight + 118,
  // under the "Actual" label at the same offset.
  edtModelCost->setGeometry(land_sheet::kRight, 2 + 5 * land_sheet::kRowHeight, 118, 21);
  edtModelCost->SetFieldWidth(48);
  edtModelCost->SetReadOnly(true);
  edtActualCost = new TNumPanel(Panel1);
  edtActualCost->setGeometry(land_sheet::kRight + 118, 2 + 5 * land_sheet::kRowHeight, 48, 21);
  edtActualCost->SetFieldWidth(48);
  edtActualCost->SetDecimals(0);
  // A blank cost means that none was recorded, which is kept apart from a cost of 0.
  edtActualCost->SetAllowMissing(true);

  FPaddockSelect1 = new TPaddockSelect(Panel1);
  FPaddockSelect1->setGeometry(192, 30, 175, 100);
  FPaddockSelect1->SetAllowNone(true);
  FPaddockSelect1->hide();

  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  edtDate->SetOnValidate([this](QWidget&) { edtDateValidate(); });
  edtRate->SetOnValidate([this](QWidget&) { edtRateValidate(); });
  edtResponse->SetOnValidate([this](QWidget&) { edtResponseValidate(); });
  edtDuration->SetOnValidate([this](QWidget&) { edtDurationValidate(); });
  cbxFertType->SetOnValidate([this](QWidget&) { cbxFertTypeValidate(); });
  edtArea->SetOnValidate([this](QWidget&) { edtAreaValidate(); });
  edtArea->SetOnEllipsisClick([this](QWidget&) { edtAreaEllipsisClick(); });
  edtAmount->SetOnValidate([this](QWidget&) { edtAmountValidate(); });
  edtActualCost->SetOnValidate([this](QWidget&) { edtActualCostValidate(); });

  SetMiniature(true);
  SetShowPopout(false);
  Loaded();
}

TFrameNitrogenProperties::~TFrameNitrogenProperties() {
  // The fields go first, while the sheet they report to is whole: a field that loses the focus as it goes validates.
  edtComment->removeEventFilter(this);
  // Qt deletes child widgets with their parent, so these two calls take the fields and the comment
  // box along. Left to the base destructor, they would go after this class's members and overrides
  // had gone, and a late validation would reach a half-destroyed sheet.
  delete Panel1;
  delete pnlComment;
}

const TViewFrameClass& TFrameNitrogenProperties::FrameNitrogenPropertiesClass() {
  // The static is built on the first call, so the link to the parent's descriptor does not depend
  // on the order in which source files are initialised.
  static const TViewFrameClass kClass{"TFrameNitrogenProperties",
                                      [](QWidget* AOwner) { return new TFrameNitrogenProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

const TViewFrameClass& TFrameNitrogenProperties::GetFrameClass() const { return FrameNitrogenPropertiesClass(); }

// The picker and the amount and cost fields take turns: showing one hides the other. The early
// return is right for the first call too, because the constructor hides the picker and the flag
// starts false.
void TFrameNitrogenProperties::SetPaddockMode(bool AValue) {
  if (AValue == FPaddockMode) return;
  FPaddockMode = AValue;
  FPaddockSelect1->setVisible(AValue);
  for (QWidget* cost : std::initializer_list<QWidget*>{edtAmount, edtModelCost, edtActualCost, lblModel, lblActual})
    cost->setVisible(!AValue);
}

void TFrameNitrogenProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  // A selection of another kind gives null here, and the block and calendar then become null as
  // well. The pointers are renewed before ReadFields, which works on them and not on the
  // selection.
  FNitrogen = dynamic_cast<TNitrogen*>(GetSelObject());
  FBlock = FNitrogen ? FNitrogen->GetAncestor<TPastoralBlock>() : nullptr;
  FFarm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(FNitrogen));
  FCal = FNitrogen ? FNitrogen->GetCal() : nullptr;
  FContext = FFarm ? &FFarm->GetContext() : nullptr;

  ReadFields();
  edtModelCost->SetCaption("Total Cost " + (FContext ? FContext->GetDollarSign() : std::string("$")));

  pnlHeader->hide();
  PanelBack->move(PanelBack->x(), land_sheet::kSheetTop);
  pnlEventHeader->SetCaption("");
  lblEventHeader->setText(QString::fromStdString(FNitrogen ? FNitrogen->GetDisplayName() : ""));
  lblEventBlock->setText(QString::fromStdString(FBlock ? FBlock->GetDisplayName() : ""));
  cbxActual->hide();
  const TColour header = TFrameCropProperties::kHeaderColour;
  pnlEventHeader->SetColor(header);
  pnlEventHeader->SetBevelShadowColor(DarkenColor(header, land_sheet::kBevelPercent));
  pnlEventHeader->SetBevelHighlightColor(LightenColor(header, land_sheet::kBevelPercent));

  FPaddockSelect1->SetBlock(FBlock);
  // The picker is handed the address of the application's own paddock list, so it has to be given
  // the new one whenever the selection changes, even while it is hidden.
  FPaddockSelect1->SetSelPaddocks(FNitrogen ? &FNitrogen->GetPaddockList() : nullptr);
  FPaddockSelect1->SetSelObject(FNitrogen);
  FPaddockSelect1->Refresh();

  {
    // setPlainText emits textChanged just as typing does; blocked, the fill does not pass for an
    // edit.
    const QSignalBlocker blocker(edtComment);
    edtComment->setPlainText(QString::fromStdString(FNitrogen ? FNitrogen->GetComment() : ""));
  }
  const bool readOnly = GetLocked() || !GetEditable();
  edtComment->setReadOnly(readOnly);
  QPalette palette = edtComment->palette();
  palette.setColor(QPalette::Base, ToQColor(readOnly ? clBtnFace : clWhite));
  edtComment->setPalette(palette);
  // From here on only a change to the text marks the comment for saving.
  FCommentChanged = false;
}

// Needs FNitrogen to be set and does not test it; ReadFields, its caller, has returned by then if
// there is none.
void TFrameNitrogenProperties::FillFertTypes() {
  // The empty item is offered only while the type is unassigned, or to the diagnostic user.
  const bool withEmpty = FNitrogen->GetFertType() == ftUnassigned || (FFarm && FFarm->GetDiagnostic());
  std::vector<std::string> items;
  if (withEmpty) items.emplace_back();
  items.emplace_back("Urea");
  items.emplace_back("Other");
  cbxFertType->SetItems(items);
  const int type = FNitrogen->GetFertType();
  // The type numbers follow the list with the empty item: unassigned 0, urea 1, other 2. Urea is
  // therefore item 1 when the empty item is there and item 0 when it is not.
  cbxFertType->SetItemIndex(withEmpty ? type : type - 1);
}

void TFrameNitrogenProperties::ReadFields() {
  if (!FNitrogen) return;
  TLoadingScope loading(*this);
  const bool locked = GetLocked();
  // The area is left out because it has its own rule below; the block area and the model cost are
  // read-only from the constructor on.
  for (TEditPanel* field :
       std::initializer_list<TEditPanel*>{edtName, edtDate, edtRate, edtResponse, edtDuration, edtAmount, edtActualCost})
    field->SetReadOnly(locked);
  cbxFertType->SetEnabled(!locked);

  edtName->SetText(FNitrogen->GetName());
  // Setting the limits or the date may make the field validate. While the flag is up
  // edtDateValidate returns at once, so a half-filled field cannot write its date into the
  // application.
  FLoading = true;
  if (FCal) {
    // From six months before the run, or from the application's own date when that is earlier.
    double first = IncMonth(FCal->GetRun().GetStartDate(), -6);
    if (FNitrogen->GetDate1() < first) first = FNitrogen->GetDate1();
    edtDate->SetMin(first);
    edtDate->SetMax(FCal->GetRun().GetEndDate());
  }
  edtDate->SetDate(FNitrogen->GetDate1());
  FLoading = false;

  const float rate = FNitrogen->GetRate();
  edtRate->SetValue(rate);
  land_sheet::ShowRedWhenZero(*edtRate, rate);
  edtResponse->SetValue(FNitrogen->GetResponse());
  edtDuration->SetAsInteger(FNitrogen->GetDays());
  FillFertTypes();

  const float area = FNitrogen->GetArea();
  edtArea->SetValue(area);
  land_sheet::ShowRedWhenZero(*edtArea, area);
  // Once paddocks are chosen the area is their total, so it can be typed only while the list is
  // empty.
  edtArea->SetReadOnly(locked || FNitrogen->GetPaddockList().GetCount() > 0);
  edtArea->SetEllipsis(FBlock && FBlock->GetPaddocks().GetCount() > 0);
  edtBlockArea->SetValue(FBlock ? FBlock->GetArea() : 0);
  edtAmount->SetValue(FNitrogen->GetAmount());

  const QSignalBlocker blocker(cbxCostApplies);
  cbxCostApplies->setChecked(FNitrogen->GetCostApplies());
  edtModelCost->SetValue(FNitrogen->GetModelCost());
  const TMissingSingle& actual = FNitrogen->GetActualCost();
  edtActualCost->SetAllowMissing(true);
  edtActualCost->SetIsMissing(actual.GetMissing());
  // The number is shown only when there is one; edtActualCostValidate stores a 0 behind a missing
  // cost, and that 0 should not appear as a cost.
  if (!actual.GetMissing()) edtActualCost->SetValue(actual.GetValue());
}

// All fields are read again, not just the edited one, since a change to one value can alter
// others: a new rate changes the total amount. Name, date, fertiliser and area pass false and
// leave the actual flag alone.
void TFrameNitrogenProperties::Edited(bool AUpdateActual) {
  if (!FNitrogen) return;
  if (AUpdateActual) FNitrogen->UpdateActualFlag();
  ReadFields();
}

void TFrameNitrogenProperties::edtNameValidate() {
  if (!FNitrogen) return;
  // Leaving the field with the name untouched validates as well; the comparison keeps that from
  // writing anything.
  if (edtName->GetText() != FNitrogen->GetName()) FNitrogen->SetName(edtName->GetText());
  Edited(false);
}

void TFrameNitrogenProperties::edtDateValidate() {
  if (!FNitrogen || FLoading) return;
  FNitrogen->SetDate1(edtDate->GetDate());
  Edited(false);
}

void TFrameNitrogenProperties::edtRateValidate() {
  if (!FNitrogen) return;
  FNitrogen->SetRate(edtRate->GetValue());
  Edited(true);
}

void TFrameNitrogenProperties::edtResponseValidate() {
  if (!FNitrogen) return;
  FNitrogen->SetResponse(edtResponse->GetValue());
  Edited(true);
}

void TFrameNitrogenProperties::edtDurationValidate() {
  if (!FNitrogen) return;
  FNitrogen->SetDays(edtDuration->GetAsInteger());
  Edited(true);
}

void TFrameNitrogenProperties::cbxFertTypeValidate() {
  if (!FNitrogen) return;
  const int index = cbxFertType->GetItemIndex();
  // The list is told apart by its length: with the empty item the index is the type, without it one less.
  const int count = static_cast<int>(cbxFertType->GetItems().size());
  // The index is negative when nothing is selected; the application then keeps its type.
  if (index < 0 || index >= count) return;
  // With three items, index 1 is urea and the cast gives the type directly. With two, index 0 is
  // urea, so the types are named.
  if (count == 3) FNitrogen->SetFertType(static_cast<TFertType>(index));
  if (count == 2) FNitrogen->SetFertType(index == 0 ? ftUrea : ftOther);
  // Reading back also refills the list: after a first choice the empty item goes, unless the user
  // is diagnostic, and the next index counts from "Urea".
  Edited(false);
}

void TFrameNitrogenProperties::edtAreaValidate() {
  if (!FNitrogen) return;
  FNitrogen->SetArea(edtArea->GetValue());
  Edited(false);
}

void TFrameNitrogenProperties::edtAreaEllipsisClick() {
  if (!FNitrogen || !FBlock) return;
  // A reference to the application's own list, so what TakePaddockChoice puts into it is already
  // in the application when the count is tested.
  TPaddockPointerList& chosen = FNitrogen->GetPaddockList();
  const auto form = std::make_unique<TfrmPaddockSelect>();
  FillPaddockMap(*form, *FBlock);
  if (ShowPaddockMap(*form, *FNitrogen, chosen, true)) {
    TakePaddockChoice(*form, *FNitrogen, chosen);
    // When no paddock is chosen there is no total to take: the application keeps its area and map
    // position, and the area can be typed again after the refresh.
    if (chosen.GetCount() > 0) {
      FNitrogen->SetMapPos1(chosen.GetYPos());
      FNitrogen->SetArea(chosen.GetArea());
    }
  }
  // A full Refresh, also after a cancelled dialog, passes the list to the picker again as well as
  // filling the fields.
  Refresh();
}

void TFrameNitrogenProperties::edtAmountValidate() {
  if (!FNitrogen) return;
  const float area = FNitrogen->GetArea();
  // The amount is not stored itself but turned into a rate: 800 kgN over 20 ha becomes 40 kgN/ha.
  // With no area there is nothing to divide by, so the rate stays and the field goes back to the
  // application's own amount.
  if (area > 0) FNitrogen->SetRate(edtAmount->GetValue() / area);
  Edited(true);
}

void TFrameNitrogenProperties::edtActualCostValidate() {
  if (!FNitrogen) return;
  TMissingSingle& cost = FNitrogen->GetActualCost();
  // An emptied box counts as missing even if the field does not say so: it stores 0 with the
  // missing flag, whereas a typed 0 is stored as a real cost of 0.
  const bool missing = edtActualCost->GetIsMissing() || edtActualCost->GetText().empty();
  cost.SetValue(missing ? 0 : edtActualCost->GetValue());
  // The flag is set after the value, so it has the last word whatever setting a value does to it.
  cost.SetMissing(missing);
  Edited(true);
}

void TFrameNitrogenProperties::edtCommentChange() { FCommentChanged = true; }

void TFrameNitrogenProperties::edtCommentExit() { SaveComment(); }

void TFrameNitrogenProperties::SaveComment() {
  // Both the loss of focus and TidyUp come here; the flag, cleared after storing, makes the second
  // call do nothing.
  if (!FNitrogen || !FCommentChanged) return;
  FNitrogen->SetComment(edtComment->toPlainText().toStdString());
  FCommentChanged = false;
}

bool TFrameNitrogenProperties::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == edtComment && AEvent->type() == QEvent::FocusOut) GuardEvent([this] { edtCommentExit(); });
  // The event is passed on after saving, so the box still handles its own loss of focus.
  return TFrameProperties::eventFilter(AWatched, AEvent);
}

void TFrameNitrogenProperties::TidyUp() {
  TFrameProperties::TidyUp();
  // The sheet can be closed with the cursor still in the comment box, before any loss of focus has
  // saved the text.
  if (FNitrogen) SaveComment();
}

void TFrameNitrogenProperties::FrameResize() {
  TFrameProperties::FrameResize();
  // This has to follow the inherited resize, which places the panel itself; only the height is
  // overridden, and its horizontal position is kept.
  PanelBack->move(PanelBack->x(), land_sheet::kSheetTop);
}
