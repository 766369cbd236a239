// The farm tree beside the view menu in a window, for a person to try: it opens the demo farm, or the farm file
// named on the command line, in the set of open farms and prints the page name of every row chosen. The tree's
// context menus, commands and drag and drop work on the farm; Save and Close are printed, never done.
#include <QApplication>

#include <exception>
#include <iostream>
#include <string>

#include "app/program_globals.h"
#include "common/app/start_folders.h"
#include "common/draw/system_colors.h"
#include "common/palette.h"
#include "controls/palette/tovrel_palette.h"
#include "model/core/farm.h"
#include "navigator_demo.h"
#include "platform/prompt/qt/qt_message_prompt.h"
#include "platform/timer/qt/qt_timer_factory.h"
#include "platform/window/qt/qt_screen.h"
#include "platform/window/screen.h"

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
      SetGlobalPalette(nullptr);
      SetScreen(nullptr);
      return 1;
    }
    TNavigatorDemo demo(farms);
    demo.OnPage = [](const std::string& APage) { std::cout << APage << std::endl; };
    demo.OnShelfPage = [](const std::string& APage) { std::cout << APage << " (shelf)" << std::endl; };
    demo.Tree->OnSave = [] { std::cout << "Save" << std::endl; };
    demo.Tree->OnClose = [] { std::cout << "Close" << std::endl; };
    farms.SetOnChange([&demo](TFarmData&) { demo.Changed(); });
    demo.resize(560, 600);
    demo.setWindowTitle("Farm tree and view menu");
    demo.Tree->Load();
    demo.LoadMenu();
    demo.show();
    code = QApplication::exec();
    farms.SetOnChange(nullptr);
    farms.CloseAll();
  }
  SetGlobalPalette(nullptr);
  SetScreen(nullptr);
  return code;
}
