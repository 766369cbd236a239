// The mob's property page: what each kind of mob shows and may edit, the ages and the birth-month spinner, ownership
// and contracts, what refreshing writes, the imported groups with their popup, the text form, and a mob edited on the
// page surviving a saved and reopened farm.
#include "frames/pages/frame_mob_properties.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QToolButton>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/feature_set.h"
#include "common/day_number.h"
#include "common/persist/undo_object_pointer.h"
#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/base/scroll_box.h"
#include "controls/fields/edit_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/events/editors/frame_initial.h"
#include "frames/properties/property_scene.h"
#include "frames/title/frame_title.h"
#include "model/links/import_mob.h"
#include "model/links/import_mob_list.h"
#include "model/links/import_mobs.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/core/general.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/finance/contract.h"
#include "model/finance/contract_list.h"
#include "model/finance/contract_lists.h"
#include "model/stock/breed_list.h"
#include "model/stock/breed_object.h"
#include "model/stock/deer.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/sex_object.h"
#include "model/stock/sheep.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_message_prompt.h"
#include "support/plan_enterprises.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Hill Farm (run and display July 2025 to June 2026): "MA Ewes" and "Ewe Hoggets" of Romney (sheep), "R2 Steers" of
// Angus (beef); a deer enterprise "Herd" with the stags "Stags" and the hinds "Hinds" is added.
class MobPageTest : public ::testing::Test {
protected:
  MobPageTest() {
    TEnterprise& herd = *S.Plan().GetEnterprises().FindOrCreateEnterprise1("Herd", spDeer);
    Stags = &plan_enterprises::AddNamedMob(herd, "Stags");
    Stags->GetMobClass().GetSex().SetSex(sxStag);
    Hinds = &plan_enterprises::AddNamedMob(herd, "Hinds");
    Hinds->GetMobClass().GetSex().SetSex(sxHind);
    for (TMob* mob : {&Ewes(), &Hoggets(), &Steers(), Stags, Hinds}) {
      mob->SetMixedAge(false);
      mob->SetStartAge(22);
    }
  }
  TMob& Ewes() { return *S.Plan().GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0); }
  TMob& Hoggets() { return *S.Plan().GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(1); }
  TMob& Steers() { return *S.Plan().GetEnterprises().GetEnterprise(1)->GetMobs().GetMob(0); }
  TCalendar& Cal() { return *Ewes().GetMobCalendar(); }
  // The spinner's timer among the fake timers (the set of open farms has its own).
  TFakeSingleShotTimer& SpinTimer() {
    for (TFakeSingleShotTimer* timer : S.Env.Timers().Timers())
      if (timer->GetInterval() == TFrameMobProperties::kBirthMonthDelay) return *timer;
    throw std::logic_error("no spinner timer");
  }
  // The page, made on first use (the Diagnostic feature is read when it is made), showing AMob.
  TFrameMobProperties& Show(TMob& AMob) {
    if (!FPage) {
      FPage = std::make_unique<TFrameMobProperties>();
      FPage->resize(900, 640);
    }
    FPage->SetSelObject(&AMob);
    FPage->Refresh();
    return *FPage;
  }
  void Age(TMob& AMob, TMob& AFrom) {
    AMob.SetOtherMob(&AFrom);
    AMob.SetOpenState(osAged);
  }
  // Change notices that reach the set of open farms, counted after the set's delay.
  int Notices(const std::function<void()>& AAction) {
    int count = 0;
    S.Env.Set().SetOnChange([&count](TFarmData&) { ++count; });
    AAction();
    S.Env.Timers().AdvanceAll(TFarmData::kChangeDelay);
    S.Env.Set().SetOnChange(nullptr);
    return count;
  }

  TPropertyScene S;
  TMob* Stags = nullptr;
  TMob* Hinds = nullptr;
  std::unique_ptr<TFrameMobProperties> FPage;
};

bool ShownOnPage(const QWidget* AWidget) { return AWidget->isVisibleTo(AWidget->window()); }

TEST_F(MobPageTest, TitleAndCards) {
  TFrameMobProperties& page = Show(Ewes());
  EXPECT_EQ(page.Title().GetPageName(), "Mob Properties");
  EXPECT_EQ(page.Title().GetHelpPage(), "mobproperties");
  EXPECT_EQ(page.Title().UID, 302);
  EXPECT_EQ(page.edtSex->GetText(), "Ewe");
  EXPECT_EQ(page.edtOwnership->GetText(), "Normal");
  EXPECT_FALSE(ShownOnPage(page.pnlFarmIQ));  // the Diagnostic feature is off
  for (QWidget* card : {page.pnlProperties, page.pnlBreed, page.pnlContract, page.pnlInitial, page.pnlAdjustments})
    EXPECT_TRUE(ShownOnPage(card));
  EXPECT_GT(page.pnlBreed->x() + page.pnlBreed->y(), page.pnlProperties->x() + page.pnlProperties->y());
}

// Which fields a mob's age state and the farm's long-term setting open: Aged From, the ages with the birth month and
// spinner, and Mixed Age.
TEST_F(MobPageTest, AgeFieldsFollowMixedAgeAgedFromAndLongTerm) {
  const struct {
    const char* Name;
    bool LongTerm;
    bool Mixed;
    bool Aged;
    bool AgedFromShown;
    bool AgedFromEnabled;
    bool AgesShown;
    bool AgesReadOnly;
    bool MixedAgeEnabled;
  } kCases[] = {
      {"short term, mixed age", false, true, false, false, false, false, false, true},
      {"short term, aged", false, false, true, false, false, true, false, true},
      {"short term, own ages", false, false, false, false, false, true, false, true},
      {"long term, aged", true, false, true, true, true, true, true, false},
      {"long term, own ages", true, false, false, true, true, true, false, true},
      {"long term, mixed age", true, true, false, false, true, false, false, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    S.Farm.GetGeneral().SetLongTerm(c.LongTerm);
    if (c.Aged) {
      Age(Hoggets(), Ewes());
    } else {
      Hoggets().SetOpenStateAsString("None");
    }
    Hoggets().SetMixedAge(c.Mixed);
    TFrameMobProperties& page = Show(Hoggets());
    EXPECT_EQ(ShownOnPage(page.edtOpenState), c.AgedFromShown);
    EXPECT_EQ(page.edtOpenState->GetEnabled(), c.AgedFromEnabled);
    for (QWidget* field :
         std::initializer_list<QWidget*>{page.edtStartAge, page.edtEndAge, page.edtBirthMonth, page.SpinBirthMonth})
      EXPECT_EQ(ShownOnPage(field), c.AgesShown);
    EXPECT_EQ(page.edtStartAge->GetReadOnly(), c.AgesReadOnly);
    EXPECT_EQ(page.edtDamBreed->GetReadOnly(), c.AgesReadOnly);
    EXPECT_EQ(page.edtMixedAge->isEnabled(), c.MixedAgeEnabled);
    EXPECT_EQ(page.edtMixedAge->isChecked(), c.Mixed);
    // A short-term farm knows no ageing from another mob.
    EXPECT_EQ(page.edtOpenState->GetText(), c.Aged && c.LongTerm ? "MA Ewes" : "None");
  }
}

TEST_F(MobPageTest, ALockedPageEditsNothing) {
  S.Farm.GetGeneral().SetLongTerm(true);
  auto page = std::make_unique<TFrameMobProperties>();
  page->SetLocked(true);
  page->SetSelObject(&Ewes());
  page->Refresh();
  // The fields have no meta-object of their own, so they are told apart by their class.
  for (QWidget* child : page->findChildren<QWidget*>()) {
    if (auto* field = dynamic_cast<TEditPanel*>(child)) {
      EXPECT_TRUE(field->GetReadOnly()) << field->GetCaption();
    }
  }
  for (QCheckBox* box : page->findChildren<QCheckBox*>()) {
    EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
  }
  const int age = Ewes().GetStartAge();
  page->SpinDown->click();
  page->edtStartAge->SetAsInteger(5);
  page->edtStartAge->Validate();
  EXPECT_EQ(Ewes().GetStartAge(), age);
  EXPECT_EQ(page->GetAgeDelta(), 0);
}

// Fleece weight for sheep, velvet weight for deer stags at the same place, wool type for sheep, the UK note for beef on
// a UK farm.
TEST_F(MobPageTest, SpeciesFields) {
  const struct {
    const char* Name;
    TMob* Mob;
    bool UK;
    bool Fleece;
    bool Velvet;
    bool Wool;
    bool Note;
  } kCases[] = {
      {"ewes", &Ewes(), false, true, false, true, false},
      {"steers", &Steers(), false, false, false, false, false},
      {"UK steers", &Steers(), true, false, false, false, true},
      {"UK ewes", &Ewes(), true, true, false, true, false},
      {"stags", Stags, false, false, true, false, false},
      {"hinds", Hinds, false, false, false, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    S.Farm.GetContext().SetRegion(static_cast<uint8_t>(c.UK ? TFarmContext::kRegionUK : 1));
    TFrameMobProperties& page = Show(*c.Mob);
    EXPECT_EQ(ShownOnPage(page.edtAdjustFleeceWt), c.Fleece);
    EXPECT_EQ(ShownOnPage(page.edtAdjustVelvetWt), c.Velvet);
    EXPECT_EQ(ShownOnPage(page.edtWoolType), c.Wool);
    EXPECT_EQ(ShownOnPage(page.lblUKBreed), c.Note);
    EXPECT_EQ(page.edtAdjustVelvetWt->y(), page.edtAdjustFleeceWt->y());
    EXPECT_EQ(page.lblUKBreed->y(), page.edtWoolType->y());
  }
  static_cast<TDeer*>(Stags)->SetAdjustVelvet(1.5f);
  TFrameMobProperties& page = Show(*Stags);
  EXPECT_EQ(page.edtAdjustVelvetWt->GetText(), "150");
  page.edtAdjustVelvetWt->SetValue(80);
  page.edtAdjustVelvetWt->Validate();
  EXPECT_FLOAT_EQ(static_cast<TDeer*>(Stags)->GetAdjustVelvet(), 0.8f);
  TFrameMobProperties& ewes = Show(Ewes());
  ewes.edtAdjustFleeceWt->SetValue(110);
  ewes.edtAdjustFleeceWt->Validate();
  EXPECT_FLOAT_EQ(static_cast<TSheep&>(Ewes()).GetAdjustWool(), 1.1f);
  ewes.edtAdjustMatureWt->SetValue(95);
  ewes.edtAdjustMatureWt->Validate();
  EXPECT_FLOAT_EQ(Ewes().GetAdjustMatureWt(), 0.95f);
}

// Run from July 2020, display January to December 2021, read through the page's fields.
TEST_F(MobPageTest, AgesAgainstTheDisplayRange) {
  Cal().GetRun().SetStart1Code(202007);
  Cal().GetRun().SetCount(24);
  Cal().GetDisplay().SetStart1Code(202101);
  Cal().GetDisplay().SetCount(12);
  TFrameMobProperties& page = Show(Ewes());
  EXPECT_EQ(page.edtStartAge->GetCaption(), "Age in Jan 21");
  EXPECT_EQ(page.edtEndAge->GetCaption(), "Age in Jan 22");
  EXPECT_EQ(page.edtStartAge->GetAsInteger(), 28);
  EXPECT_EQ(page.edtEndAge->GetAsInteger(), 40);
  page.edtEndAge->SetAsInteger(41);
  page.edtEndAge->Validate();
  EXPECT_EQ(Ewes().GetStartAge(), 23);
  page.edtEndAge->SetAsInteger(40);
  page.edtEndAge->Validate();
  EXPECT_EQ(Ewes().GetStartAge(), 22);
  page.edtStartAge->SetAsInteger(30);
  page.edtStartAge->Validate();
  EXPECT_EQ(Ewes().GetStartAge(), 24);
  page.edtStartAge->SetAsInteger(28);
  page.edtStartAge->Validate();
  EXPECT_EQ(Ewes().GetStartAge(), 22);

  Cal().GetDisplay().SetStart1Code(202007);
  Ewes().SetStartAge(10);
  Show(Ewes());
  EXPECT_EQ(page.edtStartAge->GetAsInteger(), 10);
  EXPECT_EQ(page.edtBirthMonth->GetText(), "Sep 2019");
}

// Three clicks down show the birth month three months earlier and both ages three older at once; the start age changes
// once, when the timer started by the first click fires a second later.
TEST_F(MobPageTest, TheSpinnerGathersABurstIntoOneChange) {
  TFrameMobProperties& page = Show(Ewes());
  const std::string month = page.edtBirthMonth->GetText();
  ASSERT_EQ(month, "Sep 2023");  // 22 months before July 2025
  const int start = page.edtStartAge->GetAsInteger();
  const int end = page.edtEndAge->GetAsInteger();
  TFakeSingleShotTimer& timer = SpinTimer();
  page.SpinDown->click();
  timer.Advance(400);
  page.SpinDown->click();
  timer.Advance(400);
  int notices = -1;
  notices = Notices([&] {
    page.SpinDown->click();
    EXPECT_EQ(page.edtBirthMonth->GetText(), "Jun 2023");
    EXPECT_EQ(page.edtStartAge->GetAsInteger(), start + 3);
    EXPECT_EQ(page.edtEndAge->GetAsInteger(), end + 3);
    EXPECT_EQ(Ewes().GetStartAge(), 22);
    EXPECT_EQ(timer.Starts(), 1);  // not started again by the later clicks
    timer.Advance(199);
    EXPECT_EQ(Ewes().GetStartAge(), 22);
    timer.Advance(1);
  });
  EXPECT_EQ(timer.Firings(), 1);
  EXPECT_EQ(Ewes().GetStartAge(), 25);
  EXPECT_EQ(page.GetAgeDelta(), 0);
  EXPECT_EQ(notices, 1);

  // Up makes the mob younger; a burst still pending when the page turns to another mob is written into its own mob.
  page.SpinUp->click();
  page.SpinUp->click();
  EXPECT_EQ(page.GetAgeDelta(), -2);
  page.SetSelObject(&Steers());
  EXPECT_EQ(Ewes().GetStartAge(), 23);
  EXPECT_EQ(Steers().GetStartAge(), 22);
  EXPECT_FALSE(timer.IsActive());
}

TEST_F(MobPageTest, GrazingOwnershipIsRefusedForWeanInsAndConvertsSalesOnlyWhenConfirmed) {
  TFakeMessagePrompt prompt;
  TFrameMobProperties& page = Show(Ewes());
  EXPECT_FALSE(ShownOnPage(page.edtContractType));
  EXPECT_FALSE(ShownOnPage(page.edtContract));

  TMobEvent& weanIn = *Hoggets().GetEvents().AddByType(etWeanIn);
  weanIn.SetEventDate(Cal().GetRun().GetStartDate() + 40);
  Show(Hoggets());
  page.edtOwnership->SetItemIndex(2);
  page.edtOwnership->Validate();
  ASSERT_EQ(prompt.Shown().size(), 1U);
  EXPECT_EQ(prompt.Shown()[0].Text, "Grazer mobs may not have animals being weaned in.");
  EXPECT_EQ(page.edtOwnership->GetText(), "Normal");
  EXPECT_EQ(Hoggets().GetOwnership(), osNormal);

  TEventList& events = Ewes().GetEvents();
  events.AddByType(etSale)->SetEventDate(Cal().GetRun().GetStartDate() + 100);
  events.AddByType(etPurchase)->SetEventDate(Cal().GetRun().GetStartDate() + 50);
  const int count = events.GetCount();
  Show(Ewes());
  prompt.Answer(TPromptButton::No);
  page.edtOwnership->SetItemIndex(2);
  page.edtOwnership->Validate();
  ASSERT_EQ(prompt.Shown().size(), 2U);
  EXPECT_EQ(prompt.Shown()[1].Text,
            "Sales and Purchases will be converted to Transfers, with possible "
            "loss of pricing information. Continue?");
  EXPECT_EQ(prompt.Shown()[1].Buttons, (std::vector<TPromptButton>{TPromptButton::Yes, TPromptButton::No}));
  EXPECT_EQ(page.edtOwnership->GetText(), "Normal");
  EXPECT_EQ(Ewes().GetOwnership(), osNormal);
  EXPECT_EQ(events.GetCount(), count);

  prompt.Answer(TPromptButton::Yes);
  page.edtOwnership->SetItemIndex(2);
  page.edtOwnership->Validate();
  EXPECT_EQ(Ewes().GetOwnership(), osGrazedOff);
  int sales = 0, transfers = 0;
  for (int i = 0; i < events.GetCount(); ++i) {
    const int type = events.GetEvent(i)->GetEventType();
    sales += type == etSale || type == etPurchase;
    transfers += type == etTransferOut || type == etTransferIn;
  }
  EXPECT_EQ(sales, 0);
  EXPECT_EQ(transfers, 2);
  Show(Ewes());
  EXPECT_TRUE(ShownOnPage(page.edtContractType));
  EXPECT_TRUE(ShownOnPage(page.edtContract));
  EXPECT_TRUE(page.edtGrazeFarm->GetEnabled());
}

// A mob on a dry-matter contract: the contract type follows the contract; choosing "Weight Gain" removes the contract
// and lists "None" and the weight-gain contracts.
TEST_F(MobPageTest, ContractKindsAndContracts) {
  TContractLists& contracts = S.Farm.GetContracts();
  auto* dryMatter = dynamic_cast<TContract*>(contracts.GetByDMAge().AddItem());
  ASSERT_NE(dryMatter, nullptr);
  dryMatter->SetName("DM Deal");
  auto* weightGain = dynamic_cast<TContract*>(contracts.GetByWeightGain().AddItem());
  ASSERT_NE(weightGain, nullptr);
  weightGain->SetName("Gain Deal");
  Ewes().SetOwnership(osGrazedOn);
  Ewes().SetContractType(ctByAge);
  Ewes().GetContractPointer().SetObject(dryMatter);
  TFrameMobProperties& page = Show(Ewes());
  EXPECT_EQ(Ewes().GetContractType(), ctByDMAge);
  EXPECT_EQ(page.edtContractType->GetText(), "Dry Matter Eaten");
  EXPECT_EQ(page.edtContract->GetText(), "DM Deal");
  EXPECT_FALSE(page.edtCapitalValue->isEnabled());  // grazed on

  page.edtContractType->SetItemIndex(1);
  page.edtContractType->Validate();
  EXPECT_EQ(Ewes().GetContractPointer().GetObject(), nullptr);
  EXPECT_EQ(Ewes().GetContractType(), ctByWeightGain);
  EXPECT_EQ(page.edtContract->GetItems(), (std::vector<std::string>{"None", "Gain Deal"}));
  EXPECT_EQ(page.edtContract->GetText(), "None");
  page.edtContract->SetItemIndex(1);
  page.edtContract->Validate();
  EXPECT_EQ(Ewes().GetContractPointer().GetObject(), weightGain);

  page.edtOwnership->SetItemIndex(0);
  page.edtOwnership->Validate();
  EXPECT_EQ(Ewes().GetOwnership(), osNormal);
  EXPECT_EQ(Ewes().GetContractPointer().GetObject(), nullptr);
}

// Refreshing an aged mob that already matches its source sends no change notice; one that differs takes the source's
// sex, breeds and wool type.
TEST_F(MobPageTest, RefreshWritesAnAgedMobsClassOnlyWhenItDiffers) {
  S.Farm.GetGeneral().SetLongTerm(true);
  Age(Hoggets(), Ewes());
  auto& ewes = static_cast<TSheep&>(Ewes());
  auto& hoggets = static_cast<TSheep&>(Hoggets());
  Show(Hoggets());
  S.Env.Timers().AdvanceAll(TFarmData::kChangeDelay);
  EXPECT_EQ(Notices([&] { Show(Hoggets()); }), 0);
  EXPECT_EQ(Notices([&] { Show(Ewes()); }), 0);

  ewes.SetWoolType(wtSuperFine);
  const TBreedObject* texel = GetBreedList().FindByName("Texel", spSheep);
  ASSERT_NE(texel, nullptr);
  ASSERT_NE(hoggets.GetMobClass().GetSireBreed().GetBreed(), texel->GetBreed());
  ewes.GetMobClass().GetSireBreed().SetBreed(texel->GetBreed());
  hoggets.GetMobClass().GetSex().SetSex(sxRam);
  hoggets.SetMixedAge(true);
  S.Env.Timers().AdvanceAll(TFarmData::kChangeDelay);
  EXPECT_EQ(Notices([&] { Show(Hoggets()); }), 1);
  EXPECT_EQ(hoggets.GetWoolType(), wtSuperFine);
  EXPECT_EQ(hoggets.GetMobClass().GetSireBreed().GetBreed(), ewes.GetMobClass().GetSireBreed().GetBreed());
  EXPECT_EQ(hoggets.GetMobClass().GetSex().GetSex(), ewes.GetMobClass().GetSex().GetSex());
  EXPECT_FALSE(hoggets.GetMixedAge());
  EXPECT_EQ(FPage->edtWoolType->GetText(), "Superfine");
}

// Edits go through the mob's undoable setters: Undo restores them, and the page adds no undo-log entries.
TEST_F(MobPageTest, EditsAreUndoneByTheModelAndLogNothing) {
  TFrameMobProperties& page = Show(Ewes());
  S.Farm.SaveSnapshot();
  const int entries = S.Env.UndoLog().GetCount();
  S.Clock.AdvanceSeconds(10);
  const double mark = S.Clock.Now();
  S.Clock.AdvanceSeconds(10);
  const std::string dam = Ewes().GetMobClass().GetDamBreed().GetName();
  page.edtDamBreed->SetText("Texel");
  page.edtDamBreed->Validate();
  page.edtWoolType->SetItemIndex(2);
  page.edtWoolType->Validate();
  page.edtExcludeHealth->click();
  EXPECT_EQ(Ewes().GetMobClass().GetDamBreed().GetName(), "Texel");
  EXPECT_EQ(static_cast<TSheep&>(Ewes()).GetWoolType(), wtUltraFine);
  EXPECT_TRUE(Ewes().GetExcludeHealth());
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);
  S.Farm.Undo(mark);
  EXPECT_EQ(Ewes().GetMobClass().GetDamBreed().GetName(), dam);
  EXPECT_EQ(static_cast<TSheep&>(Ewes()).GetWoolType(), wtCrossBred);
  EXPECT_FALSE(Ewes().GetExcludeHealth());
}

TEST_F(MobPageTest, CheckBoxesWriteTheirFlags) {
  TFrameMobProperties& page = Show(Ewes());
  EXPECT_FALSE(page.edtCapitalValue->isChecked());
  page.edtCapitalValue->click();
  EXPECT_FALSE(Ewes().GetHasCapitalValue());
  ASSERT_TRUE(page.edtExcludeRepro->isEnabled());  // ewes are female
  page.edtExcludeRepro->click();
  EXPECT_TRUE(Ewes().GetExcludeRepro());
  page.edtMixedAge->click();
  EXPECT_TRUE(Ewes().GetMixedAge());
  Show(*Stags);
  EXPECT_FALSE(page.edtExcludeRepro->isEnabled());
}

TEST_F(MobPageTest, ABreedThatIsNoBreedOfTheSpeciesWritesNothing) {
  TFrameMobProperties& page = Show(Ewes());
  const TBreedType sire = Ewes().GetMobClass().GetSireBreed().GetBreed();
  EXPECT_FALSE(page.edtSireBreed->GetItems().empty());
  page.edtSireBreed->SetItems({"Angus"});  // a beef breed
  page.edtSireBreed->SetItemIndex(0);
  page.edtSireBreed->Validate();
  EXPECT_EQ(Ewes().GetMobClass().GetSireBreed().GetBreed(), sire);
}

TEST_F(MobPageTest, TheTextFormQuotesWhatNeedsIt) {
  TFrameMobProperties& page = Show(Ewes());
  Ewes().SetStartAge(18);
  Ewes().SetOwnership(osGrazedOff);
  std::vector<std::string> lines;
  page.GetCSV1(lines);
  ASSERT_EQ(lines.size(), 5U);
  EXPECT_EQ(lines[0], "Species,Sheep");
  EXPECT_EQ(lines[1], "Breed," + Ewes().GetMobClass().GetDamBreed().GetName());
  EXPECT_EQ(lines[2], "Sex,Ewe");
  EXPECT_EQ(lines[3], "Start Age,18");
  EXPECT_EQ(lines[4], "Ownership,Grazing Off");
}

// With the Diagnostic feature on when the page is made: the imported groups, adults then offspring, and the popup's
// captions by selection and count.
TEST_F(MobPageTest, ImportedGroupsAndTheirPopup) {
  S.Env.Set().GetFeatures().Diagnostic().SetActive(true);
  TImportMobs& groups = Ewes().GetImportMobs();
  const auto add = [](TImportMobList& AList, const std::string& AName) {
    TImportMob& group = *AList.Add();
    group.SetSpecies("Sheep");
    group.SetGroupName(AName);
  };
  add(groups.GetOffspring(), "Lambs");
  add(groups.GetAdult(), "Ewes A");
  TFrameMobProperties& page = Show(Ewes());
  S.Env.Set().GetFeatures().Diagnostic().SetActive(false);
  ASSERT_TRUE(ShownOnPage(page.pnlFarmIQ));
  ASSERT_EQ(page.lbxCorpMobs->count(), 2);
  EXPECT_EQ(page.lbxCorpMobs->item(0)->text().toStdString(), groups.GetAdult().GetMob(0)->GetName());
  EXPECT_EQ(page.lbxCorpMobs->item(1)->text().toStdString(),
            groups.GetOffspring().GetMob(0)->GetName() + " (Offspring)");

  page.pmnCorpMobsPopup();
  EXPECT_EQ(page.itmRemove->text().toStdString(), "Remove this ZUZ mob");
  EXPECT_FALSE(page.itmRemove->isEnabled());
  EXPECT_FALSE(page.itmAssign->isEnabled());
  EXPECT_EQ(page.itmAssignAll->text().toStdString(), "Assign both ZUZ mobs to another Tovrel mob...");
  EXPECT_TRUE(page.itmAssignAll->isEnabled());
  page.lbxCorpMobs->setCurrentRow(0);
  page.pmnCorpMobsPopup();
  const std::string first = page.lbxCorpMobs->item(0)->text().toStdString();
  EXPECT_EQ(page.itmRemove->text().toStdString(), "Remove " + first);
  EXPECT_EQ(page.itmAssign->text().toStdString(), "Assign " + first + " to another Tovrel mob...");
  EXPECT_TRUE(page.itmAssign->isEnabled());

  for (const char* name : {"Ewes B", "Ewes C", "Ewes D"}) add(groups.GetAdult(), name);
  Show(Ewes());
  page.pmnCorpMobsPopup();
  EXPECT_EQ(page.itmAssignAll->text().toStdString(), "Assign all 5 ZUZ mobs to another Tovrel mob...");
  groups.GetAdult().Clear();
  groups.GetOffspring().Clear();
  add(groups.GetAdult(), "Only");
  Show(Ewes());
  page.pmnCorpMobsPopup();
  EXPECT_FALSE(page.itmAssignAll->isEnabled());
  GrabWidget(page, 900, 640, "frame_mob_properties_farmiq");
}

// The opening-state editor's event: the opening event while the display range starts in the run's first month, else the
// month-initial event of the display range's first month.
TEST_F(MobPageTest, TheOpeningStateEventFollowsTheDisplayRange) {
  TFrameMobProperties& page = Show(Ewes());
  EXPECT_EQ(page.OpeningEvent(), &Ewes().GetEvents().GetInitialEvent());
  Cal().GetDisplay().SetStart1Code(202510);
  Cal().GetDisplay().SetCount(6);
  Show(Ewes());
  ASSERT_NE(page.OpeningEvent(), nullptr);
  EXPECT_EQ(page.OpeningEvent()->GetEventType(), etMonthInitial);
  EXPECT_EQ(page.OpeningEvent()->GetMonthCode(), 202510);
}

TEST_F(MobPageTest, ThePageAsDrawn) {
  S.Farm.GetGeneral().SetLongTerm(true);
  Ewes().SetOwnership(osGrazedOff);
  TFrameMobProperties& page = Show(Ewes());
  const QImage image = GrabWidget(page, 900, 640, "frame_mob_properties");
  // The white host is covered by the opening-state editor it holds.
  const QPoint host = page.pnlHost->mapTo(&page, QPoint(5, 5));
  EXPECT_NE(PixelAt(image, host.x(), host.y()), QColor(Qt::white));
  // Between the two columns of cards the sheet shows through.
  const QPoint gap = page.pnlContract->mapTo(&page, QPoint(-5, page.pnlContract->height() / 2));
  EXPECT_EQ(PixelAt(image, gap.x(), gap.y()), ToQColor(S.Palette.PropertiesPanel().Face()));
  EXPECT_EQ(PixelAt(image, gap.x() + 10, gap.y()), ToQColor(S.Palette.PropertiesSubPanel().Face()));
}

// A mob edited on its page (breed, wool type, ownership), saved with the farm and opened again, shows the same.
TEST_F(MobPageTest, EditsSurviveASavedAndReopenedFarm) {
  TFrameMobProperties& page = Show(Ewes());
  page.edtDamBreed->SetText("Texel");
  page.edtDamBreed->Validate();
  page.edtWoolType->SetItemIndex(1);
  page.edtWoolType->Validate();
  page.edtOwnership->SetItemIndex(1);
  page.edtOwnership->Validate();
  ASSERT_EQ(Ewes().GetOwnership(), osGrazedOn);

  const std::string path = S.Env.Root() + "/mob-page.tvx";
  S.Farm.SaveToFile(path);
  TFarm& copy = S.Env.Set().AddFarm();
  copy.LoadFromFile(path);
  TMob& mob = *copy.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  TFrameMobProperties reopened;
  reopened.SetSelObject(&mob);
  reopened.Refresh();
  EXPECT_EQ(reopened.edtDamBreed->GetText(), "Texel");
  EXPECT_EQ(reopened.edtWoolType->GetText(), "Superfine");
  EXPECT_EQ(reopened.edtOwnership->GetText(), "Grazing On-Farm");
}

}  // namespace

// The opening-state editor in the "Initial State" card: half height, without the reproduction rows or the "after"
// mean, showing the page's opening event with the page's locked state.
TEST_F(MobPageTest, InitialStateCardShowsTheOpeningStateEditor) {
  TFrameMobProperties& page = Show(Ewes());
  TFrameInitial& initial = *page.frmInitial;
  EXPECT_EQ(initial.parentWidget(), page.pnlHost);
  ASSERT_NE(page.OpeningEvent(), nullptr);
  EXPECT_EQ(initial.GetSelObject(), page.OpeningEvent());
  EXPECT_TRUE(initial.GetHalfHeight());
  EXPECT_TRUE(initial.GetHideMeans());
  EXPECT_FALSE(ShownOnPage(initial.lblPreg));
  EXPECT_FALSE(ShownOnPage(initial.edtLactPct));
  EXPECT_FALSE(ShownOnPage(initial.edtPostMean));
  EXPECT_FALSE(ShownOnPage(initial.pnlEventHeader));
  EXPECT_TRUE(ShownOnPage(initial.edtNumber));
  EXPECT_FALSE(initial.edtNumber->GetReadOnly());
  initial.edtNumber->SetAsInteger(812);
  initial.edtNumberValidate();
  EXPECT_EQ(page.OpeningEvent()->GetAdult().GetNumber(), 812);

  const QImage image = GrabWidget(page, 900, 640, "mob_page_initial_state");
  const QPoint host = page.pnlHost->mapTo(&page, QPoint(0, 0));
  // The histogram's bars (the opening state's "after" colour) show inside the host.
  EXPECT_GT(CountPixels(image, QRect(host, page.pnlHost->size()), ToQColor(clSkyBlue)), 50);

  page.SetLocked(true);
  page.Refresh();
  EXPECT_TRUE(initial.GetLocked());
  EXPECT_TRUE(initial.edtNumber->GetReadOnly());
}

// A new opening number typed in the card on a short-term mob whose mating numbers are overridden asks first: Cancel
// keeps the number, Keep stores it, Reset stores it and lets the mating numbers follow it again. The stored number
// comes back with the saved farm.
TEST_F(MobPageTest, ANewOpeningNumberAsksAboutOverriddenMatingNumbers) {
  TFakeMessagePrompt prompt;
  // Mated before the run starts, the mating's number is not counted by the run: the user has entered it.
  TMatingList& matings = *Ewes().GetMatings();
  TMating* mating = matings.AddMating();
  ASSERT_NE(mating, nullptr);
  mating->SetMateDate(EncodeDate(2025, 4, 1));
  TFrameMobProperties& page = Show(Ewes());
  TFrameInitial& initial = *page.frmInitial;
  TAcquire& opening = Ewes().GetEvents().GetInitialEvent();
  const struct {
    const char* Name;
    TMateNumAnswer Answer;
    bool Stored;
    bool Reset;
  } kCases[] = {{"cancel", TMateNumAnswer::Cancel, false, false},
                {"keep", TMateNumAnswer::Keep, true, false},
                {"reset", TMateNumAnswer::Reset, true, true}};
  int typed = opening.GetAdult().GetNumber();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    mating->GetNumbers().GetMate().SetUserCount(150);
    ASSERT_TRUE(matings.AnyOverrides());
    const int before = opening.GetAdult().GetNumber();
    prompt.AnswerMateNumber(c.Answer);
    typed += 10;
    initial.edtNumber->SetAsInteger(typed);
    initial.edtNumberValidate();
    ASSERT_FALSE(prompt.DamLabels().empty());
    EXPECT_EQ(prompt.DamLabels().back(), "ewe");
    const int want = c.Stored ? typed : before;
    EXPECT_EQ(opening.GetAdult().GetNumber(), want);
    EXPECT_EQ(initial.edtNumber->GetAsInteger(), want) << "at once";
    page.Refresh();
    EXPECT_EQ(initial.edtNumber->GetAsInteger(), want) << "after the refresh";
    EXPECT_EQ(matings.AnyOverrides(), !c.Reset);
  }
  EXPECT_EQ(prompt.DamLabels().size(), std::size(kCases));

  const std::string path = S.Env.Root() + "/opening-number.tvx";
  S.Farm.SaveToFile(path);
  TFarm& copy = S.Env.Set().AddFarm();
  copy.LoadFromFile(path);
  TMob& mob = *copy.GetPlan()->GetEnterprises().GetEnterprise(0)->GetMobs().GetMob(0);
  TFrameMobProperties reopened;
  reopened.SetSelObject(&mob);
  reopened.Refresh();
  EXPECT_EQ(mob.GetEvents().GetInitialEvent().GetAdult().GetNumber(), typed);
  EXPECT_EQ(reopened.frmInitial->edtNumber->GetAsInteger(), typed);
}

// With the tree pane widened the workspace is narrower and lower than the mob's sheet: the sheet starts at the page's
// left edge and scrolls, so that its right and bottom outlines (its last cards) come into view instead of being cut.
TEST_F(MobPageTest, TheSheetScrollsInAWorkspaceSmallerThanIt) {
  TFrameMobProperties& page = Show(Ewes());
  const QSize sheet = page.PanelBack->size();
  const int width = sheet.width() * 2 / 3;
  const int height = 360;
  GrabWidget(page, width, height, "frame_mob_properties_narrow");
  EXPECT_EQ(page.PanelBack->x(), 0);
  QScrollBar& across = *page.boxSheet->horizontalScrollBar();
  QScrollBar& down = *page.boxSheet->verticalScrollBar();
  ASSERT_TRUE(across.isVisibleTo(&page));
  ASSERT_TRUE(down.isVisibleTo(&page));
  across.setValue(across.maximum());
  down.setValue(down.maximum());
  const QImage image = GrabWidget(page, width, height, "frame_mob_properties_narrow_end");
  const QPoint corner = page.PanelBack->mapTo(&page, QPoint(sheet.width() - 1, sheet.height() - 1));
  const QRect shown = page.boxSheet->viewport()->geometry().translated(page.boxSheet->mapTo(&page, QPoint(0, 0)));
  ASSERT_TRUE(shown.contains(corner)) << "the sheet's far corner scrolls into view";
  const QColor outline(0, 0, 0);
  EXPECT_EQ(PixelAt(image, corner.x(), corner.y() - 20), outline) << "the right outline";
  EXPECT_EQ(PixelAt(image, corner.x() - 20, corner.y()), outline) << "the bottom outline";
  EXPECT_NE(PixelAt(image, corner.x() - 20, corner.y() - 20), outline) << "inside the sheet";
}
