// The farm tree beside the view menu in a window, for a person to try: it opens the demo farm, or the farm file
// named on the command line, in the set of open farms and prints the page name of every row chosen. The tree's
// context menus, commands and drag and drop work on the farm; Save and Close are printed, never done. The chosen row's
// view is, for the selected object, the page of that name where one exists (the quality-assurance page or a mob's
// "Properties", for instance), else a demo page of the frame bases: "Properties" the card page, a feeds or
// supplements row the list of the farm's feeds (New, Duplicate and Delete change the farm), "Financial" a container of three children, and every
// other row the demo report frame (a plot and a table of the plan's mobs), so its Print button, preview, export, title
// editor and copies can be tried.
#include <QApplication>
#include <QHBoxLayout>

#include <exception>
#include <iostream>
#include <string>

#include "app/program_globals.h"
#include "common/app/start_folders.h"
#include "platform/canvas/system_colors.h"
#include "common/palette.h"
#include "controls/palette/tovrel_palette.h"
#include "base/demo_container_frame.h"
#include "base/demo_list_frame.h"
#include "base/demo_property_frame.h"
#include "base/demo_report_frame.h"
#include "controls/base/custom_panel.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/pages/frame_cap_value1.h"
#include "frames/pages/frame_dressing_out.h"
#include "frames/pages/frame_mob_properties.h"
#include "frames/pages/frame_qa.h"
#include "frames/pages/frame_quality.h"
#include "frames/pages/frame_wool_prices.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "navigator_demo.h"
#include "platform/clipboard/qt/qt_clipboard.h"
#include "platform/dialog/qt/qt_dialogs.h"
#include "platform/printer/qt/qt_printer.h"
#include "platform/prompt/qt/qt_message_prompt.h"
#include "platform/timer/qt/qt_timer_factory.h"
#include "platform/window/qt/qt_screen.h"
#include "platform/window/screen.h"

namespace {

// The page the main window will show for a view menu row and the selected object's kind, where one is built; else a
// demo page of the frame bases.
TFrameDisplay* MakeDemoPage(const std::string& APage, char ACode, QWidget* AHost) {
  if (APage == "QA") return new TFrameQA(AHost);
  if (APage == "Quality") return new TFrameQuality(AHost);
  if (APage == "Capital Value" && (ACode == 'E' || ACode == 'G')) return new TFrameCapValue1(AHost);
  if (APage == "Dressing Out") return new TFrameDressingOut(AHost);
  if (APage == "Wool & Velvet") return new TFrameWoolPrices(AHost);
  if (APage == "Events" && ACode == 'M') return new TFrameAllEventsDisplay(AHost);
  if (APage == "Properties" && ACode == 'M') return new TFrameMobProperties(AHost);
  if (APage == "Properties") return new TDemoPropertyFrame(AHost);
  if (APage.find("Feed") != std::string::npos || APage.find("Supplement") != std::string::npos)
    return new TDemoListFrame(AHost);
  if (APage == "Financial") return new TDemoContainerFrame(AHost);
  auto* report = new TDemoReportFrame(AHost);
  report->Title().SetPageName(APage);
  return report;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  TQtTimerFactory timers;
  TQtMessagePrompt prompt;
  TProgramGlobals globals(timers, prompt);
  CreateStartFolders(GetProductInfo());
  TQtScreen screen;
  SetScreen(&screen);
  TTovrelPalette palette;
  SetGlobalPalette(&palette);
  SetGrayTextColor(static_cast<int32_t>(ColorToRGB(clGrayText)));
  TQtClipboard clipboard;
  SetClipboard(&clipboard);
  TQtFileDialogs dialogs;
  SetFileDialogs(&dialogs);
  TQtPrinter printer;
  SetPrinter(&printer);
  printing::GetPrintInfo();
  int code = 0;
  {
    TFarmData& farms = GetFarmData();
    const std::string file = argc > 1 ? argv[1] : TOVREL_DEMO_FARM;
    TFarm& farm = farms.AddFarm();
    try {
      farm.LoadFromFile(file);
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      farms.CloseAll();
      SetPrinter(nullptr);
      SetFileDialogs(nullptr);
      SetClipboard(nullptr);
      SetGlobalPalette(nullptr);
      SetScreen(nullptr);
      return 1;
    }
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* demo = new TNavigatorDemo(farms);
    auto* host = new TCustomPanel();
    host->SetBevelOuter(bvNone);
    layout->addWidget(demo, 1);
    layout->addWidget(host, 2);
    TFrameDisplay* view = nullptr;
    demo->OnPage = [&](const std::string& APage) {
      std::cout << APage << std::endl;
      if (view) view->TidyUp();
      delete view;
      view = MakeDemoPage(APage, demo->Tree->Sel().Code(), host);
      view->SetSelUnit(demo->Tree->Sel().GetSelUnit());
      view->SetSelObject(demo->Tree->Sel().GetSelObject());
      view->show();
    };
    demo->OnShelfPage = [](const std::string& APage) { std::cout << APage << " (shelf)" << std::endl; };
    demo->Tree->OnSave = [] { std::cout << "Save" << std::endl; };
    demo->Tree->OnClose = [] { std::cout << "Close" << std::endl; };
    farms.SetOnChange([demo](TFarmData&) { demo->Changed(); });
    window.resize(1200, 650);
    window.setWindowTitle("Farm tree, view menu and view");
    demo->Tree->Load();
    demo->LoadMenu();
    window.show();
    code = QApplication::exec();
    farms.SetOnChange(nullptr);
    delete view;
    FreePrintWindows();
    farms.CloseAll();
  }
  SetPrinter(nullptr);
  SetFileDialogs(nullptr);
  SetClipboard(nullptr);
  SetGlobalPalette(nullptr);
  SetScreen(nullptr);
  return code;
}
