/*
 * Shows one feed as an editable property sheet and writes each edit straight back to the model.
 * Refresh takes the selected feed, fills the unit list and calls LoadFields, which copies the
 * values into the fields and then applies the states worked out by feed_sheet::Rules. Each field's
 * validate handler goes the other way, usually after asking Writable. FFeed, FFarm and FContext
 * are shared by all of this and are null when no feed is selected, so handlers test FFeed before
 * using it. Values that differ by month are edited in popups that work directly on the feed's own
 * series.
 */
#include "frames/properties/feeds/frame_feed.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <functional>
#include <initializer_list>
#include <memory>

#include "common/app/feature_set.h"
#include "common/number_format.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "common/text/text_utils.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/base/diagnostic_feature.h"
#include "frames/properties/feeds/feed_sheet_values.h"
#include "frames/properties/frm_monthly_popup1.h"
#include "frames/properties/frm_monthly_popup2.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/dialog/qt/qt_dialogs.h"
#include "platform/prompt/message_prompt.h"

namespace {

// The sheet's geometry, in pixels.
constexpr int kPanelWidth = 307;
constexpr int kPanelHeight = 535;
constexpr int kLeft = 12;
constexpr int kFieldWidth = 216;
constexpr int kBoxWidth = 130;  // the value box of a field, suffix included
// Leaves 216 - 130 = 86 pixels for the caption; the colour panel and the check boxes use the same
// offset to line up with the value boxes.
constexpr int kCaptionWidth = kFieldWidth - kBoxWidth;
constexpr int kFieldHeight = 21;
// Two pixels more than the field height, which is the gap between rows.
constexpr int kRowStep = 23;
constexpr int kDelayBoxWidth = 55;
constexpr int kDelaySuffixWidth = 30;

constexpr TColour kBlack = 0x000000;

QFont SheetFont(bool ABold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  font.setBold(ABold);
  return font;
}

QLabel* NewLabel(QWidget* AParent, const QString& AText, int AX, int AY, int AWidth, bool ABold = false) {
  auto* label = new QLabel(AText, AParent);
  label->setFont(SheetFont(ABold));
  label->setGeometry(AX, AY, AWidth, kFieldHeight);
  return label;
}

// The line is not kept anywhere: its parent widget owns and deletes it.
void NewSeparator(QWidget* AParent, int AY) {
  auto* line = new QFrame(AParent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(kLeft, AY, kPanelWidth - 2 * kLeft, 2);
}

// Gives every field the same left edge, width and caption split, so a row differs only in its
// type, caption and vertical position.
template <class TField>
TField* NewField(QWidget* AParent, const std::string& ACaption, int AY) {
  auto* field = new TField(AParent);
  field->SetCaption(ACaption);
  field->setGeometry(kLeft, AY, kFieldWidth, kFieldHeight);
  field->SetCaptionWidth(kCaptionWidth);
  return field;
}

TNumPanel* NewNumber(QWidget* AParent, const std::string& ACaption, int AY, int ADecimals) {
  TNumPanel* field = NewField<TNumPanel>(AParent, ACaption, AY);
  field->SetDecimals(ADecimals);
  return field;
}

void Apply(TEditPanel& AField, const feed_sheet::TFieldState& AState) {
  AField.SetEnabled(AState.Enabled);
  AField.SetReadOnly(AState.ReadOnly);
  AField.setVisible(AState.Visible);
}

// Works on a copy of the label's palette, so its other colours stay as they are.
void SetLabelColour(QLabel& ALabel, TColour AColour) {
  QPalette palette = ALabel.palette();
  palette.setColor(QPalette::WindowText, ToQColor(AColour));
  ALabel.setPalette(palette);
}

// False when there is no farm data, in which case Rules keeps the category read-only.
bool DgnReportsActive() {
  const TFarmData* farms = FindFarmData();
  return farms && farms->GetFeatures().DgnReports().GetActive();
}

}  // namespace

// Builds the sheet from top to bottom with y as a running position, so a row added in the middle
// moves everything below it. For example, Name is at 8, Category at 31, the colour at 54, the note
// at 79, the separator at 100 and Units at 106. The panel height is fixed and does not follow y,
// so added rows also need a larger kPanelHeight. Loaded() comes last, once every field exists.
TFrameFeed::TFrameFeed(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("");
  Title().UID = 271;

  pnlFeed = new TCustomPanel(PanelFront);
  pnlFeed->SetBevelOuter(bvNone);
  pnlFeed->setGeometry(0, 0, kPanelWidth, kPanelHeight);
  pnlFeed->setFont(SheetFont());
  PanelBack->resize(kPanelWidth + 2, kPanelHeight + 2);

  int y = 8;
  edtName = NewField<TStringPanel>(pnlFeed, "Name", y);
  edtName->SetOnValidate([this](QWidget&) { edtNameValidate(); });
  lblInUse = NewLabel(pnlFeed, QStringLiteral("(in use)"), kLeft + kFieldWidth + 6, y, 60);
  y += kRowStep;
  edtFeedType = NewField<TListPanel>(pnlFeed, "Category", y);
  edtFeedType->SetItems(feed_sheet::ClassItems());
  edtFeedType->SetOnValidate([this](QWidget&) { edtFeedTypeValidate(); });
  y += kRowStep;
  lblColor = NewLabel(pnlFeed, QStringLiteral("Display Colour"), kLeft, y, kCaptionWidth);
  pnlColor = new TCustomPanel(pnlFeed);
  pnlColor->SetBevelOuter(bvLowered);
  pnlColor->setGeometry(kLeft + kCaptionWidth, y, kBoxWidth, kFieldHeight);
  pnlColor->setCursor(Qt::PointingHandCursor);
  // The panel's clicks reach this frame through eventFilter; the destructor takes the filter off
  // again.
  pnlColor->installEventFilter(this);
  y += kRowStep + 2;
  lblNote = NewLabel(pnlFeed, QString(), 0, y, kPanelWidth, true);
  lblNote->setAlignment(Qt::AlignCenter);
  y += kRowStep - 2;
  NewSeparator(pnlFeed, y);
  y += 6;

  edtUnits = NewField<TStringPanel>(pnlFeed, "Units", y);
  // Units is a text field with a drop-down: a name outside the list can be typed, and UnitItems
  // offers it from then on for as long as a feed carries it.
  edtUnits->ButtonDown().SetVisible(true);
  edtUnits->SetOnValidate([this](QWidget&) { edtUnitsValidate(); });
  y += kRowStep;
  edtUnitSize = NewNumber(pnlFeed, "Unit Size", y, 0);
  edtUnitSize->SetOnValidate([this](QWidget&) { edtUnitSizeValidate(); });
  y += kRowStep;
  edtDryMatter = NewNumber(pnlFeed, "Dry Matter", y, 0);
  edtDryMatter->SetSuffix("%");
  edtDryMatter->SetOnValidate([this](QWidget&) { edtDryMatterValidate(); });
  y += kRowStep;
  edtEnergy = NewField<TStringPanel>(pnlFeed, "Energy", y);
  edtEnergy->SetOnValidate([this](QWidget&) { edtEnergyValidate(); });
  // The ellipsis opens the monthly pattern, while typing in the field sets one mean for the
  // series.
  edtEnergy->SetEllipsis(true);
  edtEnergy->SetOnEllipsisClick([this](QWidget&) { edtEnergyEllipsisClick(); });
  y += kRowStep;
  edtUtilisation = NewField<TStringPanel>(pnlFeed, "Utilisation", y);
  edtUtilisation->SetSuffix("%");
  edtUtilisation->SetOnValidate([this](QWidget&) { edtUtilisationValidate(); });
  edtUtilisation->SetEllipsis(true);
  edtUtilisation->SetOnEllipsisClick([this](QWidget&) { edtUtilisationEllipsisClick(); });
  y += kRowStep;
  edtDigestibility = NewNumber(pnlFeed, "Digestibility", y, 1);
  edtDigestibility->SetSuffix("%");
  edtDigestibility->SetOnValidate([this](QWidget&) { edtDigestibilityValidate(); });
  y += kRowStep;
  edtNDF = NewNumber(pnlFeed, "NDF", y, 1);
  edtNDF->SetSuffix("%");
  edtNDF->SetOnValidate([this](QWidget&) { edtNDFValidate(); });
  y += kRowStep;
  edtCrudeProtein = NewNumber(pnlFeed, "Crude Protein", y, 1);
  edtCrudeProtein->SetSuffix("%");
  // Lets the field stand for "no value", which the model holds as a negative protein.
  edtCrudeProtein->SetAllowMissing(true);
  edtCrudeProtein->SetOnValidate([this](QWidget&) { edtCrudeProteinValidate(); });
  y += kRowStep + 4;
  NewSeparator(pnlFeed, y);
  y += 6;

  lblResidual = NewLabel(pnlFeed, QStringLiteral("Residual Cover"), kLeft, y, kCaptionWidth);
  cbxResidual = new QCheckBox(QStringLiteral("Use average farm cover"), pnlFeed);
  cbxResidual->setFont(SheetFont());
  cbxResidual->setGeometry(kLeft + kCaptionWidth, y, kBoxWidth + 40, kFieldHeight);
  // The toggled signal also fires when code changes the box, not only on a user's click, which is
  // why LoadFields blocks signals while it sets the boxes.
  connect(cbxResidual, &QCheckBox::toggled, this, [this] { cbxResidualClick(); });
  y += kRowStep;
  edtResidual = NewNumber(pnlFeed, "", y, 0);
  edtResidual->SetSuffix("kgDM/ha");
  edtResidual->SetOnValidate([this](QWidget&) { edtResidualValidate(); });
  y += kRowStep;
  edtYield = NewNumber(pnlFeed, "Default Yield", y, 1);
  edtYield->SetOnValidate([this](QWidget&) { edtYieldValidate(); });
  y += kRowStep;
  edtFeedDelay = NewNumber(pnlFeed, "Feed available", y, 0);
  // Narrower than the standard 216 so that the list fits on the same row: 86 + 55 + 30 = 171
  // pixels wide, which puts the list at 12 + 171 + 4 = 187 with a width of 307 - 187 - 6 = 114.
  edtFeedDelay->resize(kCaptionWidth + kDelayBoxWidth + kDelaySuffixWidth, kFieldHeight);
  edtFeedDelay->SetCaptionWidth(kCaptionWidth);
  edtFeedDelay->SetSuffix("days");
  edtFeedDelay->SetOnValidate([this](QWidget&) { edtFeedDelayValidate(); });
  edtPostHarvest = new TListPanel(pnlFeed);
  const int listLeft = kLeft + edtFeedDelay->width() + 4;
  edtPostHarvest->setGeometry(listLeft, y, kPanelWidth - listLeft - 6, kFieldHeight);
  edtPostHarvest->SetCaptionWidth(0);
  edtPostHarvest->SetFieldWidth(edtPostHarvest->width());
  // Item 0 stands for a false PostHarvest and item 1 for true; LoadFields and
  // edtPostHarvestValidate both depend on this order.
  edtPostHarvest->SetItems({"from crop start", "from crop finish"});
  edtPostHarvest->SetOnValidate([this](QWidget&) { edtPostHarvestValidate(); });
  y += kRowStep + 4;
  NewSeparator(pnlFeed, y);
  y += 6;

  edtAutoBuy = new QCheckBox(QStringLiteral("Automatically buy when needed"), pnlFeed);
  edtAutoBuy->setFont(SheetFont());
  edtAutoBuy->setGeometry(kLeft + kCaptionWidth, y, kBoxWidth + 60, kFieldHeight);
  // Fires on changes made by code as well, like the residual box, so it needs the same signal
  // blocking.
  connect(edtAutoBuy, &QCheckBox::toggled, this, [this] { edtAutoBuyClick(); });
  y += kRowStep;
  edtCashPrice = NewNumber(pnlFeed, "Buy/Sell Price", y, 2);
  edtCashPrice->SetOnValidate([this](QWidget&) { edtCashPriceValidate(); });
  edtCashPrice->SetOnEllipsisClick([this](QWidget&) { edtCashPriceEllipsisClick(); });
  y += kRowStep;
  edtCostPerHa = NewNumber(pnlFeed, "Per Area Cost", y, 2);
  edtCostPerHa->SetOnValidate([this](QWidget&) { edtCostPerHaValidate(); });
  y += kRowStep;
  edtCostPerUnit = NewNumber(pnlFeed, "Per Unit Cost", y, 2);
  edtCostPerUnit->SetOnValidate([this](QWidget&) { edtCostPerUnitValidate(); });
  Loaded();
}

// Child widgets are deleted only after this body has run, so the filter is removed first and no
// event of the colour panel is sent to a partly destroyed frame.
TFrameFeed::~TFrameFeed() {
  pnlColor->removeEventFilter(this);
  property_cards::DetachFields(*this);
}

// The description is built once, on the first call, and every later call returns the same object,
// so its address can serve as an identity. It links to the base frame's description.
const TViewFrameClass& TFrameFeed::FrameFeedClass() {
  static const TViewFrameClass kClass{"TFrameFeed", [](QWidget* AOwner) { return new TFrameFeed(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

// Acts on the release of the left button only. The event is still handed to the base class
// afterwards, so the panel's normal handling goes on.
bool TFrameFeed::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == pnlColor && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton)
    pnlColorClick();
  return TFrameProperties::eventFilter(AWatched, AEvent);
}

// All three pointers are set anew from the selection, so a selection that is not a feed clears
// them and the handlers do nothing. The unit list is filled before LoadFields sets the unit text.
void TFrameFeed::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  FFeed = dynamic_cast<TFeed*>(GetSelObject());
  FFarm = FFeed ? FFeed->GetAncestor<TFarm>() : nullptr;
  FContext = FFarm ? &FFarm->GetContext() : nullptr;
  if (!FFeed) return;
  Title().SetObjectName(FFeed->GetName());
  FillUnitList();
  LoadFields();
}

// Commits an entry still being typed: the field with the focus has not been validated yet, so its
// text would otherwise not reach the feed. At most one field can have the focus, so the loop ends
// there. The check boxes and the colour are missing from the list because they write at once.
void TFrameFeed::TidyUp() {
  TFrameProperties::TidyUp();
  if (!FFeed) return;
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{
           edtName, edtFeedType, edtUnits, edtUnitSize, edtDryMatter, edtEnergy, edtUtilisation, edtDigestibility,
           edtNDF, edtCrudeProtein, edtResidual, edtYield, edtFeedDelay, edtPostHarvest, edtCashPrice, edtCostPerHa,
           edtCostPerUnit})
    if (field->Focused()) {
      field->Validate();
      return;
    }
}

// Offers the unit names of all feeds in the list, not just this one. If no list is found the items
// stay as they are.
void TFrameFeed::FillUnitList() {
  if (const TFeedList* list = FindFeedList(FFeed)) edtUnits->SetItems(feed_sheet::UnitItems(feed_sheet::UnitNamesOf(*list)));
}

// Copies the feed into the fields and then applies the rules, which depend on the same feed and
// lock state. It also serves as the undo for rejected input: called after a refusal, it puts the
// stored values back over what was typed or chosen.
void TFrameFeed::LoadFields() {
  if (!FFeed) return;
  const TFeed& feed = *FFeed;
  const bool locked = GetLocked();
  const bool diagnostic = DiagnosticFeatureActive();
  // Without a farm context the suffixes fall back to "$".
  const std::string dollar = FContext ? FContext->GetDollarSign() : "$";
  const feed_sheet::TSuffixes suffixes = feed_sheet::SuffixesOf(feed, dollar);

  edtCashPrice->SetEllipsis(true);
  // The class value is used directly as the item index, which holds because ClassItems is in class
  // order.
  edtFeedType->SetItemIndex(feed.GetFeedClass());
  edtName->SetText(feed.GetName());
  edtUnits->SetText(feed.GetUnitName());
  edtUnitSize->SetValue(feed.GetUnitSize());
  edtUnitSize->SetSuffix(suffixes.UnitSize);
  edtDryMatter->SetValue(feed.GetDM());
  edtEnergy->SetText(feed.GetME2().GetAsString());
  edtEnergy->SetSuffix(suffixes.Energy);
  edtUtilisation->SetText(feed.GetUtil2().GetAsString());
  edtDigestibility->SetValue(feed.GetDigestibility());
  edtNDF->SetValue(feed.GetNDF());
  // A negative protein means "not known": -1 is shown as 0 with the missing mark, while 16.5 is
  // shown as it is. The value is set before the mark, so the mark is the last word.
  const float protein = feed.GetCrudeProtein();
  edtCrudeProtein->SetValue(protein < 0 ? 0 : protein);
  edtCrudeProtein->SetIsMissing(protein < 0);
  // Without its own residual cover a feed has no number to show here, and the rules disable the
  // field.
  if (feed.GetHasResidual()) edtResidual->SetValue(feed.GetResidual());
  edtYield->SetValue(feed.GetDefYield());
  edtYield->SetSuffix(suffixes.Yield);
  edtFeedDelay->SetAsInteger(feed.GetFeedDelay());
  edtPostHarvest->SetItemIndex(feed.GetPostHarvest() ? 1 : 0);
  {
    // Setting the boxes from the model must not write back.
    const QSignalBlocker residual(cbxResidual);
    const QSignalBlocker autoBuy(edtAutoBuy);
    // The box is the inverse of the model's flag: ticked means the feed has no residual of its
    // own. cbxResidualClick inverts it back.
    cbxResidual->setChecked(!feed.GetHasResidual());
    edtAutoBuy->setChecked(feed.GetAutoBuy());
  }
  edtCashPrice->SetValue(feed.GetCashPriceAvg());
  edtCashPrice->SetSuffix(suffixes.Price);
  edtCostPerHa->SetValue(feed.GetCostHa());
  edtCostPerHa->SetSuffix(suffixes.CostHa);
  edtCostPerUnit->SetValue(feed.GetCostUnit());
  edtCostPerUnit->SetSuffix(suffixes.CostUnit);
  pnlColor->SetColor(feed.GetColor());
  pnlColor->SetCaption(feed_sheet::ColourCaption(feed.GetColor(), locked, diagnostic));
  lblInUse->setVisible(feed.GetIsInUse());

  // Worked out afresh on every load, because a change of class, name, series or lock can alter the
  // state of several fields at once.
  const feed_sheet::TSheetRules rules =
      feed_sheet::Rules(feed_sheet::InputOf(feed, locked, DgnReportsActive(), diagnostic));
  Apply(*edtName, rules.Name);
  Apply(*edtFeedType, rules.Category);
  Apply(*edtUnits, rules.Units);
  Apply(*edtUnitSize, rules.UnitSize);
  Apply(*edtDryMatter, rules.DryMatter);
  Apply(*edtEnergy, rules.Energy);
  Apply(*edtUtilisation, rules.Utilisation);
  Apply(*edtDigestibility, rules.Digestibility);
  Apply(*edtNDF, rules.NDF);
  Apply(*edtCrudeProtein, rules.CrudeProtein);
  Apply(*edtResidual, rules.Residual);
  Apply(*edtYield, rules.Yield);
  Apply(*edtFeedDelay, rules.FeedDelay);
  Apply(*edtPostHarvest, rules.PostHarvest);
  Apply(*edtCashPrice, rules.Price);
  Apply(*edtCostPerHa, rules.CostHa);
  Apply(*edtCostPerUnit, rules.CostUnit);
  cbxResidual->setVisible(rules.AverageCover.Visible);
  cbxResidual->setEnabled(rules.AverageCover.Enabled);
  edtAutoBuy->setVisible(rules.AutoBuy.Visible);
  // Rules leaves AutoBuy enabled whatever the lock, so the lock is applied here.
  edtAutoBuy->setEnabled(!locked);
  edtAutoBuy->setText(QString::fromStdString(rules.AutoBuyCaption));
  edtCashPrice->SetCaption(rules.PriceCaption);
  SetLabelColour(*lblResidual, rules.ResidualLabelBlack ? kBlack : clGrayText);
  lblNote->setText(QString::fromStdString(rules.Note));
  // The note has text only for cash crops and forage crops; for the other classes the label is
  // hidden.
  lblNote->setVisible(!rules.Note.empty());
  PanelFront->SetColor(Palette().PropertiesPanel().Face());
  pnlFeed->SetColor(Palette().PropertiesPanel().Face());
}

// Both flags have to be tested. A locked unit size is enabled but read-only, while the yield of a
// bought feed is disabled but not read-only; neither may be written. True also guarantees that
// FFeed is set, so handlers use it without a further test.
bool TFrameFeed::Writable(const TEditPanel& AField) const {
  return FFeed && AField.GetEnabled() && !AField.GetReadOnly();
}

void TFrameFeed::edtNameValidate() {
  if (!Writable(*edtName)) return;
  const std::string text = edtName->GetText();
  if (text == FFeed->GetCaption()) return;
  // Only the first letter is adjusted: "maize silage" is stored as "Maize silage".
  FFeed->SetName(feed_sheet::StoredName(text));
}

// Changes the class unless the current plan stands in the way: a feed being fed cannot become a
// cash crop, and one being produced cannot become buy-only. The refusal is checked before anything
// is written, so a refused change leaves the feed untouched.
void TFrameFeed::edtFeedTypeValidate() {
  // Testing read-only is enough here, since Rules always leaves the category enabled.
  if (!FFeed || edtFeedType->GetReadOnly()) return;
  const int item = edtFeedType->GetItemIndex();
  // An index outside the classes, such as -1 for no selection, stores nothing, so the cast further
  // down always gives a real class.
  if (item < fcConserved || item > fcCalfFeed) return;
  TSupplementList* supps = FFarm ? &FFarm->GetPlan()->GetSupps() : nullptr;
  // The supplement list is asked only about the class being chosen. Without a farm both answers
  // are false and nothing is refused.
  const bool fed = supps && item == fcCashCrop && supps->GetBeingFed(FFeed);
  const bool produced = supps && item == fcBought && supps->GetBeingProduced(FFeed);
  const std::string refusal = feed_sheet::RefusedClassChange(*FFeed, item, fed, produced);
  if (!refusal.empty()) {
    GetMessagePrompt().Show(refusal, TPromptKind::Warning, {});
    // Puts the stored category back in the list, which still shows the refused one.
    LoadFields();
    return;
  }
  FFeed->SetFeedClass(static_cast<TFeedClass>(item));
  // The rules of the new class apply at once, before the change notice comes round.
  LoadFields();
}

// The colour panel is not an edit field, so Writable does not cover it and the lock is tested
// here.
void TFrameFeed::pnlColorClick() {
  if (!FFeed || GetLocked()) return;
  QColorDialog dialog(ToQColor(FFeed->GetColor()), this);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  // Any result but OK leaves the colour as it was.
  if (ShowModalDialog(dialog, "TColorDialog") != TModalResult::mrOK) return;
  FFeed->SetColor(FromQColor(dialog.currentColor()));
}

void TFrameFeed::edtUnitsValidate() {
  if (Writable(*edtUnits)) FFeed->SetUnitName(edtUnits->GetText());
}

void TFrameFeed::edtUnitSizeValidate() {
  if (Writable(*edtUnitSize)) FFeed->SetUnitSize(edtUnitSize->GetValue());
}

void TFrameFeed::edtDryMatterValidate() {
  if (Writable(*edtDryMatter)) FFeed->SetDM(edtDryMatter->GetValue());
}

// Shared by energy and utilisation, which show a series as text and take one number as its mean. A
// series that varies by month makes its field read-only, so Writable stops it here and a typed
// number cannot flatten the pattern. Text that does not parse is reported and replaced by the
// stored value: "abc" in the energy field gives "abc" is not a number: the energy is left as it
// was.
void TFrameFeed::SetSeriesMean(TStringPanel& AField, const char* AWhat, bool AEnergy) {
  if (!Writable(AField)) return;
  const std::string text = TrimBlanks(AField.GetText());
  double value = 0;
  if (!TryParseNumber(text, value)) {
    GetMessagePrompt().Show("\"" + text + "\" is not a number: the " + AWhat + " is left as it was.",
                            TPromptKind::Error, {});
    LoadFields();
    return;
  }
  // Energy goes through a setter of the feed, whereas the mean of the utilisation is set on the
  // series itself.
  if (AEnergy)
    FFeed->SetMEMean(static_cast<float>(value));
  else
    FFeed->GetUtil2().SetMean(static_cast<float>(value));
}

void TFrameFeed::edtEnergyValidate() { SetSeriesMean(*edtEnergy, "energy", true); }

void TFrameFeed::edtUtilisationValidate() { SetSeriesMean(*edtUtilisation, "utilisation", false); }

void TFrameFeed::edtDigestibilityValidate() {
  if (Writable(*edtDigestibility)) FFeed->SetDigestibility(edtDigestibility->GetValue());
}

void TFrameFeed::edtNDFValidate() {
  if (Writable(*edtNDF)) FFeed->SetNDF(edtNDF->GetValue());
}

void TFrameFeed::edtCrudeProteinValidate() {
  if (!Writable(*edtCrudeProtein)) return;
  // -1 marks the protein as missing; LoadFields reads any negative value that way.
  FFeed->SetCrudeProtein(edtCrudeProtein->GetIsMissing() ? -1.0f : edtCrudeProtein->GetValue());
}

// Ticked means the farm's average cover, so the flag is stored inverted. The lock is tested here
// because a check box has no read-only state for Writable to look at.
void TFrameFeed::cbxResidualClick() {
  if (FFeed && !GetLocked()) FFeed->SetHasResidual(!cbxResidual->isChecked());
}

void TFrameFeed::edtResidualValidate() {
  if (Writable(*edtResidual)) FFeed->SetResidual(edtResidual->GetValue());
}

void TFrameFeed::edtYieldValidate() {
  if (Writable(*edtYield)) FFeed->SetDefYield(edtYield->GetValue());
}

void TFrameFeed::edtFeedDelayValidate() {
  if (Writable(*edtFeedDelay)) FFeed->SetFeedDelay(edtFeedDelay->GetAsInteger());
}

void TFrameFeed::edtPostHarvestValidate() {
  // Only item 1, "from crop finish", stores true; item 0 and an empty selection store false.
  if (Writable(*edtPostHarvest)) FFeed->SetPostHarvest(edtPostHarvest->GetItemIndex() == 1);
}

// As with the residual box, the lock is tested directly because this is not an edit field.
void TFrameFeed::edtAutoBuyClick() {
  if (FFeed && !GetLocked()) FFeed->SetAutoBuy(edtAutoBuy->isChecked());
}

// The field shows and sets the average price; the prices of the single months are edited through
// the ellipsis.
void TFrameFeed::edtCashPriceValidate() {
  if (Writable(*edtCashPrice)) FFeed->SetCashPriceAvg(edtCashPrice->GetValue());
}

void TFrameFeed::edtEnergyEllipsisClick() {
  // The explicit reference return type makes the popup edit the feed's own series; without it the
  // lambda would return a copy.
  EditPattern(*edtEnergy, "Energy  (MJME/kgDM)", 1000, [](TFeed& AFeed) -> TAnnualSingle& { return AFeed.GetME2(); });
}

void TFrameFeed::edtUtilisationEllipsisClick() {
  // As a percentage, utilisation is limited to 100 in the popup.
  EditPattern(*edtUtilisation, "Utilisation  (%)", 100, [](TFeed& AFeed) -> TAnnualSingle& { return AFeed.GetUtil2(); });
}

// Opens the monthly prices. The rules disable the price field for a locked sheet and for forage,
// so the popup cannot be opened then.
void TFrameFeed::edtCashPriceEllipsisClick() {
  if (!FFeed || !edtCashPrice->GetEnabled()) return;
  TFeed& feed = *FFeed;
  // Reuses the field's suffix, so a feed in bales gives "Buy/Sell Price  ($/bale)" where the
  // currency sign is "$".
  const std::string header = "Buy/Sell Price  (" + edtCashPrice->GetSuffix() + ")";
  // The lambda refers to local variables, so it may only be run before this method returns.
  ShowMonthlyPopup(feed, Palette(), FieldOnScreen(*edtCashPrice), [&feed, &header] {
    auto popup = std::make_unique<TfrmMonthlyPopup1>();
    popup->FHeader = header;
    popup->FDecimals = 2;
    popup->FCal = feed.GetCal();
    // Points into the feed, so the feed has to live at least as long as the popup.
    popup->FData = &feed.GetCashPrices();
    return std::unique_ptr<TMonthlyPopup>(std::move(popup));
  });
}

// Opens the monthly popup for one series of the feed, with 0 as the lowest value and AMax as the
// highest. ASeries picks the series, which lets energy and utilisation share this code.
void TFrameFeed::EditPattern(TEditPanel& AField, const std::string& AHeader, float AMax,
                             const std::function<TAnnualSingle&(TFeed&)>& ASeries) {
  // A read-only field still opens its popup: a pattern that varies by month is edited only there.
  if (!FFeed || !AField.GetEnabled()) return;
  TFeed& feed = *FFeed;
  // Everything is captured by reference, including the parameters, so the lambda must not be kept
  // beyond this call.
  ShowMonthlyPopup(feed, Palette(), FieldOnScreen(AField), [&] {
    auto popup = std::make_unique<TfrmMonthlyPopup2>();
    popup->FHeader = AHeader;
    popup->FMinVal = 0;
    popup->FMaxVal = AMax;
    popup->FDecimals = 1;
    popup->FData = &ASeries(feed);
    // The popup is handed over as its base type, with ownership passing to the receiver.
    return std::unique_ptr<TMonthlyPopup>(std::move(popup));
  });
}

// Turns the field's top-left corner into screen coordinates and keeps its size, giving the popup
// the place of the field it belongs to.
QRect TFrameFeed::FieldOnScreen(const TEditPanel& AField) {
  return QRect(AField.mapToGlobal(QPoint(0, 0)), AField.size());
}

// The costs per area and per unit are stored separately, and the rules accept input for both only
// when the feed is grown on the farm.
void TFrameFeed::edtCostPerHaValidate() {
  if (Writable(*edtCostPerHa)) FFeed->SetCostHa(edtCostPerHa->GetValue());
}

void TFrameFeed::edtCostPerUnitValidate() {
  if (Writable(*edtCostPerUnit)) FFeed->SetCostUnit(edtCostPerUnit->GetValue());
}
