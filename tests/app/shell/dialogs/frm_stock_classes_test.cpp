// The stock-class scheme editor over a list of its own: the default scheme shown locked and current, the lines and
// their rules, the commands and their enabling, renaming, export and import, what makes the close save every scheme,
// and the help button's requests.
#include "app/shell/dialogs/frm_stock_classes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "controls/buttons/button_bar.h"
#include "controls/buttons/button_bar_item.h"
#include "platform/canvas/system_colors.h"
#include "controls/grid/quor_report.h"
#include "frames/pages/page_cells.h"
#include "model/stock/stock_class_line.h"
#include "model/stock/stock_class_rule.h"
#include "model/stock/stock_class_scheme.h"
#include "model/stock/stock_class_scheme_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_error_display.h"
#include "support/fake_file_dialogs.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {

using TStrings = std::vector<std::string>;

// The texts of one row of the rules grid.
TStrings SchemeRuleRow(TQuorReport& AGrid, int ARow) {
  // Asks the grid for the four cells of a data row in its first group. A full row reads "becomes
  // a", "Ewe Hogget", "in the following", "July".
  TStrings texts;
  for (int col = 0; col < 4; ++col) texts.push_back(page_cells::Ask(AGrid, 0, btData, col, ARow)->Text());
  return texts;
}

// Every line's rules as "month class" texts.
std::vector<TStrings> AllSchemeRules(const TStockClassScheme& AScheme) {
  // Makes schemes comparable with ==. The first rule of a line stands for birth and shows no month
  // in the grid, so it is written with 7 whatever it holds. The mixed dairy scheme below gives "7
  // Lamb" and "9 Two Tooth" for its first line.
  std::vector<TStrings> lines;
  for (int i = 0; i < AScheme.Count(); ++i) {
    TStrings rules;
    const TStockClassLine& line = *AScheme.GetLine(i);
    for (int r = 0; r < line.Count(); ++r)
      rules.push_back(std::to_string(r == 0 ? 7 : line.GetRule(r)->GetMonth()) + " " +
                      line.GetRule(r)->GetNewStockClass());
    lines.push_back(rules);
  }
  return lines;
}

// Each test edits a real scheme list under the test environment's folders, with the fakes
// answering the modal loop, the file dialogs and the error display. FEnv is declared first, so it
// is ready before the list is built and outlives it.
class StockClassesTest : public ::testing::Test {
protected:
  // The remembered line is shared by all windows of the run, so a line chosen in one test would
  // otherwise be the starting line of the next.
  StockClassesTest() { TfrmStockClasses::SetRememberedLine("Ewes"); }

  // Counts one more than the line has rules, because the grid ends with a row for adding. An empty
  // line gives 1.
  static int RowCount(TfrmStockClasses& AForm) { return AForm.grdRules->GetGroups(0).Data().RowCount(); }
  // The folder's existence is asked first, since is_empty throws when the path is missing.
  static bool SavedAny() {
    const fs::path folder = TStockClassSchemeList::FolderPath();
    return fs::exists(folder) && !fs::is_empty(folder);
  }
  // A scheme of the list with rules in some lines, the three dairy lines among them.
  TStockClassScheme& WithDairyRules() {
    TStockClassScheme& scheme = *FSchemes.Add();
    scheme.SetName("Dairy Mix");
    scheme.GetLine(0)->Add1("Lamb", 7);
    scheme.GetLine(0)->Add1("Two Tooth", 9);
    for (int i = 11; i < 14; ++i) {
      scheme.GetLine(i)->Add1("Calf " + std::to_string(i), 7);
      scheme.GetLine(i)->Add1("Yearling " + std::to_string(i), 3 + i - 11);
    }
    return scheme;
  }

  TFarmSetEnv FEnv;
  TStockClassSchemeList FSchemes;
  TFakeDialogRunner FRunner;
  TFakeFileDialogs FFiles;
  TFakeErrorDisplay FErrors;
};

}  // namespace

TEST_F(StockClassesTest, TheDefaultSchemeShowsLockedAndCurrentWithItsEwesRules) {
  TfrmStockClasses form(FSchemes);
  EXPECT_EQ(form.windowTitle().toStdString(), "Stock Classes");
  EXPECT_EQ(form.SelectedScheme(), FSchemes.Classic());
  ASSERT_EQ(form.tvSchemes->topLevelItemCount(), 1);
  QTreeWidgetItem* node = form.tvSchemes->topLevelItem(0);
  EXPECT_EQ(node->text(0).toStdString(), "Tovrel Default");
  EXPECT_EQ(node->data(0, Qt::UserRole).toInt(), TfrmStockClasses::rkLockedCurrent);
  EXPECT_FALSE(node->icon(0).isNull());
  EXPECT_FALSE(node->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(form.lblScheme->text().toStdString(), "Tovrel Default");

  // Eleven lines, a separator after "Mixed Sheep" and after "Mixed Beef".
  TStrings lines;
  // The tree holds thirteen rows for eleven lines, because the two "#" separators are items too.
  // Tree positions and line numbers therefore drift apart after the first separator.
  for (int i = 0; i < form.tvLines->topLevelItemCount(); ++i)
    lines.push_back(form.tvLines->topLevelItem(i)->text(0).toStdString());
  EXPECT_EQ(lines, (TStrings{"Ewes", "Rams", "Wethers", "Mixed Sheep", "#", "Heifers/Cows", "Bulls", "Steers",
                             "Mixed Beef", "#", "Hinds", "Stags", "Mixed Deer"}));
  EXPECT_FALSE(form.tvLines->topLevelItem(4)->flags() & Qt::ItemIsSelectable);

  EXPECT_EQ(form.SelectedLine(), 0);
  EXPECT_EQ(form.lblLine->text().toStdString(), "Ewes");
  // Three rules and the adding row, which a locked scheme shows as well.
  ASSERT_EQ(RowCount(form), 4);
  EXPECT_EQ(SchemeRuleRow(*form.grdRules, 0), (TStrings{"Born as a", "Ewe Lamb", "", ""}));
  EXPECT_EQ(SchemeRuleRow(*form.grdRules, 1), (TStrings{"becomes a", "Ewe Hogget", "in the following", "July"}));
  EXPECT_EQ(SchemeRuleRow(*form.grdRules, 2), (TStrings{"becomes a", "Ewe", "in the following", "July"}));
  EXPECT_EQ(SchemeRuleRow(*form.grdRules, 3), (TStrings{"becomes a", "", "in the following", ""}));
  // Class and month cells are sampled, the adding row's class cell included: each must have the
  // locked colour and refuse editing.
  for (const auto& [col, row] : {std::pair{1, 0}, {1, 1}, {3, 1}, {1, 3}}) {
    const auto cell = page_cells::Ask(*form.grdRules, 0, btData, col, row);
    EXPECT_EQ(cell->Color(), 0xF0FBFFu) << col << "," << row;
    EXPECT_NE(cell->State(), csEditable);
  }
  EXPECT_FALSE(page_cells::Edit(*form.grdRules, 0, 1, 3, "Old Ewe")) << "a locked scheme takes no rule";
  EXPECT_FALSE(form.btnClear->isEnabled());
  EXPECT_FALSE(form.CommandEnabled(TfrmStockClasses::cmDelete));
  EXPECT_FALSE(form.itmRename->isEnabled());

  const QImage image =
      GrabWidget(form, TfrmStockClasses::kClientWidth, TfrmStockClasses::kClientHeight, "stock_classes_default");
  // Mapping the grid's corner to the form gives the place to look for it in the picture, which
  // covers the whole form.
  const QPoint grid = form.grdRules->mapTo(&form, QPoint(0, 0));
  int cream = 0;
  for (int y = grid.y(); y < grid.y() + 80; ++y)
    for (int x = grid.x(); x < grid.x() + form.grdRules->width(); ++x)
      if (PixelAt(image, x, y) == ToQColor(0xF0FBFF)) ++cream;
  // The limit is far below the area of the cells, leaving room for the texts drawn over them.
  EXPECT_GT(cream, 200) << "the locked rule cells in cream";
  // The separator row: a dark line over a light one across its middle.
  const QRect separator = form.tvLines->visualItemRect(form.tvLines->topLevelItem(4))
                              .translated(form.tvLines->viewport()->mapTo(&form, QPoint(0, 0)));
  // The two lines lie on neighbouring pixel rows, so one row up or down already reads another
  // colour.
  const int middle = separator.center().y();
  EXPECT_EQ(PixelAt(image, separator.center().x(), middle), ToQColor(ColorToRGB(clBtnShadow)));
  EXPECT_EQ(PixelAt(image, separator.center().x(), middle + 1), ToQColor(ColorToRGB(clBtnHighlight)));

  // The line chosen last is chosen again at the next showing.
  form.tvLines->setCurrentItem(form.tvLines->topLevelItem(11));
  // Tree row 11 is "Stags". Two separators stand above it, so its line number is 11 - 2 = 9.
  EXPECT_EQ(form.SelectedLine(), 9);
  // The first window is still open here, so the line must be remembered on selection, not on
  // closing.
  TfrmStockClasses next(FSchemes);
  EXPECT_EQ(next.SelectedLine(), 9);
  EXPECT_EQ(next.lblLine->text().toStdString(), "Stags");
}

TEST_F(StockClassesTest, ANewSchemeTakesTypedClassesAndMonths) {
  TfrmStockClasses form(FSchemes);
  form.barCommands->GetItem(TfrmStockClasses::cmNewScheme).Press();
  // Index 0 is the default scheme, so the new one is found at 1.
  ASSERT_EQ(FSchemes.Count(), 2);
  TStockClassScheme& scheme = *FSchemes.GetScheme(1);
  EXPECT_EQ(scheme.GetName(), "<New Scheme>");
  EXPECT_EQ(form.SelectedScheme(), &scheme);
  EXPECT_FALSE(form.barCommands->GetItem(TfrmStockClasses::cmNewScheme).GetDown()) << "the bar's items push";
  EXPECT_TRUE(form.GetChanges());
  // With no rules there is just the adding row, and as the first row it asks for the birth class
  // instead of "becomes a".
  ASSERT_EQ(RowCount(form), 1);
  EXPECT_EQ(SchemeRuleRow(*form.grdRules, 0), (TStrings{"Born as a", "", "", ""}));

  // The blanks at both ends go, the two in the middle stay, and each word gets a capital. The new
  // rule takes July, month 7.
  ASSERT_TRUE(page_cells::Edit(*form.grdRules, 0, 1, 0, "  ewe  hogget x"));
  TStockClassLine& ewes = *scheme.GetLine(0);
  ASSERT_EQ(ewes.Count(), 1);
  EXPECT_EQ(ewes.GetRule(0)->GetNewStockClass(), "Ewe  Hogget X");
  EXPECT_EQ(ewes.GetRule(0)->GetMonth(), 7);
  EXPECT_EQ(RowCount(form), 2);
  // An empty entry in the adding row adds nothing; a class name there adds a July rule.
  EXPECT_TRUE(page_cells::Edit(*form.grdRules, 0, 1, 1, "   "));
  EXPECT_EQ(ewes.Count(), 1);
  ASSERT_TRUE(page_cells::Edit(*form.grdRules, 0, 1, 1, "two tooth"));
  ASSERT_EQ(ewes.Count(), 2);
  EXPECT_EQ(SchemeRuleRow(*form.grdRules, 1), (TStrings{"becomes a", "Two Tooth", "in the following", "July"}));
  // March is 2 when counted from zero, as passed here, while a rule counts months from 1 and
  // stores 3.
  ASSERT_TRUE(page_cells::Edit(*form.grdRules, 0, 3, 1, "March", 2));
  EXPECT_EQ(ewes.GetRule(1)->GetMonth(), 3);
  // Typing over a row that has a rule changes that rule and adds none.
  ASSERT_TRUE(page_cells::Edit(*form.grdRules, 0, 1, 0, "hogget"));
  EXPECT_EQ(ewes.GetRule(0)->GetNewStockClass(), "Hogget");
  // Clear takes every rule of the line.
  form.btnClear->click();
  EXPECT_EQ(ewes.Count(), 0);
  EXPECT_EQ(RowCount(form), 1);
}

TEST_F(StockClassesTest, TypedClassNamesAreTrimmedAndCapitalisedAfterBlanks) {
  // A capital is set at the start and after a blank, not after a hyphen, so "1-year heifer"
  // becomes "1-year Heifer". Capitals already typed are kept, as in "MA".
  const struct {
    const char* typed;
    const char* stored;
  } kCases[] = {{"  ewe  hogget x", "Ewe  Hogget X"}, {"1-year heifer", "1-year Heifer"}, {"r2 steer", "R2 Steer"},
                {"MA ewe", "MA Ewe"}, {"", ""}};
  for (const auto& c : kCases) EXPECT_EQ(TfrmStockClasses::ClassNameAsTyped(c.typed), c.stored) << c.typed;
}

TEST_F(StockClassesTest, DuplicateRenameAndDeleteFollowTheirRules) {
  // Fixes the positions used below: default at 0, "Dairy Mix" at 1, the copy of the default at 2
  // and the copy of "Dairy Mix" at 3.
  WithDairyRules();
  TfrmStockClasses form(FSchemes);
  form.Duplicate();
  ASSERT_EQ(FSchemes.Count(), 3);
  // This reference is used to the end of the test, while schemes are added and deleted, so the
  // list must not move its schemes in memory.
  TStockClassScheme& copy = *FSchemes.GetScheme(2);
  EXPECT_EQ(copy.GetName(), "Copy of Tovrel Default");
  EXPECT_EQ(AllSchemeRules(copy), AllSchemeRules(*FSchemes.Classic()));
  // The lock is not copied with the rules; a copy of the default is how a user gets an editable
  // version of it.
  EXPECT_FALSE(copy.GetLocked());
  form.SelectScheme(FSchemes.GetScheme(1));
  form.Duplicate();
  EXPECT_EQ(FSchemes.GetScheme(3)->GetName(), "Copy of Dairy Mix");
  // The window lists eleven lines, but a scheme holds fourteen. The comparison covers the three
  // that are not on show.
  EXPECT_EQ(AllSchemeRules(*FSchemes.GetScheme(3)), AllSchemeRules(*FSchemes.GetScheme(1))) << "the dairy lines too";

  // A rename drops a trailing "*"; an entry with nothing a file name can hold keeps the old name.
  form.SelectScheme(&copy);
  EXPECT_TRUE(form.itmRename->isEnabled());
  form.RenameDone("Hill Country*");
  EXPECT_EQ(copy.GetName(), "Hill Country");
  // "*" is empty once its trailing star is dropped, and "<>|?" consists entirely of characters a
  // file name cannot hold.
  for (const char* refused : {"", "*", "<>|?"}) {
    form.RenameDone(refused);
    EXPECT_EQ(copy.GetName(), "Hill Country") << refused;
  }
  EXPECT_EQ(form.lblScheme->text().toStdString(), "Hill Country");

  // Delete: never for the locked or the current scheme; otherwise the scheme and its file in the folder go.
  form.SelectScheme(FSchemes.Classic());
  EXPECT_FALSE(form.CommandEnabled(TfrmStockClasses::cmDelete));
  form.SelectScheme(&copy);
  form.SelectCurrent();
  EXPECT_EQ(FSchemes.Current(), &copy);
  // The same rule is checked in three places: the command itself, its button on the bar and its
  // menu item.
  EXPECT_FALSE(form.CommandEnabled(TfrmStockClasses::cmDelete));
  EXPECT_FALSE(form.barCommands->GetItem(TfrmStockClasses::cmDelete).GetEnabled());
  EXPECT_FALSE(form.itmDelete->isEnabled());
  // Writes the files first, so there is one for the deletion to remove; the path is checked before
  // the delete so the later absence means something.
  FSchemes.SaveAll();
  const fs::path saved = fs::path(TStockClassSchemeList::FolderPath()) / "Copy of Dairy Mix.ini";
  ASSERT_TRUE(fs::exists(saved));
  form.SelectScheme(FSchemes.GetScheme(3));
  ASSERT_TRUE(form.CommandEnabled(TfrmStockClasses::cmDelete));
  form.barCommands->GetItem(TfrmStockClasses::cmDelete).Press();
  EXPECT_EQ(FSchemes.Count(), 3);
  EXPECT_FALSE(fs::exists(saved));
  // Nothing is selected in place of the deleted scheme. The panel hides, and the commands that
  // need a scheme are disabled until another is chosen.
  EXPECT_EQ(form.SelectedScheme(), nullptr);
  EXPECT_TRUE(form.pnlScheme->isHidden());
  for (TfrmStockClasses::TCommand command :
       {TfrmStockClasses::cmSelect, TfrmStockClasses::cmDuplicate, TfrmStockClasses::cmDelete,
        TfrmStockClasses::cmExport})
    EXPECT_FALSE(form.CommandEnabled(command)) << command;
  EXPECT_FALSE(form.itmRename->isEnabled());
}

TEST_F(StockClassesTest, AnImportedFileOutsideTheFolderIsNeverDeleted) {
  const fs::path outside = fs::path(FEnv.Root()) / "Shared.scl";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // import reads it. A section names the line, and a rule is a two-digit month followed by the
  // class, with 00 for birth.
  std::ofstream(outside) << "[Ewes]\nRule0=00Lamb\n";
  FFiles.AnswerOpen({outside.string()});
  TfrmStockClasses form(FSchemes);
  form.Import();
  ASSERT_EQ(FSchemes.Count(), 2);
  EXPECT_EQ(form.SelectedScheme(), FSchemes.GetScheme(1));
  // Import has selected the new scheme, so Delete acts on that one and not on the default.
  form.Delete();
  EXPECT_EQ(FSchemes.Count(), 1);
  EXPECT_TRUE(fs::exists(outside));
}

TEST_F(StockClassesTest, ExportThenImportKeepsTheRulesOfAllFourteenLines) {
  TStockClassScheme& source = WithDairyRules();
  // The file lies outside the schemes folder, and both fake dialogs are given the same path, so
  // the import reads what the export wrote.
  const fs::path file = fs::path(FEnv.Root()) / "Dairy Mix.scl";
  FFiles.AnswerSave(file.string());
  FFiles.AnswerOpen({file.string()});
  TfrmStockClasses form(FSchemes);
  form.SelectScheme(&source);
  form.barCommands->GetItem(TfrmStockClasses::cmExport).Press();
  ASSERT_EQ(FFiles.Asked().size(), 1u);
  EXPECT_EQ(FFiles.Asked()[0].Title, "Export Stock Class Scheme as...");
  EXPECT_EQ(FFiles.Asked()[0].Filter, "Tovrel Stock Class Schemes|*.scl");
  EXPECT_EQ(FFiles.Asked()[0].FileName, "Dairy Mix.scl");
  EXPECT_FALSE(form.GetChanges()) << "an export changes nothing";

  form.barCommands->GetItem(TfrmStockClasses::cmImport).Press();
  ASSERT_EQ(FFiles.Asked().size(), 2u);
  EXPECT_EQ(FFiles.Asked()[1].Title, "Select a Stock Class Scheme to Import:");
  EXPECT_EQ(FFiles.Asked()[1].DefaultExt, "scl");
  // The source is still in the list, so two schemes now share the name "Dairy Mix"; an import
  // neither replaces nor renames.
  ASSERT_EQ(FSchemes.Count(), 3);
  const TStockClassScheme& imported = *FSchemes.GetScheme(2);
  EXPECT_EQ(imported.GetName(), "Dairy Mix");
  EXPECT_EQ(AllSchemeRules(imported), AllSchemeRules(source));
  EXPECT_EQ(form.tvSchemes->topLevelItemCount(), 3);
  EXPECT_TRUE(form.GetChanges());
}

TEST_F(StockClassesTest, AMalformedImportIsReportedAndKeepsTheRulesReadBeforeIt) {
  const fs::path file = fs::path(FEnv.Root()) / "Broken.scl";
  // "xx" stands where the two digits of the month belong, so reading fails at Rule1, after Rule0
  // has been taken.
  std::ofstream(file) << "[Ewes]\nRule0=00Lamb\nRule1=xxHogget\n";
  FFiles.AnswerOpen({file.string()});
  TfrmStockClasses form(FSchemes);
  form.Import();
  ASSERT_EQ(FErrors.Shown().size(), 1u);
  // The message must name both the file and the key, enough for a user to find the bad line.
  EXPECT_NE(FErrors.Shown()[0].find("Broken.scl"), std::string::npos) << FErrors.Shown()[0];
  EXPECT_NE(FErrors.Shown()[0].find("Rule1"), std::string::npos) << FErrors.Shown()[0];
  ASSERT_EQ(FSchemes.Count(), 2);
  // The one rule left is "Lamb". The scheme itself stays in the list instead of being withdrawn.
  EXPECT_EQ(FSchemes.GetScheme(1)->GetLine(0)->Count(), 1);
  EXPECT_EQ(form.tvSchemes->topLevelItemCount(), 2);
}

TEST_F(StockClassesTest, ClosingSavesEverySchemeOnlyAfterAChange) {
  const fs::path scl = fs::path(FEnv.Root()) / "Imported.scl";
  std::ofstream(scl) << "[Rams]\nRule0=00Ram Lamb\n";
  const struct {
    const char* name;
    // A plain function pointer accepts lambdas without captures only, so whatever a case needs has
    // to come through its two parameters.
    void (*act)(TfrmStockClasses&, TStockClassSchemeList&);
    bool saves;
  } kCases[] = {
      {"new scheme", [](TfrmStockClasses& f, TStockClassSchemeList&) { f.NewScheme(); }, true},
      {"duplicate", [](TfrmStockClasses& f, TStockClassSchemeList&) { f.Duplicate(); }, true},
      {"rename", [](TfrmStockClasses& f, TStockClassSchemeList& l) {
         // Scheme 1 is the editable "Mine" made for each case below; the default at 0 is locked
         // and would refuse the change.
         f.SelectScheme(l.GetScheme(1));
         f.RenameDone("Renamed");
       }, true},
      {"select another", [](TfrmStockClasses& f, TStockClassSchemeList& l) {
         f.SelectScheme(l.GetScheme(1));
         f.SelectCurrent();
       }, true},
      {"import", [](TfrmStockClasses& f, TStockClassSchemeList&) { f.Import(); }, true},
      {"clear", [](TfrmStockClasses& f, TStockClassSchemeList& l) {
         f.SelectScheme(l.GetScheme(1));
         f.Clear();
       }, true},
      {"rule edit", [](TfrmStockClasses& f, TStockClassSchemeList& l) {
         f.SelectScheme(l.GetScheme(1));
         page_cells::Edit(*f.grdRules, 0, 1, 0, "lamb");
       }, true},
      {"export only", [](TfrmStockClasses& f, TStockClassSchemeList& l) {
         f.SelectScheme(l.GetScheme(1));
         f.Export();
       }, false},
      {"the current made current again", [](TfrmStockClasses& f, TStockClassSchemeList&) { f.SelectCurrent(); },
       false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Files saved by the case before would make SavedAny true for a case that saves nothing.
    fs::remove_all(TStockClassSchemeList::FolderPath());
    // A fresh list for each case, since most of the actions change it; the fixture's own list is
    // not used here.
    TStockClassSchemeList schemes;
    TStockClassScheme& mine = *schemes.Add();
    mine.SetName("Mine");
    mine.GetLine(0)->Add1("Lamb", 7);
    FFiles.AnswerOpen({scl.string()});
    FFiles.AnswerSave((fs::path(FEnv.Root()) / "Exported.scl").string());
    TfrmStockClasses form(schemes);
    // The action runs while the window is up, so what is checked afterwards is the result of the
    // close.
    FRunner.OnShow("TfrmStockClasses", [&] { c.act(form, schemes); });
    // Ending with Cancel does not drop the edits: the close saves whenever something has changed.
    FRunner.Answer("TfrmStockClasses", TModalResult::mrCancel);
    form.ShowModal();
    // The flag is read after the close and is still set, so saving does not reset it.
    EXPECT_EQ(form.GetChanges(), c.saves);
    EXPECT_EQ(SavedAny(), c.saves);
  }
}

TEST_F(StockClassesTest, AFailedSaveIsShownAndTheChangesStay) {
  // The schemes folder's name taken by a file: nothing can be written there.
  std::ofstream(TStockClassSchemeList::FolderPath()) << "not a folder";
  TfrmStockClasses form(FSchemes);
  FRunner.OnShow("TfrmStockClasses", [&] { form.NewScheme(); });
  FRunner.Answer("TfrmStockClasses", TModalResult::mrCancel);
  form.ShowModal();
  ASSERT_EQ(FErrors.Shown().size(), 1u);
  // rfind with position 0 tests for a prefix: the message must begin with these words, and what
  // follows is left open.
  EXPECT_EQ(FErrors.Shown()[0].rfind("Unable to write to ", 0), 0u) << FErrors.Shown()[0];
  // The failed save leaves the list in memory as it was edited, so the new scheme is still there.
  EXPECT_EQ(FSchemes.Count(), 2);
  EXPECT_EQ(FSchemes.GetScheme(1)->GetName(), "<New Scheme>");
}

TEST_F(StockClassesTest, TheFirstHelpPressShowsThePanelAndLaterOnesToggleIt) {
  std::vector<std::pair<std::string, bool>> asked;
  TfrmStockClasses form(FSchemes);
  form.SetOnHelp([&](const std::string& APage, bool AAlwaysShow) { asked.emplace_back(APage, AAlwaysShow); });
  for (int i = 0; i < 3; ++i) form.barCommands->GetItem(TfrmStockClasses::cmHelp).Press();
  // The flag is true for the first press alone, asking for the panel to be shown whatever its
  // state. The later presses send false and leave it to toggle.
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{
                       {"stockclass", true}, {"stockclass", false}, {"stockclass", false}}));
  // A new showing starts with a first press again.
  TfrmStockClasses again(FSchemes);
  asked.clear();
  // Whether help was pressed before belongs to the window, unlike the remembered line, so a second
  // window sends true again.
  again.SetOnHelp([&](const std::string& APage, bool AAlwaysShow) { asked.emplace_back(APage, AAlwaysShow); });
  again.Help();
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"stockclass", true}}));
}
