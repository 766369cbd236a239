#pragma once

#include "frames/base/frame_container.h"

#include "demo_list_frame.h"
#include "demo_property_frame.h"
#include "demo_report_frame.h"

// A container as the report subsystems build theirs, for the tests and the frames demo: three children (the demo
// report, the feed list and the property page, the last captioned by its page name) under the help-page key "demo".
class TDemoContainerFrame : public TFrameContainer {
public:
  explicit TDemoContainerFrame(QWidget* AOwner = nullptr) : TFrameContainer(AOwner) {
    AddFrame(ReportClass(), "Feed Demand");
    AddFrame(TDemoListFrame::Class(), "Feed List");
    AddFrame(TDemoPropertyFrame::Class(), "");
    Title().SetPageName("Demo Container");
    Title().SetHelpPage("demo");
    Loaded();
  }

  static const TViewFrameClass& ReportClass() {
    static const TViewFrameClass kClass{"TDemoReportFrame",
                                        [](QWidget* AOwner) { return new TDemoReportFrame(AOwner); }};
    return kClass;
  }
};
