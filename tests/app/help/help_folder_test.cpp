// The help folder the build puts beside the program: a page for every registered view's help name, and F1 on a view
// showing its page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/frm_tovrel_sb_main.h"
#include "app/help/frame_help.h"
#include "app/shell/frame_class_registry.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/base/frame_class_lookup.h"
#include "frames/base/frame_display.h"
#include "frames/base/view_frame_class.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/panel_registry.h"
#include "frames/printing/print_windows.h"
#include "frames/properties/frame_farm_properties.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "frames/navigation/frame_tree_view.h"
#include "support/fake_cloud_help.h"
#include "support/fake_held_keys.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"

namespace fs = std::filesystem;

namespace {

const fs::path kHelpFolder = TOVREL_HELP_DIR;

// A file that cannot be opened gives an empty string and no error, so the checks on its text fail
// instead. Binary mode keeps the line ends as they are on disk.
std::string FileText(const fs::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A page is plain HTML with a title and the three questions a reader comes with.
void ExpectHelpPage(const fs::path& APath) {
  SCOPED_TRACE(APath.string());
  // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on to
  // its own checks for the page.
  ASSERT_TRUE(fs::is_regular_file(APath));
  const std::string text = FileText(APath);
  // rfind with position 0 can match at the very start only, so nothing may come before the
  // doctype.
  EXPECT_EQ(text.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(text.find("<title>"), std::string::npos);
  EXPECT_NE(text.find("</html>"), std::string::npos);
}

}  // namespace

TEST(HelpFolder, HoldsAnIndexAndAPageForEveryRegisteredViewsHelpName) {
  TFarmSetEnv env;
  TFakeScreen screen(1920, 1080);
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  TFakePrinter printer;
  SetPrinter(&printer);
  ExpectHelpPage(kHelpFolder / "index.htm");
  const std::string index = FileText(kHelpFolder / "index.htm");
  const TFrameClassRegistry& classes = GetFrameClasses();
  // Frames that host others (the planning view) find their classes as the window lets them.
  TFrameClassLookup previous =
      SetFrameClassLookup([&classes](const std::string& AName) { return classes.Find(AName); });
  for (const std::string& name : classes.Names()) {
    SCOPED_TRACE(name);
    // A fresh owner for each class takes its child widgets with it at the end of the turn, so one
    // frame does not live on beside the next.
    QWidget owner;
    auto* display = dynamic_cast<TFrameDisplay*>(classes.Find(name)->Create(&owner));
    ASSERT_NE(display, nullptr);
    const std::string page = display->GetHelpPage();
    if (page.empty()) continue;  // a page named only once it shows an object
    const fs::path file = kHelpFolder / (page + ".htm");
    ExpectHelpPage(file);
    const std::string text = FileText(file);
    for (const char* heading : {"What the page shows", "Where its figures come from", "What can be edited"})
      EXPECT_NE(text.find(heading), std::string::npos) << heading;
    // The index must link the page by this exact spelling, double quotes included. A newly
    // registered view with a help name therefore needs both a page and a link before this test
    // passes.
    EXPECT_NE(index.find("href=\"" + page + ".htm\""), std::string::npos) << "the index links " << page;
  }
  // The lookup, printer and palette are global, and the latter two point at locals of this test,
  // so they are put back before those locals go.
  SetFrameClassLookup(std::move(previous));
  SetPrinter(nullptr);
  SetGlobalPalette(nullptr);
}

TEST(HelpFolder, F1OnTheFarmsPropertiesShowsItsPage) {
  TFarmSetEnv env;
  TFakeScreen screen(1920, 1080);
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  TFakePrinter printer;
  SetPrinter(&printer);
  TPanelRegistry panels;
  SetPanelRegistry(&panels);
  TFormRegistry forms;
  SetFormRegistry(&forms);
  TFakeCloudHelp help;
  // The built folder has an index, so using it as the main set makes the panel read the very pages
  // that the other test checks.
  help.MainSet.Path = kHelpFolder.string();
  {
    // The window is given a pointer to the keys, so they are declared first and outlive it. The
    // inner block destroys the window while the farm, palette, printer and registries are still in
    // place.
    TFakeHeldKeys keys;
    TFarm& farm = navigator_farm::AddFarm(env.Set(), "Hill");
    TfrmTovrelSBMain window(GetFrameClasses());
    window.SetHeldKeys(&keys);
    window.resize(1000, 800);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The farm is selected before the Properties panel is asked for; the cast below confirms that
    // the frame shown is the one for a farm.
    window.Tree().Sel().SetSelObject(&farm);
    window.MenuPanelSelect("Properties");
    ASSERT_NE(dynamic_cast<TFrameFarmProperties*>(window.Frame()), nullptr);

    ASSERT_EQ(window.Action("itmHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    window.Frame()->setFocus();
    // The key goes to the widget that has the focus, as a real key press would, and to the window
    // itself when nothing has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_F1);
    EXPECT_EQ(window.HelpPanel().GetHelpPage(), "farmproperties");
    EXPECT_EQ(window.HelpPanel().Browser().source().toLocalFile().toStdString(),
              (kHelpFolder / "farmproperties.htm").string());
    EXPECT_NE(window.HelpPanel().Browser().toPlainText().toStdString().find("Farm Properties"), std::string::npos);
  }
  // The clean-up runs from the inside out: print windows first, then the farms, and last the
  // globals, whose objects are still alive at this point.
  FreePrintWindows();
  env.Set().CloseAll();
  SetFormRegistry(nullptr);
  SetPanelRegistry(nullptr);
  SetPrinter(nullptr);
  SetGlobalPalette(nullptr);
}
