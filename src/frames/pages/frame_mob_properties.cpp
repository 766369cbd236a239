/*
 * Lays out a mob's property page in code and carries values both ways between the mob and its
 * fields. Refresh finds the mob, its farm and the long-term flag, rebuilds the choice lists, lets
 * ReadFields fill the values, and then points the opening-state editor at its event and arranges
 * the cards. The edit handlers write straight into the mob, and loading scopes keep the filling
 * from being taken for edits. Birth-month clicks take a longer path: they gather in FAgeDelta, are
 * previewed by ShowAges, and reach the mob through FlushAgeDelta, from the timer or from TidyUp.
 */
#include "frames/pages/frame_mob_properties.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

#include <initializer_list>

#include "common/app/feature_set.h"
#include "common/persist/store_object.h"
#include "common/persist/undo_object_pointer.h"
#include "controls/base/custom_panel.h"
#include "controls/base/event_guard.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/editors/frame_initial.h"
#include "frames/pages/mob_sheet_values.h"
#include "frames/properties/property_cards.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/events/acquire.h"
#include "model/stock/breed_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/deer.h"
#include "model/stock/livestock_species.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/timer/single_shot_timer.h"
#include "platform/timer/timer_factory.h"

namespace {

constexpr int kMobFieldWidth = 230;     // pixels
constexpr int kMobCaptionWidth = 100;   // pixels
constexpr int kMobSpinWidth = 16;       // pixels, the spinner beside the birth month
constexpr int kGroupListHeight = 80;    // pixels, the imported-groups list
constexpr int kOpeningHostWidth = 270;  // pixels, the opening-state editor at half height
constexpr int kOpeningHostHeight = 150;

// The order must match TWoolType: ReadFields turns the enum value into an index of this list, and
// edtWoolTypeValidate casts the index back.
const std::vector<std::string> kWoolTypeItems = {"Crossbred", "Superfine", "Ultrafine"};

// The new field is a child of the card, so Qt deletes it with the card and callers hold a borrowed
// pointer.
template <class TField>
TField* NewMobField(TCustomPanel* ACard, const std::string& ACaption, int ARow) {
  auto* field = new TField(ACard);
  property_cards::PlaceField(*field, ACaption, ARow, kMobFieldWidth, kMobCaptionWidth);
  return field;
}

// Sets a check box without its click reaching the page.
void SetMobBox(QCheckBox& ABox, bool AChecked, bool AEnabled) {
  // The blocker works until the function returns and then puts the box's former signal state back,
  // so user clicks after that are reported again.
  const QSignalBlocker blocker(&ABox);
  ABox.setChecked(AChecked);
  ABox.setEnabled(AEnabled);
}

// Visibility and enabling go together here. A field that should be seen but not edited is shown
// with this and then made read-only by the caller, as ReadFields does with the ages.
void ShowMobField(QWidget& AField, bool AShown) {
  AField.setVisible(AShown);
  AField.setEnabled(AShown);
}

}  // namespace

TFrameMobProperties::TFrameMobProperties(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Mob Properties");
  Title().SetHelpPage("mobproperties");
  Title().UID = 302;

  pnlProperties = property_cards::NewCard(PanelFront, "Sex and Age");
  edtSex = NewMobField<TStringPanel>(pnlProperties, "Sex", 0);
  edtSex->SetReadOnly(true);
  edtOpenState = NewMobField<TListPanel>(pnlProperties, "Aged From", 1);
  edtMixedAge = property_cards::NewCheck(pnlProperties, "Mixed Age", 2, kMobFieldWidth);
  // The text is 230 - 16 - 2 = 212 pixels wide, which leaves a gap of 2 pixels before the 16-pixel
  // spinner and keeps the pair as wide as the other fields.
  edtBirthMonth = new TStringPanel(pnlProperties);
  property_cards::PlaceField(*edtBirthMonth, "Birth Month", 3, kMobFieldWidth - kMobSpinWidth - 2, kMobCaptionWidth);
  edtBirthMonth->SetReadOnly(true);
  // A plain widget holds both arrows, so ReadFields can show, hide and enable them as one.
  SpinBirthMonth = new QWidget(pnlProperties);
  SpinBirthMonth->setGeometry(property_cards::kFieldLeft + kMobFieldWidth - kMobSpinWidth, property_cards::RowTop(3),
                              kMobSpinWidth, property_cards::kFieldHeight);
  SpinUp = new QToolButton(SpinBirthMonth);
  SpinUp->setArrowType(Qt::UpArrow);
  SpinUp->setGeometry(0, 0, kMobSpinWidth, property_cards::kFieldHeight / 2);
  SpinDown = new QToolButton(SpinBirthMonth);
  SpinDown->setArrowType(Qt::DownArrow);
  // The lower arrow takes what the integer division leaves over: a height of 21 would give 10
  // above and 11 below, with no gap between them.
  SpinDown->setGeometry(0, property_cards::kFieldHeight / 2, kMobSpinWidth,
                        property_cards::kFieldHeight - property_cards::kFieldHeight / 2);
  // Both "Age" captions are provisional; ReadFields replaces them with the ones worked out for the
  // mob.
  edtStartAge = property_cards::NewNum(pnlProperties, "Age", 4, "months", 0, kMobFieldWidth, kMobCaptionWidth);
  edtEndAge = property_cards::NewNum(pnlProperties, "Age", 5, "months", 0, kMobFieldWidth, kMobCaptionWidth);

  pnlBreed = property_cards::NewCard(PanelFront, "Breed");
  edtSireBreed = NewMobField<TListPanel>(pnlBreed, "Sire Breed", 0);
  edtDamBreed = NewMobField<TListPanel>(pnlBreed, "Dam Breed", 1);
  edtWoolType = NewMobField<TListPanel>(pnlBreed, "Wool Type", 2);
  edtWoolType->SetItems(kWoolTypeItems);
  lblUKBreed = new QLabel("Breed categories are based on male stock maxiumum mature weight.", pnlBreed);
  lblUKBreed->setWordWrap(true);
  QFont small = lblUKBreed->font();
  small.setPixelSize(10);
  lblUKBreed->setFont(small);
  // The note lies on the wool-type row. The two don't collide because wool type shows for sheep
  // only and the note for UK beef only.
  lblUKBreed->setGeometry(property_cards::kFieldLeft, edtWoolType->y(), kMobFieldWidth, 28);

  pnlContract = property_cards::NewCard(PanelFront, "Contract");
  edtOwnership = NewMobField<TListPanel>(pnlContract, "Ownership", 0);
  edtOwnership->SetItems(mob_sheet::OwnershipItems());
  edtContractType = NewMobField<TListPanel>(pnlContract, "Contract Type", 1);
  edtContractType->SetItems(mob_sheet::ContractKindItems());
  edtContractType->SetItemIndex(0);
  edtContract = NewMobField<TListPanel>(pnlContract, "Contract", 2);
  edtCapitalValue = property_cards::NewCheck(pnlContract, "Exclude from Capital Value assessmt.", 3, kMobFieldWidth);
  edtExcludeRepro = property_cards::NewCheck(pnlContract, "Exclude from Reproduction Stats.", 4, kMobFieldWidth);
  edtExcludeHealth = property_cards::NewCheck(pnlContract, "Exclude from Health costs", 5, kMobFieldWidth);

  pnlInitial = property_cards::NewCard(PanelFront, "Initial State");
  pnlHost = new TCustomPanel(pnlInitial);
  pnlHost->SetCaption("");
  pnlHost->SetBevelOuter(bvNone);
  pnlHost->SetColor(clWhite);
  pnlHost->setGeometry(property_cards::kFieldLeft, property_cards::RowTop(0), kOpeningHostWidth, kOpeningHostHeight);
  // The display options are set once, before the editor is given an event; Refresh later changes
  // only its lock and its selection.
  frmInitial = new TFrameInitial(pnlHost);
  frmInitial->SetHideRepro(true);
  frmInitial->SetHalfHeight(true);
  frmInitial->SetHideMeans(true);
  frmInitial->setGeometry(0, 0, kOpeningHostWidth, kOpeningHostHeight);

  pnlAdjustments = property_cards::NewCard(PanelFront, "Adjustments");
  edtAdjustMatureWt =
      property_cards::NewNum(pnlAdjustments, "Mature Weight", 0, "%", 0, kMobFieldWidth, kMobCaptionWidth);
  edtAdjustFleeceWt =
      property_cards::NewNum(pnlAdjustments, "Fleece Weight", 1, "%", 0, kMobFieldWidth, kMobCaptionWidth);
  edtAdjustVelvetWt =
      property_cards::NewNum(pnlAdjustments, "Velvet Weight", 2, "%", 0, kMobFieldWidth, kMobCaptionWidth);
  // Velvet moves up onto the fleece row, since a mob shows at most one of them: fleece needs a
  // TSheep and velvet a TDeer stag. Showing both would draw one over the other.
  edtAdjustVelvetWt->move(edtAdjustVelvetWt->x(), edtAdjustFleeceWt->y());

  pnlFarmIQ = property_cards::NewCard(PanelFront, "");
  lblFarmIQ = new QLabel("FarmIQ Mobs represented by this mob:", pnlFarmIQ);
  QFont bold = lblFarmIQ->font();
  bold.setBold(true);
  lblFarmIQ->setFont(bold);
  QPalette fuchsia = lblFarmIQ->palette();
  fuchsia.setColor(QPalette::WindowText, ToQColor(clFuchsia));
  lblFarmIQ->setPalette(fuchsia);
  lblFarmIQ->setGeometry(property_cards::kFieldLeft, 4, kMobFieldWidth, 18);
  lbxCorpMobs = new QListWidget(pnlFarmIQ);
  lbxCorpMobs->setGeometry(property_cards::kFieldLeft, property_cards::RowTop(0), kMobFieldWidth, kGroupListHeight);
  lbxCorpMobs->setContextMenuPolicy(Qt::CustomContextMenu);
  pmnCorpMobs = new QMenu(this);
  itmRemove = pmnCorpMobs->addAction("Remove");
  itmAssign = pmnCorpMobs->addAction("Assign");
  itmAssignAll = pmnCorpMobs->addAction("Assign all");
  connect(lbxCorpMobs, &QListWidget::customContextMenuRequested, this, [this](const QPoint& APoint) {
    // A right click first makes the item under the pointer current, so that the captions set next
    // name that group. Over empty space itemAt returns null and the earlier selection stands.
    if (QListWidgetItem* item = lbxCorpMobs->itemAt(APoint)) lbxCorpMobs->setCurrentItem(item);
    pmnCorpMobsPopup();
    // The list reports the point in its viewport's coordinates, so the viewport does the mapping
    // to the screen.
    pmnCorpMobs->popup(lbxCorpMobs->viewport()->mapToGlobal(APoint));
  });
  edtGrazeFarm = new TStringPanel(pnlFarmIQ);
  edtGrazeSource = new TStringPanel(pnlFarmIQ);
  const int below = property_cards::RowTop(0) + kGroupListHeight + 4;
  for (TStringPanel* field : {edtGrazeFarm, edtGrazeSource}) {
    // Placing on row 0 gives the caption, size and left edge; the move after it sets the real
    // height, below the list, with the source one row under the farm.
    property_cards::PlaceField(*field, field == edtGrazeFarm ? "Grazing Farm" : "Grazing Source", 0, kMobFieldWidth,
                               kMobCaptionWidth);
    field->move(field->x(), below + (field == edtGrazeFarm ? 0 : property_cards::kRowHeight));
    field->SetReadOnly(true);
  }
  // Decided once: a card hidden here drops out of every later arrangement.
  const TFarmData* farms = FindFarmData();
  // Without farm data the card is hidden as well.
  pnlFarmIQ->setVisible(farms && farms->GetFeatures().Diagnostic().GetActive());

  edtOpenState->SetOnValidate([this](QWidget&) { edtOpenStateValidate(); });
  edtStartAge->SetOnValidate([this](QWidget&) { edtStartAgeValidate(); });
  edtEndAge->SetOnValidate([this](QWidget&) { edtEndAgeValidate(); });
  edtSireBreed->SetOnValidate([this](QWidget&) { edtSireBreedValidate(); });
  edtDamBreed->SetOnValidate([this](QWidget&) { edtDamBreedValidate(); });
  edtWoolType->SetOnValidate([this](QWidget&) { edtWoolTypeValidate(); });
  edtAdjustMatureWt->SetOnValidate([this](QWidget&) { edtAdjustMatureWtValidate(); });
  edtAdjustFleeceWt->SetOnValidate([this](QWidget&) { edtAdjustFleeceWtValidate(); });
  edtAdjustVelvetWt->SetOnValidate([this](QWidget&) { edtAdjustVelvetWtValidate(); });
  edtOwnership->SetOnValidate([this](QWidget&) { edtOwnershipValidate(); });
  edtContractType->SetOnValidate([this](QWidget&) { edtContractTypeValidate(); });
  edtContract->SetOnValidate([this](QWidget&) { edtContractValidate(); });
  // Qt emits clicked for a user's click but not for setChecked, so filling the boxes in ReadFields
  // doesn't run these handlers.
  connect(edtMixedAge, &QCheckBox::clicked, this, [this] { GuardEvent([this] { edtMixedAgeClick(); }); });
  connect(edtCapitalValue, &QCheckBox::clicked, this, [this] { GuardEvent([this] { edtCapitalValueClick(); }); });
  connect(edtExcludeRepro, &QCheckBox::clicked, this, [this] { GuardEvent([this] { edtExcludeReproClick(); }); });
  connect(edtExcludeHealth, &QCheckBox::clicked, this, [this] { GuardEvent([this] { edtExcludeHealthClick(); }); });
  connect(SpinUp, &QToolButton::clicked, this, [this] { GuardEvent([this] { SpinBirthMonthClick(true); }); });
  connect(SpinDown, &QToolButton::clicked, this, [this] { GuardEvent([this] { SpinBirthMonthClick(false); }); });

  // The timer's callback captures this page, which is why the destructor clears it before anything
  // else.
  FTimer = GetTimerFactory().CreateTimer();
  FTimer->SetInterval(kBirthMonthDelay);
  FTimer->SetOnTimer([this] { GuardEvent([this] { TimerEditBirthMonthTimer(); }); });
  // Called last, when the fields, their handlers and the timer all exist.
  Loaded();
}

// The child widgets outlive this class's own members, because QWidget's destructor deletes them
// later. The timer, the fields and the arrows are therefore cut off first, so that nothing they
// send during teardown reaches a half-destroyed page. No pending spinner burst is written here;
// that is TidyUp's work and has to come earlier.
TFrameMobProperties::~TFrameMobProperties() {
  FTimer->SetOnTimer(nullptr);
  property_cards::DetachFields(*this);
  QObject::disconnect(SpinUp, nullptr, this, nullptr);
  QObject::disconnect(SpinDown, nullptr, this, nullptr);
}

const TViewFrameClass& TFrameMobProperties::FrameMobPropertiesClass() {
  // Built on the first call and then shared, so the descriptor doesn't depend on the order in
  // which static objects of different files are initialised.
  static const TViewFrameClass kClass{"TFrameMobProperties",
                                      [](QWidget* AOwner) { return new TFrameMobProperties(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

// The order matters: ReadFields uses FFarm and FLongTerm, and the texts it sets belong to lists
// filled just before. The opening event is cleared ahead of the early return, so OpeningEvent()
// gives null when the selection is not a mob.
void TFrameMobProperties::Refresh() {
  TFrameProperties::Refresh();
  show();
  EnableOutputs(false, false);
  FMob = dynamic_cast<TMob*>(GetSelObject());
  FCal = FMob ? FMob->GetCal() : nullptr;
  FFarm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(FMob));
  FLongTerm = FFarm && FFarm->GetGeneral().GetLongTerm();
  FOpeningEvent = nullptr;
  if (!FMob) {
    frmInitial->ClearSelObject();
    return;
  }

  {
    // This scope covers only the lists and ends before ReadFields, which opens its own because it
    // is also called by itself.
    TLoadingScope loading(*this);
    std::vector<std::string> items;
    FMob->FillOpenStateMenu(items);
    edtOpenState->SetItems(items);
    const bool uk = FFarm && FFarm->GetContext().GetUK();
    const TMobClass& mobClass = FMob->GetMobClass();
    items.clear();
    // Sire and dam lists are filled separately, each with the breed the mob has now, so the two
    // can differ.
    GetBreedList().FillList(FMob->GetSpecies(), uk, items, mobClass.GetSireBreed().GetBreed());
    edtSireBreed->SetItems(items);
    items.clear();
    GetBreedList().FillList(FMob->GetSpecies(), uk, items, mobClass.GetDamBreed().GetBreed());
    edtDamBreed->SetItems(items);
  }
  ReadFields();
  FOpeningEvent = mob_sheet::OpeningStateEvent(*FMob);
  // The lock is passed on before the event is set or refreshed, so the editor fills itself with
  // the right state.
  frmInitial->SetLocked(GetLocked());
  if (!FOpeningEvent) {
    // Three cases: no event empties the editor, the same event is refreshed to pick up changed
    // values, and a different one is selected.
    frmInitial->ClearSelObject();
  } else if (frmInitial->GetSelObject() == FOpeningEvent) {
    frmInitial->Refresh();
  } else {
    frmInitial->SetSelObject(FOpeningEvent);
  }
  // Runs after ReadFields and the editor have settled what each card shows.
  ArrangeCards({pnlProperties, pnlBreed, pnlContract, pnlInitial, pnlAdjustments, pnlFarmIQ});
}

// Works in two steps: first the mob is brought into line with its source, then the fields are
// filled from the result. edtContractTypeValidate calls it as well, to rebuild the contract list
// without a full refresh.
void TFrameMobProperties::ReadFields() {
  if (!FMob) return;
  TLoadingScope loading(*this);
  const bool locked = GetLocked();
  // An aged mob may have no source. It then keeps its own sex and breeds, though on a long-term
  // farm its ages, breeds and wool type are still read-only.
  TMob* source = FMob->GetOpenState() == osAged ? FMob->GetOtherMobObject() : nullptr;
  const bool aged = FMob->GetOpenState() == osAged;
  TMobClass& mobClass = FMob->GetMobClass();
  const TSpecies species = FMob->GetSpecies();
  auto* sheep = dynamic_cast<TSheep*>(FMob);

  // An aged mob takes its source's sex, breeds and wool type; each only when it differs, so that refreshing an
  // unchanged page sends no change notice.
  if (source) {
    const TMobClass& from = source->GetMobClass();
    if (mobClass.GetSex().GetSex() != from.GetSex().GetSex()) mobClass.GetSex().SetSex(from.GetSex().GetSex());
    if (mobClass.GetSireBreed().GetBreed() != from.GetSireBreed().GetBreed())
      mobClass.GetSireBreed().SetBreed(from.GetSireBreed().GetBreed());
    if (mobClass.GetDamBreed().GetBreed() != from.GetDamBreed().GetBreed())
      mobClass.GetDamBreed().SetBreed(from.GetDamBreed().GetBreed());
    const auto* sourceSheep = dynamic_cast<const TSheep*>(source);
    if (sheep && sourceSheep && sheep->GetWoolType() != sourceSheep->GetWoolType())
      sheep->SetWoolType(sourceSheep->GetWoolType());
  }
  // Cleared before the flag is read into mixed, so the fields below already follow the corrected
  // value.
  if (aged && FMob->GetMixedAge()) FMob->SetMixedAge(false);
  const bool mixed = FMob->GetMixedAge();
  edtSex->SetText(mobClass.GetSex().GetName());

  edtOpenState->SetText(FMob->GetOpenStateAsString());
  // The source choice has meaning only on a long-term farm and for a mob with a single age, so it
  // disappears for a mixed-age mob or a short-term farm.
  edtOpenState->SetReadOnly(locked || mixed);
  edtOpenState->SetEnabled(FLongTerm);
  edtOpenState->setVisible(FLongTerm && !mixed);
  // On a long-term farm an aged mob can't be ticked as mixed-age, which the rule above would undo
  // at the next read.
  SetMobBox(*edtMixedAge, mixed, !locked && (!FLongTerm || !aged));

  // Also governs the breeds and the wool type further down, because an aged mob takes those from
  // its source too.
  const bool agesFixed = locked || (FLongTerm && aged);
  for (QWidget* field : std::initializer_list<QWidget*>{edtStartAge, edtEndAge, edtBirthMonth, SpinBirthMonth})
    ShowMobField(*field, !mixed);
  edtStartAge->SetReadOnly(agesFixed);
  edtEndAge->SetReadOnly(agesFixed);
  edtStartAge->SetCaption(mob_sheet::AgeCaption(*FMob, false));
  edtEndAge->SetCaption(mob_sheet::AgeCaption(*FMob, true));
  // Passing the pending months keeps a refresh in mid-burst from jumping back: a shown age of 14
  // with two clicks up waiting stays at 12.
  ShowAges(FAgeDelta);

  edtSireBreed->SetText(mobClass.GetSireBreed().GetName());
  edtDamBreed->SetText(mobClass.GetDamBreed().GetName());
  edtSireBreed->SetReadOnly(agesFixed);
  edtDamBreed->SetReadOnly(agesFixed);
  edtWoolType->setVisible(sheep != nullptr);
  edtWoolType->SetReadOnly(agesFixed);
  if (sheep) edtWoolType->SetItemIndex(static_cast<int>(sheep->GetWoolType()));

  const TOwnership ownership = FMob->GetOwnership();
  // The box is worded as an exclusion and the mob stores the opposite, so it is ticked when the
  // mob has no capital value. Grazed-on mobs can't change it.
  SetMobBox(*edtCapitalValue, !FMob->GetHasCapitalValue(), !locked && ownership != osGrazedOn);
  // Only a female mob can be taken out of the reproduction figures by hand.
  SetMobBox(*edtExcludeRepro, FMob->GetExcludeRepro(), !locked && mobClass.GetSex().IsFemale());
  SetMobBox(*edtExcludeHealth, FMob->GetExcludeHealth(), !locked);

  edtOwnership->SetItemIndex(static_cast<int>(ownership));
  edtOwnership->SetEnabled(true);
  edtOwnership->SetReadOnly(locked);
  const bool grazing = ownership != osNormal;
  const auto* contract = dynamic_cast<const TContract*>(FMob->GetContractPointer().GetObject());
  // The contract's own type wins, and it has to be settled before kind is taken, since kind
  // chooses which contracts are listed below.
  if (contract && contract->GetContractType() != FMob->GetContractType())
    FMob->SetContractType(contract->GetContractType());
  const int kind = mob_sheet::ContractKindIndex(FMob->GetContractType());
  ShowMobField(*edtContractType, grazing);
  edtContractType->SetReadOnly(locked);
  edtContractType->SetItemIndex(kind);
  // FContracts and the names shown run in parallel, so an index in edtContract is also an index in
  // FContracts. Without a farm the one entry is "None" with a null contract.
  FContracts = FFarm ? mob_sheet::ContractItems(FFarm->GetContracts(), kind) : TContractItems{{"None", nullptr}};
  std::vector<std::string> names;
  int chosen = 0;
  for (const auto& [name, item] : FContracts) {
    // The size before the push is the index the name is about to get: with None, A and B listed
    // and B chosen, the size is 2 on reaching B. If the contract isn't found, the first entry
    // stays chosen.
    if (item && item == contract) chosen = static_cast<int>(names.size());
    names.push_back(name);
  }
  edtContract->SetItems(names);
  edtContract->SetItemIndex(chosen);
  ShowMobField(*edtContract, grazing);
  edtContract->SetReadOnly(locked);

  // The adjustments are stored as factors and shown as percentages, so 1.05 appears as 105; the
  // validate handlers divide by 100 again.
  edtAdjustMatureWt->SetValue(FMob->GetAdjustMatureWt() * 100);
  edtAdjustFleeceWt->setVisible(sheep != nullptr);
  if (sheep) edtAdjustFleeceWt->SetValue(sheep->GetAdjustWool() * 100);
  auto* deer = dynamic_cast<TDeer*>(FMob);
  edtAdjustVelvetWt->setVisible(deer && mobClass.GetSex().GetSex() == sxStag);
  if (deer) edtAdjustVelvetWt->SetValue(deer->GetAdjustVelvet() * 100);
  for (TNumPanel* field : {edtAdjustMatureWt, edtAdjustFleeceWt, edtAdjustVelvetWt}) field->SetReadOnly(locked);

  // Rebuilding the list drops its selection, so Remove and Assign stay disabled until a group is
  // picked again.
  lbxCorpMobs->clear();
  for (const std::string& name : mob_sheet::ImportedGroupNames(*FMob))
    lbxCorpMobs->addItem(QString::fromStdString(name));
  edtGrazeFarm->SetText(FMob->GetGrazeFarm());
  const auto* grazeSource = dynamic_cast<const TStoreObject*>(FMob->GetGrazeSourcePointer().GetObject());
  edtGrazeSource->SetText(grazeSource ? grazeSource->GetName() : "");
  // The grazing details are filled in for every mob but enabled only while it is grazed off.
  edtGrazeFarm->SetEnabled(ownership == osGrazedOff);
  edtGrazeSource->SetEnabled(ownership == osGrazedOff);

  lblUKBreed->setVisible(FFarm && FFarm->GetContext().GetUK() && species == spBeef);
}

// Previews the pending months without touching the mob: ages of 14 and 20 with a delta of 1 read
// 15 and 21. The loading scope keeps these numbers from being validated as typed ages, which would
// write the months early. FMob must not be null; both callers check it first.
void TFrameMobProperties::ShowAges(int ADelta) {
  TLoadingScope loading(*this);
  edtBirthMonth->SetText(mob_sheet::BirthMonthText(*FMob, ADelta));
  edtStartAge->SetAsInteger(mob_sheet::ShownAge(*FMob, false) + ADelta);
  edtEndAge->SetAsInteger(mob_sheet::ShownAge(*FMob, true) + ADelta);
}

// Has to run while FMob is still the old mob; after Refresh has replaced it, the waiting months
// would go to the wrong one.
void TFrameMobProperties::TidyUp() {
  frmInitial->TidyUp();
  FlushAgeDelta();
  TFrameProperties::TidyUp();
}

void TFrameMobProperties::FrameResize() {
  TFrameProperties::FrameResize();
  // Centres the back panel: 600 pixels in a frame of 800 gives a left edge of 100. A panel wider
  // than the frame gets a negative left edge and is cut equally on both sides.
  PanelBack->move((width() - PanelBack->width()) / 2, PanelBack->y());
}

// Lines are appended, so what the caller has already collected stays; without a mob nothing is
// added.
void TFrameMobProperties::GetCSV1(std::vector<std::string>& AStrings) {
  if (!FMob) return;
  for (std::string& line : mob_sheet::CSVLines(*FMob)) AStrings.push_back(std::move(line));
}

void TFrameMobProperties::edtOpenStateValidate() {
  // The edit handlers are public and can be called directly, so each checks the mob and its lock
  // or read-only state itself instead of relying on the field being disabled.
  if (FMob && !GetLocked()) FMob->SetOpenStateAsString(edtOpenState->GetText());
}

void TFrameMobProperties::edtMixedAgeClick() {
  if (FMob && !GetLocked()) FMob->SetMixedAge(edtMixedAge->isChecked());
}

void TFrameMobProperties::edtStartAgeValidate() {
  // Both age fields set the one start age. The last argument tells which end of the display range
  // the typed figure belongs to, so an edit at either end shifts both. Read-only is tested, not
  // just the lock, because it also covers an aged mob on a long-term farm.
  if (FMob && !edtStartAge->GetReadOnly())
    FMob->SetStartAge(mob_sheet::StartAgeFromShown(*FMob, edtStartAge->GetAsInteger(), false));
}

void TFrameMobProperties::edtEndAgeValidate() {
  if (FMob && !edtEndAge->GetReadOnly())
    FMob->SetStartAge(mob_sheet::StartAgeFromShown(*FMob, edtEndAge->GetAsInteger(), true));
}

void TFrameMobProperties::edtSireBreedValidate() {
  if (FMob && !edtSireBreed->GetReadOnly()) mob_sheet::ChooseBreed(*FMob, edtSireBreed->GetText(), true);
}

void TFrameMobProperties::edtDamBreedValidate() {
  if (FMob && !edtDamBreed->GetReadOnly()) mob_sheet::ChooseBreed(*FMob, edtDamBreed->GetText(), false);
}

// The cast gives null for a mob that isn't sheep, and the range test keeps an index of -1, or one
// past the list, from becoming an invalid TWoolType.
void TFrameMobProperties::edtWoolTypeValidate() {
  auto* sheep = dynamic_cast<TSheep*>(FMob);
  const int index = edtWoolType->GetItemIndex();
  if (sheep && !edtWoolType->GetReadOnly() && index >= 0 && index < static_cast<int>(kWoolTypeItems.size()))
    sheep->SetWoolType(static_cast<TWoolType>(index));
}

void TFrameMobProperties::edtAdjustMatureWtValidate() {
  if (FMob && !GetLocked()) FMob->SetAdjustMatureWt(edtAdjustMatureWt->GetValue() / 100);
}

void TFrameMobProperties::edtAdjustFleeceWtValidate() {
  if (auto* sheep = dynamic_cast<TSheep*>(FMob); sheep && !GetLocked())
    sheep->SetAdjustWool(edtAdjustFleeceWt->GetValue() / 100);
}

void TFrameMobProperties::edtAdjustVelvetWtValidate() {
  if (auto* deer = dynamic_cast<TDeer*>(FMob); deer && !GetLocked())
    deer->SetAdjustVelvet(edtAdjustVelvetWt->GetValue() / 100);
}

void TFrameMobProperties::edtCapitalValueClick() {
  // Inverted as in ReadFields: a ticked box means no capital value.
  if (FMob && !GetLocked()) FMob->SetHasCapitalValue(!edtCapitalValue->isChecked());
}

void TFrameMobProperties::edtExcludeReproClick() {
  if (FMob && !GetLocked()) FMob->SetExcludeRepro(edtExcludeRepro->isChecked());
}

void TFrameMobProperties::edtExcludeHealthClick() {
  if (FMob && !GetLocked()) FMob->SetExcludeHealth(edtExcludeHealth->isChecked());
}

void TFrameMobProperties::edtOwnershipValidate() {
  if (!FMob || edtOwnership->GetReadOnly()) return;
  // When the choice returns false the field goes back to its first item, under a loading scope so
  // that this isn't taken for another edit.
  if (!mob_sheet::ChooseOwnership(*FMob, edtOwnership->GetItemIndex())) {
    TLoadingScope loading(*this);
    edtOwnership->SetItemIndex(0);
  }
}

void TFrameMobProperties::edtContractTypeValidate() {
  if (!FMob || edtContractType->GetReadOnly()) return;
  mob_sheet::ChooseContractKind(*FMob, edtContractType->GetItemIndex());
  // The contracts on offer depend on the type, so they are read again at once; otherwise
  // edtContract would still index the former type's FContracts.
  ReadFields();
}

void TFrameMobProperties::edtContractValidate() {
  if (!FMob || edtContract->GetReadOnly()) return;
  const int index = edtContract->GetItemIndex();
  // An index outside the list counts as no contract, the same as picking an entry whose contract
  // is null. The pointer is set only when it changes, so confirming the same choice alters
  // nothing.
  TContract* contract = index >= 0 && index < static_cast<int>(FContracts.size())
                            ? FContracts[static_cast<size_t>(index)].second
                            : nullptr;
  if (FMob->GetContractPointer().GetObject() != contract) FMob->GetContractPointer().SetObject(contract);
}

void TFrameMobProperties::SpinBirthMonthClick(bool AUp) {
  if (!FMob || GetLocked()) return;
  // A younger mob was born later, hence up subtracts: three clicks up and one down leave -2.
  // Clicks at 0, 400 and 900 ms are all written together at 1000 ms.
  FAgeDelta += AUp ? -1 : 1;
  ShowAges(FAgeDelta);
  // A burst of clicks is one change: a running timer is left to fire a second after the first click.
  if (!FTimer->IsActive()) FTimer->Start();
}

void TFrameMobProperties::TimerEditBirthMonthTimer() {
  FTimer->Stop();
  FlushAgeDelta();
}

// The delta is zeroed before the mob is written, because a re-read set off by the setter adds
// FAgeDelta to the ages: a start age of 14 with 2 pending would show 18 instead of 16. Stopping
// the timer first lets TidyUp call this in mid-burst without a second write later. Clicks that
// cancel out write nothing.
void TFrameMobProperties::FlushAgeDelta() {
  FTimer->Stop();
  const int delta = FAgeDelta;
  FAgeDelta = 0;
  if (FMob && delta != 0) FMob->SetStartAge(FMob->GetStartAge() + delta);
}

void TFrameMobProperties::pmnCorpMobsPopup() {
  const QListWidgetItem* selected = lbxCorpMobs->currentItem();
  // Qt can keep an item current after it has been deselected, so both are tested. An empty text
  // stands for no group and disables the two single-group actions.
  const std::string text = selected && selected->isSelected() ? selected->text().toStdString() : "";
  itmRemove->setText(QString::fromStdString(mob_sheet::RemoveGroupCaption(text)));
  itmAssign->setText(QString::fromStdString(mob_sheet::AssignGroupCaption(text)));
  itmRemove->setEnabled(!text.empty());
  itmAssign->setEnabled(!text.empty());
  const int count = lbxCorpMobs->count();
  itmAssignAll->setText(QString::fromStdString(mob_sheet::AssignAllGroupsCaption(count)));
  // With a single group "Assign" already does the whole job, so this one needs at least two.
  itmAssignAll->setEnabled(count > 1);
}
