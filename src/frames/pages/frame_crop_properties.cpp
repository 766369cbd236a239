/*
 * Fills one sheet with a single crop and writes each field back into it. Refresh finds the
 * selected crop and, from it, the block, farm and calendar, sets up lists, limits and captions,
 * then ReadFields copies the crop into the fields. A field that validates sends its value to the
 * crop and ends in Edited, which reads everything back, so figures that depend on one another stay
 * in step. The comment takes its own path: typing sets a flag, and leaving the box or TidyUp saves
 * the text. The feed list and the stored feed pointers share one order, and the selection pointers
 * may be null, so the handlers test them first.
 */
#include "frames/pages/frame_crop_properties.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextEdit>

#include <algorithm>
#include <memory>

#include "common/draw/color_utils.h"
#include "platform/canvas/system_colors.h"
#include "common/month_code.h"
#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/base/event_guard.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "common/series/missing_single.h"
#include "frames/pages/crop_sheet_rules.h"
#include "frames/pages/land_sheet_layout.h"
#include "frames/paddocks/frm_paddock_select.h"
#include "frames/paddocks/paddock_select.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_pointer_list.h"
#include "model/land/pastoral_block.h"
#include "platform/canvas/qt/qt_canvas.h"

namespace {

constexpr int kSheetHeight = 269;  // pixels, at design size

}  // namespace

// Builds the whole sheet in code: header strip on top, comment strip at the bottom and the field
// panel filling the rest. The handlers are connected only after all the fields exist, because most
// of them end in ReadFields, which touches nearly every one.
TFrameCropProperties::TFrameCropProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Crop Properties");
  PanelBack->resize(land_sheet::kSheetWidth, kSheetHeight);

  pnlEventHeader = new TBevelPanel(PanelFront);
  pnlEventHeader->SetAlign(alTop);
  pnlEventHeader->SetHeight(30);
  pnlEventHeader->SetColor(kHeaderColour);
  QFont bold("Arial");
  bold.setPixelSize(11);
  bold.setBold(true);
  lblEventHeader = new QLabel(pnlEventHeader);
  lblEventHeader->setFont(bold);
  lblEventHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblEventHeader->setGeometry(4, 2, land_sheet::kSheetWidth - 8, 13);
  lblEventBlock = new QLabel(pnlEventHeader);
  lblEventBlock->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblEventBlock->setGeometry(4, 15, land_sheet::kSheetWidth - 8, 13);
  cbxActual = new QCheckBox("Actual", pnlEventHeader);
  cbxActual->setGeometry(land_sheet::kSheetWidth - 60, 6, 56, 17);
  cbxActual->hide();
  // The clicked signal comes from the user's click and not from setChecked, so filling the box in
  // Refresh does not write to the crop.
  connect(cbxActual, &QCheckBox::clicked, this, [this] { GuardEvent([this] { cbxActualClick(); }); });

  pnlComment = new TCustomPanel(PanelFront);
  pnlComment->SetAlign(alBottom);
  pnlComment->SetHeight(38);
  pnlComment->SetBevelOuter(bvNone);
  lblComment = new QLabel("Comment:", pnlComment);
  lblComment->setGeometry(land_sheet::kLeft, 2, 54, 14);
  edtComment = new QTextEdit(pnlComment);
  // Pasted text loses its formatting here, in line with SaveComment, which stores plain text only.
  edtComment->setAcceptRichText(false);
  edtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edtComment->setGeometry(60, 2, land_sheet::kSheetWidth - 66, 34);
  // QTextEdit has no signal for losing the focus, so eventFilter watches for it.
  edtComment->installEventFilter(this);
  connect(edtComment, &QTextEdit::textChanged, this, [this] { edtCommentChange(); });

  Panel1 = new TCustomPanel(PanelFront);
  Panel1->SetAlign(alClient);
  Panel1->SetBevelOuter(bvNone);
  // The number after the column is the row. The left column uses rows 0 to 6; the right one uses 0
  // to 3 for yields and dry matter, 4 for the cost headings and 5 to 7 for the costs.
  cbxFeedType = land_sheet::NewField<TListPanel>(Panel1, "Feed Type", land_sheet::kLeft, 0, 100);
  edtArea = land_sheet::NewNum(Panel1, "Area", land_sheet::kLeft, 1, 1);
  edtArea->SetSuffix("ha");
  edtArea->SetEllipsis(true);
  edtName = land_sheet::NewField<TStringPanel>(Panel1, "Name", land_sheet::kLeft, 2, 100);
  edtDate1 = land_sheet::NewField<TDatePanel>(Panel1, "Date In", land_sheet::kLeft, 3);
  edtDate2 = land_sheet::NewField<TDatePanel>(Panel1, "Date Out", land_sheet::kLeft, 4);
  for (TDatePanel* date : {edtDate1, edtDate2}) date->SetFormat("dd mmm yy");
  edtDays = land_sheet::NewNum(Panel1, "Days", land_sheet::kLeft, 5, 0);
  edtFollowedBy = land_sheet::NewField<TListPanel>(Panel1, "Followed by", land_sheet::kLeft, 6, 90);
  // The order carries meaning: index 0 stands for regrassing, both in ReadFields and in
  // edtFollowedByValidate.
  edtFollowedBy->SetItems({"New Pasture", "Another Crop"});

  edtYield = land_sheet::NewNum(Panel1, "Yield", land_sheet::kRight, 0, 1);
  edtTotalYield = land_sheet::NewNum(Panel1, "Total Yield", land_sheet::kRight, 1, 1);
  edtTotalUtilised = land_sheet::NewNum(Panel1, "Total Utilised", land_sheet::kRight, 2, 1);
  // Room for the feed's unit beside the number.
  for (TNumPanel* total : {edtYield, edtTotalYield, edtTotalUtilised}) total->SetFieldWidth(100);
  edtTotalUtilised->SetReadOnly(true);
  edtDryMatter = land_sheet::NewNum(Panel1, "Dry Matter", land_sheet::kRight, 3, 0);
  edtDryMatter->SetReadOnly(true);
  edtDryMatter->SetSuffix("%");
  lblModel = new QLabel("Model", Panel1);
  // The headings stand over the number boxes laid out by costRow: the model part is 118 wide with
  // a 48 pixel box, so its heading starts at 118 - 48 = 70, and the actual box starts at 118.
  lblModel->setGeometry(land_sheet::kRight + 70, 6 + 4 * land_sheet::kRowHeight, 44, 14);
  lblOverride = new QLabel(Panel1);
  lblOverride->setGeometry(land_sheet::kRight + 118, 6 + 4 * land_sheet::kRowHeight, 44, 14);
  // Makes one cost row: a read-only model figure and, if asked for, an editable actual figure
  // directly to its right. The new panels are handed back through the two reference parameters.
  const auto costRow = [this](const std::string& ACaption, int ARow, bool AWithActual, TNumPanel*& AModel,
                              TNumPanel*& AActual) {
    AModel = land_sheet::NewNum(Panel1, ACaption, land_sheet::kRight, ARow, 0);
    AModel->setGeometry(land_sheet::kRight, 2 + ARow * land_sheet::kRowHeight, 118, 21);
    AModel->SetFieldWidth(48);
    AModel->SetReadOnly(true);
    if (!AWithActual) return;
    AActual = new TNumPanel(Panel1);
    AActual->setGeometry(land_sheet::kRight + 118, 2 + ARow * land_sheet::kRowHeight, 48, 21);
    AActual->SetFieldWidth(48);
    AActual->SetDecimals(0);
    AActual->SetAllowMissing(true);
  };
  costRow("Crop Cost", 5, true, edtCropCost, edtActualCrop);
  costRow("Regrassing", 6, true, edtRegrassingCost, edtActualRegrass);
  // Only fills the reference parameter: without an actual column costRow returns before it assigns
  // to it.
  TNumPanel* none = nullptr;
  costRow("Total Cost", 7, false, edtTotalCost, none);

  FPaddockSelect = new TPaddockSelect(Panel1);
  FPaddockSelect->setGeometry(193, 100, 165, 87);
  FPaddockSelect->SetAllowNone(true);
  FPaddockSelect->hide();

  cbxFeedType->SetOnValidate([this](QWidget&) { cbxFeedTypeValidate(); });
  edtArea->SetOnValidate([this](QWidget&) { edtAreaValidate(); });
  edtArea->SetOnEllipsisClick([this](QWidget&) { edtAreaEllipsisClick(); });
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  edtDate1->SetOnValidate([this](QWidget&) { edtDate1Validate(); });
  edtDate2->SetOnValidate([this](QWidget&) { edtDate2Validate(); });
  edtDays->SetOnValidate([this](QWidget&) { edtDaysValidate(); });
  edtYield->SetOnValidate([this](QWidget&) { edtYieldValidate(); });
  edtTotalYield->SetOnValidate([this](QWidget&) { edtTotalYieldValidate(); });
  edtFollowedBy->SetOnValidate([this](QWidget&) { edtFollowedByValidate(); });
  edtActualCrop->SetOnValidate([this](QWidget&) { edtActualCropValidate(); });
  edtActualRegrass->SetOnValidate([this](QWidget&) { edtActualRegrassValidate(); });

  SetMiniature(true);
  SetShowPopout(false);
  Loaded();
}

TFrameCropProperties::~TFrameCropProperties() {
  // The fields go first, while the page they report to is whole: a field that loses the focus as it goes validates.
  edtComment->removeEventFilter(this);
  // Deleting a panel deletes its child widgets too: the fields and the paddock picker with Panel1,
  // the comment box with pnlComment. With the event filter gone, a comment still pending is not
  // written here; TidyUp has to run before.
  delete Panel1;
  delete pnlComment;
}

const TViewFrameClass& TFrameCropProperties::FrameCropPropertiesClass() {
  // A function-local static is built at the first call and lives until the program ends, so the
  // returned reference can be kept.
  static const TViewFrameClass kClass{"TFrameCropProperties",
                                      [](QWidget* AOwner) { return new TFrameCropProperties(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameCropProperties::GetFrameClass() const { return FrameCropPropertiesClass(); }

// Swaps the cost fields for the paddock picker, which lies over the same part of the panel. It
// works on visibility and the area field only, so it needs no Refresh afterwards.
void TFrameCropProperties::SetPaddockMode(bool AValue) {
  if (AValue == FPaddockMode) return;
  FPaddockMode = AValue;
  FPaddockSelect->setVisible(AValue);
  for (QWidget* cost : std::initializer_list<QWidget*>{edtCropCost, edtActualCrop, edtRegrassingCost, edtActualRegrass,
                                                       edtTotalCost, lblModel, lblOverride})
    cost->setVisible(!AValue);
  // ReadFields applies the same test to the area; the two must agree, or the field would change
  // its state at the next edit.
  edtArea->SetReadOnly(AValue || GetLocked() || (FCrop && FCrop->GetPaddocks()->GetCount() > 0));
}

void TFrameCropProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  // A selection that is not a crop gives null here. ReadFields then returns at once and the
  // handlers write nothing, while the header labels and the comment box are emptied.
  FCrop = dynamic_cast<TCrop*>(GetSelObject());
  FBlock = FCrop ? FCrop->GetAncestor<TPastoralBlock>() : nullptr;
  FFarm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(FCrop));
  FCal = FCrop ? FCrop->GetCal() : nullptr;
  FContext = FFarm ? &FFarm->GetContext() : nullptr;

  {
    TLoadingScope loading(*this);
    FFeeds = FFarm ? crop_sheet::CropFeeds(FFarm->GetFeeds()) : std::vector<TFeed*>();
    std::vector<std::string> captions;
    // Captions are added in the order of FFeeds, because cbxFeedTypeValidate uses the chosen
    // item's index to find the feed there.
    for (const TFeed* feed : FFeeds) captions.push_back(feed->GetCaption());
    cbxFeedType->SetItems(captions);
    if (FCal) {
      // A crop may go in up to six months before the run: with a start on 1 July the earliest date
      // is 1 January. The latest is the end of the run, the same limit that edtDaysValidate
      // applies.
      const double first = IncMonth(FCal->GetRun().GetStartDate(), -6);
      const double last = FCal->GetRun().GetEndDate();
      for (TDatePanel* date : {edtDate1, edtDate2}) {
        date->SetMin(first);
        date->SetMax(last);
      }
    }
  }
  // Comes after the feed list and the date limits are in place, since the feed is selected by its
  // index in that list.
  ReadFields();

  const std::string sign = FContext ? FContext->GetDollarSign() : "$";
  edtCropCost->SetCaption("Crop Cost " + sign);
  edtRegrassingCost->SetCaption("Regrassing " + sign);
  edtTotalCost->SetCaption("Total Cost " + sign);

  pnlHeader->hide();
  // Keeps the horizontal position and sets only the height on the page, as FrameResize does again
  // after each resize.
  PanelBack->move(PanelBack->x(), land_sheet::kSheetTop);
  pnlEventHeader->SetCaption("");
  lblEventHeader->setText(QString::fromStdString(FCrop ? FCrop->GetDisplayName() : ""));
  lblEventBlock->setText(QString::fromStdString(FBlock ? FBlock->GetDisplayName() : ""));
  {
    const QSignalBlocker blocker(cbxActual);
    cbxActual->setChecked(FCrop && FCrop->GetActual());
  }
  pnlEventHeader->SetColor(kHeaderColour);
  pnlEventHeader->SetBevelShadowColor(DarkenColor(kHeaderColour, land_sheet::kBevelPercent));
  pnlEventHeader->SetBevelHighlightColor(LightenColor(kHeaderColour, land_sheet::kBevelPercent));

  FPaddockSelect->SetBlock(FBlock);
  // The picker gets a pointer to the crop's own paddock list, not a copy made here. The cast is
  // unchecked and relies on that list being a TPaddockPointerList.
  FPaddockSelect->SetSelPaddocks(FCrop ? static_cast<TPaddockPointerList*>(FCrop->GetPaddocks()) : nullptr);
  FPaddockSelect->SetSelObject(FCrop);
  FPaddockSelect->Refresh();

  {
    // setPlainText emits textChanged; blocked, it cannot pass for typing by the user.
    const QSignalBlocker blocker(edtComment);
    edtComment->setPlainText(QString::fromStdString(FCrop ? FCrop->GetComment() : ""));
  }
  const bool readOnly = GetLocked() || !GetEditable();
  edtComment->setReadOnly(readOnly);
  QPalette palette = edtComment->palette();
  palette.setColor(QPalette::Base, ToQColor(readOnly ? clBtnFace : clWhite));
  edtComment->setPalette(palette);
  // The box now holds the crop's own text, so there is nothing to save until the user types.
  FCommentChanged = false;
}

// Copies the crop into the fields, both at Refresh and after every edit. Totals are worked out
// here from the crop and not from the other fields. Without a crop the fields keep what they
// showed.
void TFrameCropProperties::ReadFields() {
  if (!FCrop) return;
  TLoadingScope loading(*this);
  // While this is set the two date handlers return at once. A date validated during the filling
  // would otherwise be written to the crop and start ReadFields again through Edited.
  FLoading = true;
  const bool locked = GetLocked();
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{edtName, edtDays, edtActualCrop, edtActualRegrass,
                                                              cbxFeedType, edtFollowedBy, edtYield, edtTotalYield,
                                                              edtDate1, edtDate2})
    field->SetReadOnly(locked);
  cbxActual->setVisible(false);
  cbxActual->setEnabled(!locked);

  TFeed* feed = FCrop->GetFeed();
  cbxFeedType->SetItemIndex(crop_sheet::FeedIndex(FFeeds, feed));
  // For a cash crop the dry matter and utilised yield are still filled in, but both fields are
  // disabled.
  const bool cash = feed && feed->GetFeedClass() == fcCashCrop;
  // Without a feed there is no dry matter, utilised yield or unit to show.
  if (feed) {
    edtDryMatter->SetValue(feed->GetDM());
  } else {
    edtDryMatter->SetText("");
  }
  edtDryMatter->SetEnabled(feed && !cash);

  edtName->SetText(FCrop->GetCaption());
  edtDays->SetAsInteger(FCrop->GetDays());

  // This call can change the crop as well as tell whether the choice applies, so it must run
  // before GetRegrassing is read below and before the regrassing costs are shown.
  edtFollowedBy->setVisible(crop_sheet::ApplyFollowedByRule(*FCrop));
  edtFollowedBy->SetItemIndex(FCrop->GetRegrassing() ? 0 : 1);

  const float area = FCrop->GetArea();
  edtArea->SetValue(area);
  edtArea->SetReadOnly(locked || FPaddockMode || FCrop->GetPaddocks()->GetCount() > 0);
  // The button opens the paddock map, which needs a block with at least one paddock. It does not
  // depend on the field being read-only, so the area can still be changed through the map when
  // paddocks fix it.
  edtArea->SetEllipsis(FBlock && FBlock->GetPaddocks().GetCount() > 0);
  land_sheet::ShowRedWhenZero(*edtArea, area);
  const float yield = FCrop->GetRawYieldPerHa();
  edtYield->SetValue(yield);
  land_sheet::ShowRedWhenZero(*edtYield, yield);

  edtDate1->SetDate(FCrop->GetDate1());
  edtDate2->SetDate(FCrop->GetDate2());

  // 4.5 ha at 8 per hectare give 36. The decimals shown are chosen from the size of the result,
  // separately for the total and the utilised yield.
  const float total = area * yield;
  edtTotalYield->SetDecimals(crop_sheet::TotalDecimals(total));
  edtTotalYield->SetValue(total);
  if (feed) {
    const float utilised = area * FCrop->GetUtilisedYieldPerHa();
    edtTotalUtilised->SetDecimals(crop_sheet::TotalDecimals(utilised));
    edtTotalUtilised->SetValue(utilised);
  } else {
    edtTotalUtilised->SetText("");
  }
  edtTotalUtilised->SetEnabled(feed && !cash);
  const std::string unit = feed ? feed->GetUnitName() : "";
  // A unit "t" reads "t/ha" here and "t" beside the totals; without a feed the suffix is empty
  // rather than a bare "/ha".
  edtYield->SetSuffix(feed ? unit + "/ha" : "");
  edtTotalYield->SetSuffix(unit);
  edtTotalUtilised->SetSuffix(unit);

  const bool costApplies = FCrop->GetCostApplies();
  // Where no production cost applies the field holds 0 with the display of zeros turned off and is
  // disabled, so that it does not read as a real cost of nothing.
  edtCropCost->SetDisplayZero(costApplies);
  edtCropCost->SetValue(costApplies ? FCrop->GetProductionCostModel() : 0);
  edtCropCost->SetEnabled(costApplies);
  edtRegrassingCost->SetValue(FCrop->GetRegrassingCostModel());
  const TPlan* plan = FCrop->GetAncestor<TPlan>();
  lblOverride->setText(QString::fromStdString(plan ? plan->GetOverrideLabel() : "Actual"));
  // A missing cost shows blank; the field stays open to a blank either way.
  const auto showActual = [](TNumPanel& AField, const TMissingSingle& ACost) {
    AField.SetIsMissing(ACost.GetMissing());
    AField.SetAllowMissing(true);
    if (!ACost.GetMissing()) AField.SetValue(ACost.GetValue());
  };
  showActual(*edtActualCrop, FCrop->GetProductionCostActual());
  showActual(*edtActualRegrass, FCrop->GetRegrassingCostActual());
  // Adds the crop's two Best figures, not the model boxes above it.
  edtTotalCost->SetValue(FCrop->GetProductionCostBest() + FCrop->GetRegrassingCostBest());
  FLoading = false;
}

// The common end of the field handlers. It runs even when a handler refused the entry, so the
// rejected text is replaced by the crop's value. The flag is updated first so that the fields are
// read from the crop's final state.
void TFrameCropProperties::Edited() {
  if (!FCrop) return;
  FCrop->UpdateActualFlag();
  ReadFields();
}

void TFrameCropProperties::cbxFeedTypeValidate() {
  if (!FCrop) return;
  const int index = cbxFeedType->GetItemIndex();
  // No selection (index -1) or an index beyond the list becomes a null feed, which is passed on as
  // "no feed".
  TFeed* feed = index >= 0 && index < static_cast<int>(FFeeds.size()) ? FFeeds[index] : nullptr;
  crop_sheet::ChooseFeed(*FCrop, feed);
  Edited();
}

void TFrameCropProperties::edtAreaValidate() {
  if (!FCrop) return;
  FCrop->SetArea(edtArea->GetValue());
  Edited();
}

// Lets the user pick paddocks on a map. The list changes only if the dialog reports acceptance;
// the closing Refresh runs either way and brings the picker, the area and its read-only state up
// to date.
void TFrameCropProperties::edtAreaEllipsisClick() {
  if (!FCrop || !FBlock) return;
  auto& chosen = *static_cast<TPaddockPointerList*>(FCrop->GetPaddocks());
  const auto form = std::make_unique<TfrmPaddockSelect>();
  FillPaddockMap(*form, *FBlock);
  if (ShowPaddockMap(*form, *FCrop, chosen, true)) {
    TakePaddockChoice(*form, *FCrop, chosen);
    // With no paddock chosen the crop keeps its position and area, and the area can be typed again
    // outside paddock mode.
    if (chosen.GetCount() > 0) {
      FCrop->SetMapPos1(chosen.GetYPos());
      FCrop->SetArea(chosen.GetArea());
    }
  }
  Refresh();
}

void TFrameCropProperties::edtNameValidate() {
  if (!FCrop) return;
  // The field shows the crop's caption. Leaving it unchanged must not store that caption as a
  // name.
  if (edtName->GetText() != FCrop->GetCaption()) FCrop->SetName(edtName->GetText());
  Edited();
}

void TFrameCropProperties::edtDate1Validate() {
  if (!FCrop || FLoading) return;
  crop_sheet::SetDateIn(*FCrop, edtDate1->GetDate());
  Edited();
}

void TFrameCropProperties::edtDate2Validate() {
  if (!FCrop || FLoading) return;
  crop_sheet::SetDateOut(*FCrop, edtDate2->GetDate());
  Edited();
}

void TFrameCropProperties::edtDaysValidate() {
  if (!FCrop) return;
  const int days = edtDays->GetAsInteger();
  // Zero or fewer days are ignored, and Edited puts the old number back.
  if (days > 0) {
    // Both end dates count as days: from day 45000, 30 days end on 45029. If the run ends on 45020
    // the crop is cut off there.
    double last = FCrop->GetDate1() + days - 1;
    if (FCal) last = std::min(last, FCal->GetRun().GetEndDate());
    FCrop->SetDate2(last);
  }
  Edited();
}

void TFrameCropProperties::edtYieldValidate() {
  if (!FCrop) return;
  FCrop->SetRawYieldPerHa(edtYield->GetValue());
  Edited();
}

void TFrameCropProperties::edtTotalYieldValidate() {
  if (!FCrop) return;
  // The page keeps no total of its own: Edited shows area times raw yield again, as this call left
  // them.
  crop_sheet::SetTotalYield(*FCrop, edtTotalYield->GetValue());
  Edited();
}

void TFrameCropProperties::edtFollowedByValidate() {
  if (!FCrop) return;
  // No selection (-1) counts as another crop, the same as index 1.
  FCrop->SetRegrassing(edtFollowedBy->GetItemIndex() == 0);
  Edited();
}

void TFrameCropProperties::edtActualCropValidate() {
  if (!FCrop) return;
  // An emptied field removes the actual cost, whereas a typed 0 is stored as a real cost of 0.
  if (edtActualCrop->GetText().empty())
    FCrop->GetProductionCostActual().Annul();
  else
    FCrop->GetProductionCostActual().SetValue(edtActualCrop->GetValue());
  Edited();
}

void TFrameCropProperties::edtActualRegrassValidate() {
  if (!FCrop) return;
  if (edtActualRegrass->GetText().empty())
    FCrop->GetRegrassingCostActual().Annul();
  else
    FCrop->GetRegrassingCostActual().SetValue(edtActualRegrass->GetValue());
  Edited();
}

void TFrameCropProperties::cbxActualClick() {
  // Does not go through Edited, so the user's tick is not followed by UpdateActualFlag.
  if (FCrop) FCrop->SetActual(cbxActual->isChecked());
}

// Only notes that the text changed; the crop is not written at each keystroke.
void TFrameCropProperties::edtCommentChange() { FCommentChanged = true; }

void TFrameCropProperties::edtCommentExit() { SaveComment(); }

void TFrameCropProperties::SaveComment() {
  // The flag is cleared after saving, so leaving the box and then tidying up the page writes the
  // comment once.
  if (!FCrop || !FCommentChanged) return;
  FCrop->SetComment(edtComment->toPlainText().toStdString());
  FCommentChanged = false;
}

bool TFrameCropProperties::eventFilter(QObject* AWatched, QEvent* AEvent) {
  // Saves on the way through and leaves the event to the base class, so the box can still handle
  // its own loss of focus.
  if (AWatched == edtComment && AEvent->type() == QEvent::FocusOut) GuardEvent([this] { edtCommentExit(); });
  return TFrameProperties::eventFilter(AWatched, AEvent);
}

void TFrameCropProperties::TidyUp() {
  TFrameProperties::TidyUp();
  // Catches a comment typed while the box still has the focus, when no focus-out event has saved
  // it.
  if (FCrop) SaveComment();
}

void TFrameCropProperties::FrameResize() {
  TFrameProperties::FrameResize();
  PanelBack->move(PanelBack->x(), land_sheet::kSheetTop);
}
