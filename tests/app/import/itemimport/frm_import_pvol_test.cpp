/*
 * Checks the import dialog from choosing a source to the items landing in the current farm.
 * Execute gets a file from the file dialog or the cloud link, lists the source's items, and
 * imports the selected ones if the dialog ends with OK. No real dialog opens: a hook set with
 * OnShow acts as the user while the form is up, and Answer supplies the modal result, so both are
 * set before Execute. Tests that expect no change compare a TaggedStream of the whole farm taken
 * before and after.
 */
#include "app/import/itemimport/frm_import_pvol.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/import/itemimport/frm_import_choose_scenario.h"
#include "common/app/undo_log.h"
#include "common/persist/read_error.h"
#include "import/itemimport/item_import.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise_list.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/farm_stream.h"
#include "support/hill_farm.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace frm_import_pvol_test {

// The dialog the runner is about to answer.
template <typename TForm>
TForm* ShownForm() {
  // Takes the first widget of the wanted type, and the order of allWidgets is not defined, so a
  // test must keep no more than one form of that type alive while a hook runs.
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* form = dynamic_cast<TForm*>(widget)) return form;
  // Null means no such form exists; hooks that go on to use the form at length assert on this
  // first.
  return nullptr;
}

// The current farm "Home Farm" (the hill farm) in the program's set, and "Source Farm" (the hill farm too) written to
// "sources/source.tvx" in the test's folder.
class ImportPvolDialog : public ::testing::Test {
protected:
  ImportPvolDialog() {
    // Borrowed: the farm lives in Env's set, so this pointer is good for as long as that set keeps
    // the farm.
    Current = &Env.Set().AddFarm();
    hill_farm::Build(*Current, "Home Farm");
    const fs::path folder = fs::path(Env.Root()) / "sources";
    fs::create_directories(folder);
    Source = (folder / "source.tvx").string();
    // The source farm sits in a set of its own that ends with this constructor. The program's set
    // then holds Home Farm alone, and the file is the one way the source's items can arrive.
    TFarmData set(nullptr);
    TFarm& source = set.AddFarm();
    hill_farm::Build(source, "Source Farm");
    source.SaveToFile(Source);
    // The last folder is static and outlives a form, so it is cleared here and again in the
    // destructor. Without that, one test's folder would turn up as the InitialDir of another.
    TItemImport::SetLastFolder("");
    Clock.AdvanceSeconds(60);
  }
  ~ImportPvolDialog() override { TItemImport::SetLastFolder(""); }

  // The hill farm starts with two blocks, so one imported block makes this 3 and puts the newcomer
  // at index 2.
  int Blocks() const { return Current->GetPlan()->GetPastoralBlocks().GetCount(); }

  TFakeClock Clock;
  TFarmSetEnv Env;
  TFakeMessagePrompt Prompt;
  TFakeDialogRunner Dialogs;
  TFakeFileDialogs Files;
  TFakeBusyCursor Busy;
  TFarm* Current = nullptr;
  std::string Source;
};

// The full path with a local file. The source lists River Flats, Back Hill and Romney as items 0,
// 1 and 2; the hook selects the last two, and the checks after Execute look for one new block and
// one new enterprise.
TEST_F(ImportPvolDialog, ShowsTheSourcesItemsAndImportsTheChosenOnesOnOK) {
  const std::vector<uint8_t> before = TaggedStream(*Current);
  Files.AnswerOpen({Source});
  QImage image;
  TfrmImportPvol* seen = nullptr;
  // The hook runs inside Execute and captures by reference, so image and seen have to be declared
  // outside it and outlive the call.
  Dialogs.OnShow("TfrmImportPvol", [&] {
    TfrmImportPvol* form = ShownForm<TfrmImportPvol>();
    // A failed ASSERT in a lambda leaves the lambda and not the test, so Execute would carry on
    // with whatever the hook had done so far.
    ASSERT_NE(form, nullptr);
    seen = form;
    EXPECT_EQ(form->windowTitle().toStdString(), "Select Items to Import:  (Source Farm)");
    EXPECT_EQ(form->lblNote->text().toStdString(), "Shift-click or Ctrl-click to select more than one item.");
    ASSERT_EQ(form->ListView1->count(), static_cast<int>(form->GetImport()->GetEntries().size()));
    EXPECT_EQ(form->ListView1->item(0)->text().toStdString(), "River Flats");
    EXPECT_EQ(form->ListView1->item(2)->text().toStdString(), "Romney");
    EXPECT_FALSE(form->btnOK->isEnabled()) << "nothing selected yet";
    EXPECT_TRUE(form->btnOK->isDefault());
    form->ListView1->item(0)->setSelected(true);
    EXPECT_TRUE(form->btnOK->isEnabled());
    // Taking the selection away again shows that OK follows the current selection and does not
    // stay enabled once something has been picked.
    form->ListView1->item(0)->setSelected(false);
    EXPECT_FALSE(form->btnOK->isEnabled());
    form->ListView1->item(1)->setSelected(true);
    form->ListView1->item(2)->setSelected(true);
    EXPECT_TRUE(form->btnOK->isEnabled());
    // Grabbed while items 1 and 2 are selected; the pixel checks after Execute depend on that
    // state.
    image = GrabWidget(*form, 420, 320, "frm_import_pvol");
  });
  Dialogs.Answer("TfrmImportPvol", TModalResult::mrOK);
  {
    // The inner block ends this form's life before the second form further down is made.
    TfrmImportPvol form(Env.Set());
    form.SetLocalFile(true);
    form.Execute();
    // Proves both that the hook ran and that the form it found is this one. The geometry read
    // below is therefore that of the form in the picture.
    ASSERT_EQ(seen, &form);

    // The list, its note and the two buttons at the foot, OK enabled with a selection.
    ASSERT_FALSE(image.isNull());
    const QRect list = form.ListView1->geometry();
    EXPECT_GT(list.height(), 180);
    EXPECT_GT(list.width(), 380);
    EXPECT_LT(form.btnOK->x(), form.btnCancel->x());
    EXPECT_GT(form.btnOK->y(), list.bottom());
    EXPECT_GT(form.lblNote->y(), list.bottom());
    EXPECT_GT(form.btnOK->y(), form.lblNote->geometry().bottom());
    EXPECT_GE(form.lblNote->width(), form.lblNote->sizeHint().width()) << "the whole note shows";
    EXPECT_EQ(PixelAt(image, list.right() - 10, list.bottom() - 10), QColor(Qt::white)) << "the list's empty part";
    // visualItemRect answers in the coordinates of the list's viewport. Adding the list's corner
    // and one pixel for its frame turns them into the form's coordinates, which the image uses.
    const QRect selected = form.ListView1->visualItemRect(form.ListView1->item(1)).translated(list.topLeft() +
                                                                                               QPoint(1, 1));
    const QRect plain = form.ListView1->visualItemRect(form.ListView1->item(0)).translated(list.topLeft() +
                                                                                            QPoint(1, 1));
    // Sampled two pixels in from the right end of the row, clear of the short caption, so the
    // colour is the row's background and not its text.
    const QColor highlight = PixelAt(image, selected.right() - 2, selected.center().y());
    EXPECT_NE(highlight, QColor(Qt::white)) << "a selected row is highlighted";
    EXPECT_EQ(PixelAt(image, plain.right() - 2, plain.center().y()), QColor(Qt::white));
    // The note's picture: its blue disc.
    const QRect note = form.imgNote->geometry();
    EXPECT_EQ(PixelAt(image, note.x() + 3, note.y() + 8), QColor(40, 80, 200));
  }
  EXPECT_EQ(Files.Asked().size(), 1U);
  EXPECT_EQ(Files.Asked()[0].Title, "Import From:");
  EXPECT_EQ(Files.Asked()[0].Filter, "Tovrel Files|*.pvl;*.tvx");
  EXPECT_EQ(Files.Asked()[0].InitialDir, "");
  // Back Hill and Romney came in, under names of their own.
  EXPECT_EQ(Blocks(), 3);
  // The current farm already has a Back Hill, and the import keeps both by numbering the new one.
  EXPECT_EQ(Current->GetPlan()->GetPastoralBlocks().GetBlock(2)->GetName(), "Back Hill 2");
  EXPECT_EQ(Current->GetPlan()->GetEnterprises().GetEnterprise(2)->GetName(), "Romney 2");
  EXPECT_NE(TaggedStream(*Current), before);
  // Two items were imported, yet the whole import makes a single undo entry.
  EXPECT_EQ(Env.UndoLog().GetCount(), 1);

  // The next run starts in the folder of the file chosen.
  EXPECT_EQ(TItemImport::GetLastFolder(), fs::path(Source).parent_path().string());
  // An empty answer stands for a cancelled file dialog. Execute still asks, which lets InitialDir
  // be checked, and then stops before showing the list.
  Files.AnswerOpen({});
  TfrmImportPvol again(Env.Set());
  again.SetLocalFile(true);
  again.Execute();
  ASSERT_EQ(Files.Asked().size(), 2U);
  EXPECT_EQ(Files.Asked()[1].InitialDir, fs::path(Source).parent_path().string());
  EXPECT_EQ(Dialogs.Shown().size(), 1U) << "no file, no list";
}

// Importing takes both an OK and a selection; each case supplies one and leaves out the other.
TEST_F(ImportPvolDialog, CancelOrNothingSelectedImportsNothing) {
  const std::vector<uint8_t> before = TaggedStream(*Current);
  const struct {
    const char* name;
    TModalResult answer;
    bool select;
  } kCases[] = {{"cancel with a selection", TModalResult::mrCancel, true},
                {"OK with none", TModalResult::mrOK, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Files.AnswerOpen({Source});
    Dialogs.OnShow("TfrmImportPvol", [&] {
      if (c.select) ShownForm<TfrmImportPvol>()->ListView1->item(0)->setSelected(true);
    });
    Dialogs.Answer("TfrmImportPvol", c.answer);
    // Made afresh on each pass and gone at its end, so the hook's search finds this pass's form.
    TfrmImportPvol form(Env.Set());
    form.SetLocalFile(true);
    form.Execute();
    EXPECT_EQ(TaggedStream(*Current), before);
    EXPECT_EQ(Env.UndoLog().GetCount(), 0);
  }
}

// Captions can be edited in place, and an edit reaches the source object at once, before OK. The
// import then uses the new name.
TEST_F(ImportPvolDialog, AnEditedCaptionRenamesTheSourceItem) {
  Files.AnswerOpen({Source});
  Dialogs.OnShow("TfrmImportPvol", [&] {
    TfrmImportPvol* form = ShownForm<TfrmImportPvol>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->ListView1->item(0)->flags() & Qt::ItemIsEditable);
    form->ListView1->item(0)->setText("Lower Flats");
    EXPECT_EQ(form->GetImport()->GetEntries()[0].Object->GetName(), "Lower Flats");
    // Clearing the caption makes the form put back the last accepted name, here the edited one and
    // not the original River Flats.
    form->ListView1->item(0)->setText("");
    EXPECT_EQ(form->ListView1->item(0)->text().toStdString(), "Lower Flats") << "an empty name is not taken";
    form->ListView1->item(0)->setSelected(true);
  });
  Dialogs.Answer("TfrmImportPvol", TModalResult::mrOK);
  TfrmImportPvol form(Env.Set());
  form.SetLocalFile(true);
  form.Execute();
  // The imported block goes to the end of the list, so its index is the count less one. Lower
  // Flats clashes with nothing and gets no number.
  EXPECT_EQ(Current->GetPlan()->GetPastoralBlocks().GetBlock(Blocks() - 1)->GetName(), "Lower Flats");
}

// With a second plan in the farm, a second dialog follows the item list and asks for the
// destination. Choosing "Actual" must change the first plan and leave the added one alone.
TEST_F(ImportPvolDialog, SeveralPlansAskWhereTheItemsGo) {
  Current->GetPlan()->SetName("Actual");
  auto& plan = static_cast<TPlan&>(*Current->GetPlans().AddItem());
  plan.SetName("Plan");
  TPlan& actual = *Current->GetPlans().GetPlan(0);
  // Item 2, Romney, is an enterprise, so counting enterprises in both plans is enough to tell
  // where it went.
  const int before = actual.GetEnterprises().GetCount();
  QImage chooser;
  Files.AnswerOpen({Source});
  Dialogs.OnShow("TfrmImportPvol", [&] { ShownForm<TfrmImportPvol>()->ListView1->item(2)->setSelected(true); });
  Dialogs.Answer("TfrmImportPvol", TModalResult::mrOK);
  // Hooks and answers are kept by form class name, so both dialogs can be prepared before the
  // single Execute that shows them.
  Dialogs.OnShow("TfrmImportChooseScenario", [&] {
    auto* form = ShownForm<TfrmImportChooseScenario>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), "Import Destination");
    EXPECT_EQ(form->Label1->text().toStdString(), "Import into:");
    EXPECT_FALSE(form->windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
    chooser = GrabWidget(*form, form->width(), form->height(), "frm_import_choose_scenario");
    EXPECT_EQ(PixelAt(chooser, 5, 5), QColor(Qt::white));
    EXPECT_NE(PixelAt(chooser, form->btnActual->geometry().center().x(), form->btnActual->y() + 2), QColor(Qt::white));
    // The button settles the destination, which GetIsPlan reports; the modal result still comes
    // from the runner's answer.
    form->btnActual->click();
    EXPECT_FALSE(form->GetIsPlan());
  });
  Dialogs.Answer("TfrmImportChooseScenario", TModalResult::mrOK);
  TfrmImportPvol form(Env.Set());
  form.SetLocalFile(true);
  form.Execute();
  EXPECT_EQ(actual.GetEnterprises().GetCount(), before + 1) << "\"Actual\": the first plan";
  EXPECT_EQ(plan.GetEnterprises().GetCount(), 0);
}

// A bad source fails before the list appears. Execute lets TReadError through to its caller, so
// the caller has to handle it, and the farm and undo log stay as they were.
TEST_F(ImportPvolDialog, ASourceThatCannotBeReadRaisesWithNothingShown) {
  const std::string broken = (fs::path(Env.Root()) / "broken.tvx").string();
  // The stream is a temporary, destroyed at the end of this statement. That closes the file, so
  // its text is on disk before Execute reads it.
  std::ofstream(broken, std::ios::binary) << "not a farm";
  const std::vector<uint8_t> before = TaggedStream(*Current);
  Files.AnswerOpen({broken});
  TfrmImportPvol form(Env.Set());
  form.SetLocalFile(true);
  EXPECT_THROW(form.Execute(), TReadError);
  EXPECT_TRUE(Dialogs.Shown().empty());
  EXPECT_EQ(TaggedStream(*Current), before);
  EXPECT_EQ(Env.UndoLog().GetCount(), 0);
}

// The cloud source: the cloud dialog's choice names the model's cache file, which stores a padding word before the
// farm; its items are listed and the chosen ones imported, no local file asked for.
TEST_F(ImportPvolDialog, TheCloudSourceReadsTheChosenModelsCacheFile) {
  const fs::path cache = fs::path(Env.Root()) / "cache" / "Hill";
  fs::create_directories(cache);
  const std::string cached = (cache / "5601.tvx").string();
  {
    TFarmData set(nullptr);
    TFarm& source = set.AddFarm();
    hill_farm::Build(source, "Source Farm");
    // The 1 is the number of padding words. A cache file written without it would not have the
    // layout the cloud path expects.
    source.SaveToFileWithPadding(cached, 1);
  }
  // The form is not handed this link, yet its call is recorded here: creating the fake is enough
  // for the form to reach it.
  TFakeFarmCloudLink link;
  link.DialogOK = true;
  // The second field is the path the form opens, as the GetFileName check below confirms.
  link.Selection = {"Hill | Plan B", cached, "Hill"};
  Dialogs.OnShow("TfrmImportPvol", [&] {
    TfrmImportPvol* form = ShownForm<TfrmImportPvol>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle().toStdString(), "Select Items to Import:  (Source Farm)");
    ASSERT_GT(form->ListView1->count(), 0);
    EXPECT_EQ(form->ListView1->item(0)->text().toStdString(), "River Flats");
    form->ListView1->item(1)->setSelected(true);
  });
  Dialogs.Answer("TfrmImportPvol", TModalResult::mrOK);
  TfrmImportPvol form(Env.Set());
  EXPECT_FALSE(form.GetLocalFile()) << "the cloud source unless the caller says otherwise";
  form.Execute();
  EXPECT_EQ(link.Calls, std::vector<std::string>{"SelectModel"});
  EXPECT_TRUE(Files.Asked().empty());
  EXPECT_EQ(Dialogs.Shown(), std::vector<std::string>{"TfrmImportPvol"});
  EXPECT_EQ(form.GetFileName(), cached);
  EXPECT_EQ(Blocks(), 3);
  EXPECT_EQ(Current->GetPlan()->GetPastoralBlocks().GetBlock(2)->GetName(), "Back Hill 2");
  EXPECT_EQ(Env.UndoLog().GetCount(), 1);
  // A cloud choice moves the last folder just as a local one does, here to the cache folder.
  EXPECT_EQ(TItemImport::GetLastFolder(), cache.string());
}

// The cloud dialog cancelled: nothing is read, shown or imported, and the next local choice starts where it did.
TEST_F(ImportPvolDialog, ACancelledCloudChoiceLeavesEverythingAsItWas) {
  const std::vector<uint8_t> before = TaggedStream(*Current);
  // A folder other than the fixture's empty one, so that a form which cleared the value on cancel
  // would be caught.
  TItemImport::SetLastFolder(fs::path(Source).parent_path().string());
  TFakeFarmCloudLink link;
  link.DialogOK = false;
  // The selection names a real, readable farm although the dialog is cancelled. A form that
  // ignored DialogOK would open it and fail the checks below.
  link.Selection = {"Hill | Plan B", Source, "Hill"};
  TfrmImportPvol form(Env.Set());
  form.Execute();
  EXPECT_EQ(link.Calls, std::vector<std::string>{"SelectModel"});
  EXPECT_TRUE(Files.Asked().empty());
  EXPECT_TRUE(Dialogs.Shown().empty());
  // The import object does not exist until a source has been chosen, so callers of GetImport must
  // expect null.
  EXPECT_EQ(form.GetImport(), nullptr);
  EXPECT_EQ(form.GetFileName(), "");
  EXPECT_EQ(TaggedStream(*Current), before);
  EXPECT_EQ(Env.UndoLog().GetCount(), 0);
  EXPECT_EQ(TItemImport::GetLastFolder(), fs::path(Source).parent_path().string());
}

// A program without a cloud layer has no cloud dialog: the cloud source is a local file, as its file commands are.
TEST_F(ImportPvolDialog, WithoutACloudLayerTheCloudSourceIsALocalFile) {
  // The precondition of the case: with a link in place, Execute would take the cloud route and ask
  // for no local file.
  ASSERT_EQ(GetFarmCloudLink(), nullptr);
  Files.AnswerOpen({Source});
  // Cancelling is enough, as the case is about where the file comes from. The chosen name is still
  // there after the cancel.
  Dialogs.Answer("TfrmImportPvol", TModalResult::mrCancel);
  TfrmImportPvol form(Env.Set());
  form.Execute();
  ASSERT_EQ(Files.Asked().size(), 1U);
  EXPECT_EQ(Files.Asked()[0].Title, "Import From:");
  EXPECT_EQ(Dialogs.Shown(), std::vector<std::string>{"TfrmImportPvol"});
  EXPECT_EQ(form.GetFileName(), Source);
}

}  // namespace frm_import_pvol_test
