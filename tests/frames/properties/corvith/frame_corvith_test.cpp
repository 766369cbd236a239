// The monthly planning view on the sample plan of the planning grid (display July 2023 to June 2024, today 20
// September 2023): its refresh, group buttons, Show boxes, sub-frames, entries, menus, ellipsis windows, the bottom
// panel and its settings, in a host as the main window gives it. Sub-frame classes are found by name in a look-up the
// test installs: the frames of this library, and stand-ins for the demand report, the cover report and the cover
// measurements, whose classes live elsewhere.
#include "frames/properties/corvith/frame_corvith.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/month_code.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "controls/grid/grid_painting.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/quor_report_edit.h"
#include "controls/grid/quor_report_group.h"
#include "controls/grid/tab_edit.h"
#include "controls/small/input_box.h"
#include "controls/small/panel_frame.h"
#include "frames/base/frame_class_lookup.h"
#include "frames/covers/frame_cover_events.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "frames/events/list/frame_all_events_display.h"
#include "frames/hosting/form_registry.h"
#include "frames/hosting/view_form.h"
#include "frames/pages/frame_mob_properties.h"
#include "frames/planning/frm_rename_mob.h"
#include "frames/properties/corvith/corvith_scene.h"
#include "frames/properties/corvith/model/corvith_commands.h"
#include "frames/properties/corvith/model/corvith_view_rules.h"
#include "frames/properties/corvith/model/grid_group.h"
#include "frames/properties/corvith/model/grid_row.h"
#include "frames/properties/corvith/model/grid_sub_group.h"
#include "frames/properties/frame_crop_properties1.h"
#include "frames/properties/planning/frame_crop1.h"
#include "frames/properties/planning/frame_live_weights1.h"
#include "frames/properties/planning/frame_nitrogen2.h"
#include "frames/title/frame_title.h"
#include "model/core/farm_data.h"
#include "model/core/plan_list.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/mob_event_type.h"
#include "model/events/purchase.h"
#include "model/feed/aux_crop_list.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/feed.h"
#include "model/feed/supplement.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/mob_list.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_form_window.h"
#include "support/fake_screen.h"
#include "support/qt/pixel_count.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "support/qt/widget_grab.h"

namespace {

// A report of three groups in place of the demand report, which is built above the frames.
class TStandInDemand : public TFrameReport {
public:
  explicit TStandInDemand(QWidget* AOwner) : TFrameReport(AOwner) {
    QuorReport->SetGroupCount(3);
    QuorReport->GetGroups(0).SetCaption("Plot");
    QuorReport->GetGroups(1).SetCaption("Table");
    QuorReport->GetGroups(2).SetCaption("% of Lwt");
  }
  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TFrameDemand", [](QWidget* AOwner) { return new TStandInDemand(AOwner); },
                                        &TFrameReport::FrameReportClass()};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }
};

// A report of two groups in place of the pasture cover report.
class TStandInCoverReport : public TFrameReport {
public:
  explicit TStandInCoverReport(QWidget* AOwner) : TFrameReport(AOwner) { QuorReport->SetGroupCount(2); }
  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TFrameCoverReport",
                                        [](QWidget* AOwner) { return new TStandInCoverReport(AOwner); },
                                        &TFrameReport::FrameReportClass()};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }
};

// An editable frame in place of the cover measurements; it counts its refreshes.
class TStandInCoverEvents : public TFrameDisplay {
public:
  explicit TStandInCoverEvents(QWidget* AOwner) : TFrameDisplay(AOwner) { FEditable = true; }
  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TFrameCoverEvents",
                                        [](QWidget* AOwner) { return new TStandInCoverEvents(AOwner); },
                                        &TFrameDisplay::FrameDisplayClass()};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }
  void Refresh() override {
    TFrameDisplay::Refresh();
    ++Refreshes;
  }
  int Refreshes = 0;
};

class FrameCorvithTest : public CorvithScene {
protected:
  void SetUp() override {
    CorvithScene::SetUp();
    for (const TViewFrameClass* frameClass :
         {&TFrameNitrogen2::FrameNitrogen2Class(), &TFrameLiveWeights1::FrameLiveWeights1Class(),
          &TFrameCrop1::FrameCrop1Class(), &TFrameAllEventsDisplay::FrameAllEventsDisplayClass(),
          &TStandInDemand::Class(), &TStandInCoverReport::Class(), &TStandInCoverEvents::Class()})
      Classes[frameClass->Name] = frameClass;
    Previous = SetFrameClassLookup([this](const std::string& AName) -> const TViewFrameClass* {
      const auto found = Classes.find(AName);
      return found == Classes.end() ? nullptr : found->second;
    });
    Host.resize(1000, 700);
    Host.SetBevelOuter(bvNone);
    Plot = new TCustomPanel(&Host);
    Plot->SetAlign(alClient);
    Plot->SetBevelOuter(bvNone);
    Frame = new TFrameCorvith(Plot);
    Frame->show();
  }
  void TearDown() override {
    delete Frame;
    Frame = nullptr;
    SetFrameClassLookup(std::move(Previous));
  }

  // The farm selected and the view laid out in its host.
  void Show() {
    // The view's edits come later than the farm was made, so that an undo back to them keeps the farm.
    FClock.AdvanceSeconds(60);
    Frame->SetSelObject(&FFarm);
    Host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Host));
    QApplication::processEvents();
  }
  int RowOf(TRowType AType, const std::string& AMob = "") {
    TGridData& data = Frame->GetGridData();
    for (int r = 0; r < data.RowCount(); ++r) {
      TGridRow* row = data.GetRow(r);
      if (row->RowType == AType && (AMob.empty() || (row->Mob() && row->Mob()->GetName() == AMob))) return r;
    }
    ADD_FAILURE() << "no row of type " << static_cast<int>(AType) << " " << AMob;
    return 0;
  }
  // Enters a cell as a click without the editor does.
  void Enter(int ACol, int ARow) { Frame->QuorReport->SelectCell(0, btData, ACol, ARow, false, true); }
  std::string SubFrameClass() const {
    return Frame->GetSubFrame() ? Frame->GetSubFrame()->GetFrameClass().Name : std::string();
  }
  TUndoLog& Log() { return FEnv.UndoLog(); }
  std::string LastUndo() {
    const TUndoLogItem& item = *Log().GetItem(Log().GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }
  QAction* Item(QMenu& AMenu, const std::string& AText) {
    for (QAction* action : AMenu.actions())
      if (action->text().toStdString() == AText) return action;
    ADD_FAILURE() << "no item " << AText;
    return nullptr;
  }
  std::vector<std::string> Texts(QMenu& AMenu) {
    std::vector<std::string> texts;
    for (QAction* action : AMenu.actions()) texts.push_back(action->text().toStdString());
    return texts;
  }
  TPastoralBlock& Flats() { return *Plan().GetPastoralBlocks().GetBlock(0); }
  TCrop& Barley() { return *Flats().GetCrops().GetCrop(0); }

  std::map<std::string, const TViewFrameClass*> Classes;
  TFrameClassLookup Previous;
  TFakeScreen Screen{1920, 1080};
  TFakeDialogRunner Dialogs;
  TCustomPanel Host;
  TCustomPanel* Plot = nullptr;
  TFrameCorvith* Frame = nullptr;
};

// The refresh of a farm: the plan, AutoRun, the boxes set without rebuilding anything, one column per display month
// and three caption columns, one data row per grid row; the scroll position survives.
TEST_F(FrameCorvithTest, RefreshReadsTheFarmIntoTheTable) {
  EXPECT_EQ(Frame->Title().GetPageName(), "Corvith");
  EXPECT_EQ(Frame->Title().GetHelpPage(), "corvith");
  EXPECT_EQ(Frame->Title().UID, 270);
  EXPECT_EQ(Frame->GetDefaultWidth(), 640);
  EXPECT_EQ(Frame->GetDefaultHeight(), 480);
  EXPECT_TRUE(Frame->GetEditable());
  Flags().ShowIntake = true;
  Flags().ShowLwg = false;
  Show();
  EXPECT_TRUE(FFarm.GetAutoRun());
  EXPECT_EQ(Frame->GetPlan(), &Plan());
  EXPECT_TRUE(Frame->GetLoaded());
  for (size_t i = 0; i < Frame->cbxShow.size(); ++i) {
    SCOPED_TRACE(TFrameCorvith::ShowCaptions()[i]);
    EXPECT_EQ(Frame->cbxShow[i]->isChecked(), Flags().*TFrameCorvith::ShowFlags()[i]);
    EXPECT_EQ(Frame->cbxShow[i]->text().toStdString(), TFrameCorvith::ShowCaptions()[i]);
  }
  EXPECT_TRUE(Flags().ShowIntake) << "setting the boxes wrote nothing back";
  TQuorReportGroup& group = Frame->QuorReport->GetGroups(0);
  EXPECT_EQ(group.Caption(), "Table");
  EXPECT_EQ(group.Data().ColCount(), 12 + 3);
  EXPECT_EQ(group.ColHeader().ColCount(), 12 + 3);
  EXPECT_EQ(group.Data().RowCount(), Frame->GetGridData().RowCount());
  EXPECT_EQ(Frame->GetMaxRow(), Frame->GetGridData().RowCount() - 1);
  EXPECT_EQ(Frame->GetMaxCol(), 14);
  EXPECT_EQ(Frame->QuorReport->MaxColWidth(), 80);

  // A short table scrolls; a refresh keeps where it was.
  Host.resize(1000, 420);
  QApplication::processEvents();
  Frame->QuorReport->SetScrollRow(3);
  Frame->Refresh();
  EXPECT_EQ(Frame->QuorReport->ScrollRow(), 3);

  // A farm without a plan gets one.
  TFarm& other = FEnv.Set().AddFarm();
  ASSERT_EQ(other.FindPlan(), nullptr);
  Frame->SetSelObject(&other);
  EXPECT_NE(other.FindPlan(), nullptr);
  EXPECT_EQ(Frame->GetPlan(), other.FindPlan());
}

// The group buttons fit the tool bar beside the fixed buttons (80 + 25 + 25 + 50) and read in group order; a click
// flips the group's flag, and the selected row's sub-frame shows again.
TEST_F(FrameCorvithTest, GroupButtonsFitTheToolBarAndSwitchTheirGroups) {
  Show();
  ASSERT_EQ(Frame->GetGridData().GroupCount(), 5);
  const std::vector<TPanelButton*>& buttons = Frame->GetGroupButtons();
  ASSERT_EQ(buttons.size(), 5u);
  const struct {
    int ToolBar, Button, Groups, Panel;
  } kCases[] = {{600, 84, 424, 606}, {1000, 100, 504, 686}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.ToolBar);
    Host.resize(c.ToolBar, 700);
    QApplication::processEvents();
    ASSERT_EQ(Frame->pnlToolBar1->width(), c.ToolBar);
    Frame->ArrangeButtons();
    QApplication::processEvents();
    for (TPanelButton* button : buttons) EXPECT_EQ(button->width(), c.Button);
    EXPECT_EQ(Frame->pnlGroups->width(), c.Groups);
    EXPECT_EQ(Frame->pnlButtons11->width(), c.Panel);
  }
  for (size_t g = 1; g < buttons.size(); ++g) EXPECT_LT(buttons[g - 1]->x(), buttons[g]->x());
  EXPECT_EQ(buttons[0]->GetCaption(), "Land");
  EXPECT_EQ(buttons[1]->GetCaption(), "Flock");
  EXPECT_EQ(buttons[2]->GetCaption(), "Cattle");
  EXPECT_TRUE(buttons[0]->GetDown());

  // Row 2 is potential growth, which has no sub-frame here; without the land it is a mob's row.
  const int selected = 2;
  Enter(4, selected);
  ASSERT_EQ(SubFrameClass(), "");
  const int rows = Frame->GetGridData().RowCount();
  buttons[0]->Click();
  EXPECT_FALSE(Flags().GetShowLand());
  EXPECT_FALSE(buttons[0]->GetDown());
  EXPECT_LT(Frame->GetGridData().RowCount(), rows);
  // The same row number now holds another row; its sub-frame shows.
  const TGridRow* now = Frame->GetGridData().GetRow(selected);
  ASSERT_NE(now, nullptr);
  ASSERT_GE(now->RowType, rtMobOpen);
  EXPECT_EQ(SubFrameClass(), SubFrameFor(now->RowType).ClassName);
  EXPECT_EQ(Frame->GetSubFrame()->GetSelObject(), now->Mob());
  // An enterprise's button switches the enterprise's own flag.
  TEnterprise& cattle = *Plan().GetEnterprises().GetEnterprise(2);
  ASSERT_EQ(cattle.GetName(), "Cattle");
  buttons[2]->Click();
  EXPECT_FALSE(cattle.GetCorvithShow());
  EXPECT_EQ(Frame->GetGridData().RowCount(), 0 + Frame->QuorReport->GetGroups(0).Data().RowCount());
}

// A view as narrow as a small window leaves it, at 100 % and at 200 % (a 1280 × 800 screen holds a 640 × 400
// window): beside Print, the toggles and New the group buttons would be too narrow for their captions, so they stand
// on a second tool-bar row at the right, each wide enough to write its caption whole; on a wide view they come back
// beside the fixed buttons. They were squeezed there to a few dots or a cut caption. Where one row of their own is too
// narrow too, they wrap onto more rows.
TEST_F(FrameCorvithTest, OnANarrowViewTheGroupButtonsTakeASecondRowAndShowTheirCaptions) {
  Show();
  const std::vector<TPanelButton*>& buttons = Frame->GetGroupButtons();
  ASSERT_EQ(buttons.size(), 5u);
  const struct {
    const char* Name;
    int Width;
    double Ratio;
    bool SecondRow;
  } kCases[] = {{"frame_corvith_narrow_100", 420, 1.0, true},
                {"frame_corvith_narrow_200", 330, 2.0, true},
                // The release window's planning view at 200 %: too narrow for five captions on one row.
                {"frame_corvith_narrow_242_200", 242, 2.0, true},
                {"frame_corvith_wide", 1000, 1.0, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    GrabWidget(Host, c.Width, 500, std::string(c.Name) + "_first", c.Ratio);
    const QImage image = GrabWidget(Host, c.Width, 500, c.Name, c.Ratio);
    EXPECT_EQ(Frame->pnlGroupRow->isVisible(), c.SecondRow);
    EXPECT_EQ(Frame->pnlGroups->parentWidget() == Frame->pnlGroupRow, c.SecondRow);
    const QRect fixed(Frame->btnNew->mapTo(&Host, QPoint(0, 0)), Frame->btnNew->size());
    for (TPanelButton* button : buttons) {
      SCOPED_TRACE(button->GetCaption());
      const QRect rect(button->mapTo(&Host, QPoint(0, 0)), button->size());
      EXPECT_FALSE(rect.intersects(fixed)) << "over New";
      EXPECT_LE(rect.right(), c.Width - 1) << "past the view's right edge";
      for (TPanelButton* other : buttons)
        if (other != button)
          EXPECT_FALSE(rect.intersects(QRect(other->mapTo(&Host, QPoint(0, 0)), other->size())))
              << "over " << other->GetCaption();
      // The caption's ink, in device pixels, across the button's middle rows.
      int first = -1;
      int last = -1;
      for (int x = static_cast<int>((rect.left() + 2) * c.Ratio); x < static_cast<int>((rect.right() - 2) * c.Ratio);
           ++x)
        for (int y = static_cast<int>((rect.top() + 6) * c.Ratio); y < static_cast<int>((rect.bottom() - 6) * c.Ratio);
             ++y)
          if (qGray(image.pixel(x, y)) < 110) {
            if (first < 0) first = x;
            last = x;
          }
      ASSERT_GE(first, 0) << "no caption";
      const QFontMetrics metrics(MakeQFont(TFont{.Name = "Tahoma", .Size = TFrameDisplay::ScreenTextSize()}, 96));
      const int written =
          static_cast<int>(metrics.horizontalAdvance(QString::fromStdString(button->GetCaption())) * c.Ratio);
      EXPECT_GE(last - first + 1, written * 8 / 10) << "the caption is hidden or cut";
    }
  }
}

// A view as low as a 640 × 400 window leaves it at 200 % (and the same at 100 %), its bottom panel at the height the
// settings keep: the table keeps its headers and three rows in view above the panel's splitter, also after a drag
// of the splitter to the top. The panel took all of the table's room.
TEST_F(FrameCorvithTest, OnALowViewTheBottomPanelLeavesTheTableItsRows) {
  Show();
  for (const double ratio : {1.0, 2.0}) {
    const std::string name = ratio > 1 ? "frame_corvith_low_200" : "frame_corvith_low_100";
    SCOPED_TRACE(name);
    Frame->pnlBottom->resize(Frame->pnlBottom->width(), 200);
    Frame->Splitter3Moved();  // the height the settings keep
    const auto rowsInView = [&] {
      const TPaintPanel& grid = Frame->QuorReport->PaintPanel();
      const int dataTop = Frame->QuorReport->Height1() + Frame->QuorReport->Height2();
      const int bottom = std::min(grid.height(), Frame->Splitter3->mapTo(&Host, QPoint(0, 0)).y() -
                                                     grid.mapTo(&Host, QPoint(0, 0)).y());
      int rows = 0;
      for (int row = 0; row < Frame->GetGridData().RowCount(); ++row) {
        const TRect cell = Frame->QuorReport->GetGroups(0).Data().GetCellRect(3, row, false);
        if (cell.Bottom > dataTop && cell.Bottom <= bottom) ++rows;
      }
      return rows;
    };
    GrabWidget(Host, 330, 240, name + "_first", ratio);
    const QImage image = GrabWidget(Host, 330, 240, name, ratio);
    EXPECT_GE(rowsInView(), 3);
    // The first row's Grazing Area in July is drawn in the grab, above the panel: not the panel's grey.
    const TRect first = Frame->QuorReport->GetGroups(0).Data().GetCellRect(3, 0, false);
    const QPoint at = Frame->QuorReport->PaintPanel().mapTo(&Host, QPoint(first.Left, first.Top));
    const QRect cell(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio),
                     static_cast<int>(first.Width() * ratio), static_cast<int>(first.Height() * ratio));
    EXPECT_GT(PixelsOffBackground(image, cell), 10) << "the first row's value is drawn";
    EXPECT_GE(Frame->pnlBottom->height(), 20);

    Frame->pnlBottom->resize(Frame->pnlBottom->width(), 240);
    Frame->Splitter3Moved();
    GrabWidget(Host, 330, 240, name + "_dragged", ratio);
    EXPECT_GE(rowsInView(), 3) << "after a drag of the splitter to the top";
  }
  // A higher view gives the panel back the height it was given.
  GrabWidget(Host, 330, 700, "frame_corvith_low_then_high");
  EXPECT_EQ(Frame->pnlBottom->height(), 240);
}

// "Weight" off: the weight rows go, the rows are rebuilt and the first month of row 0 is selected.
TEST_F(FrameCorvithTest, AShowBoxSwitchesItsRowsAndSelectsTheFirstMonth) {
  Show();
  const int rows = Frame->GetGridData().RowCount();
  Enter(5, RowOf(rtMobLwt, "Steers"));
  Frame->cbxShow[14]->setChecked(false);
  EXPECT_FALSE(Flags().ShowLwt);
  EXPECT_EQ(Frame->GetGridData().RowCount(), rows - 2) << "one weight row per mob";
  EXPECT_EQ(Frame->QuorReport->GetGroups(0).Data().RowCount(), rows - 2);
  EXPECT_EQ(Frame->QuorReport->SelRow(), 0);
  EXPECT_EQ(Frame->QuorReport->SelCol(), 3);
  EXPECT_EQ(Frame->GetMaxRow(), rows - 3);
}

// The sub-frame by row type: its class, its object and, for nitrogen, the selected column's month; an offspring row
// keeps what is shown; the events of a mob come again for another month; the demand report shows in miniature
// without its tabs and leaves its table out of printing.
TEST_F(FrameCorvithTest, EachRowTypeShowsItsSubFrame) {
  Flags().ShowOffspring = true;
  Flags().ShowIntake = true;
  Show();
  const struct {
    const char* Name;
    TRowType Type;
    const char* Mob;
    int Col;
    const char* Class;
    TUndoObject* Object;
  } kCases[] = {
      {"growth", rtGrowth, "", 4, "", &Plan()},  // no class registered: the panel stays empty
      {"crop", rtCrop, "", 4, "TFrameCrop1", &Barley()},
      {"nitrogen rate", rtNRate, "", 5, "TFrameNitrogen2", &Plan()},
      {"weight", rtMobLwt, "Steers", 4, "TFrameLiveWeights1", &Mob("Steers")},
      {"intake", rtMobIntake, "Steers", 4, "TFrameDemand", &Mob("Steers")},
      {"number", rtMobNum, "Steers", 6, "TFrameAllEventsDisplay", &Mob("Steers")},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Enter(c.Col, RowOf(c.Type, c.Mob));
    EXPECT_EQ(SubFrameClass(), c.Class);
    if (!Frame->GetSubFrame()) continue;
    EXPECT_EQ(Frame->GetSubFrame()->GetSelObject(), c.Object);
    EXPECT_TRUE(Frame->GetSubFrame()->GetMiniature());
    EXPECT_FALSE(Frame->GetSubFrame()->GetShowPopout());
    EXPECT_FALSE(Frame->GetSubFrame()->FSuppressDblPrinting);
    EXPECT_EQ(Frame->GetSubFrame()->parentWidget(), Frame->pnlContent);
  }

  // Nitrogen takes the column's display month: column 5 is September 2023; a caption column none.
  Enter(5, RowOf(rtNArea));
  EXPECT_EQ(Frame->GetSubFrame()->GetMonthCode(), 202309);
  Enter(2, RowOf(rtNResp));
  EXPECT_EQ(Frame->GetSubFrame()->GetMonthCode(), 0);

  // The demand report: tabs hidden, the table not printed.
  Enter(4, RowOf(rtMobIntake, "Steers"));
  auto* demand = dynamic_cast<TFrameReport*>(Frame->GetSubFrame());
  ASSERT_NE(demand, nullptr);
  EXPECT_TRUE(demand->FHideTabs);
  EXPECT_FALSE(demand->QuorReport->GetGroups(1).IncludeWhenPrinting());
  EXPECT_TRUE(demand->QuorReport->GetGroups(0).IncludeWhenPrinting());

  // An offspring row keeps the demand report.
  TFrameDisplay* kept = Frame->GetSubFrame();
  Enter(4, RowOf(rtMobOffspring, "Steers"));
  EXPECT_EQ(Frame->GetSubFrame(), kept);

  // The events of a mob: the grid's own list, filtered to the month; another month makes a new one.
  Enter(6, RowOf(rtMobNum, "Steers"));
  auto* events = dynamic_cast<TFrameAllEventsDisplay*>(Frame->GetSubFrame());
  ASSERT_NE(events, nullptr);
  EXPECT_TRUE(events->GetCorvith());
  EXPECT_EQ(events->GetMonthCode(), 202310);
  EXPECT_EQ(Frame->GetLastCode(), 202310);
  Enter(6, RowOf(rtMobNum, "Hill Country Ewes"));
  EXPECT_EQ(Frame->GetSubFrame()->GetSelObject(), &Mob("Hill Country Ewes"));
  Enter(7, RowOf(rtMobNum, "Hill Country Ewes"));
  ASSERT_EQ(SubFrameClass(), "TFrameAllEventsDisplay");
  EXPECT_EQ(Frame->GetSubFrame()->GetMonthCode(), 202311);
}

// An editable sub-frame adds one undo entry named after its page, with the object's name, each time it shows.
TEST_F(FrameCorvithTest, AnEditableSubFrameAddsOneUndoEntry) {
  Show();
  const int entries = Log().GetCount();
  Enter(4, RowOf(rtCrop));
  ASSERT_EQ(SubFrameClass(), "TFrameCrop1");
  ASSERT_TRUE(Frame->GetSubFrame()->GetEditable());
  EXPECT_EQ(Log().GetCount(), entries + 1);
  EXPECT_EQ(LastUndo(), "Edit|" + Frame->GetSubFrame()->Title().GetPageName() + "|" + Barley().GetName());
  // The read-only demand report adds none.
  Enter(4, RowOf(rtMobLwt, "Steers"));
  const int after = Log().GetCount();
  Flags().ShowIntake = true;
  Frame->Refresh();
  Enter(4, RowOf(rtMobIntake, "Steers"));
  EXPECT_FALSE(Frame->GetSubFrame()->GetEditable());
  EXPECT_EQ(Log().GetCount(), after);
}

// An entry in a month of the live-weight row: one undo entry named after the row, the weight written through the
// row, and Undo back to the entry gives the old weight. Column 2 of a crop row is its area.
TEST_F(FrameCorvithTest, AnEntryWritesThroughTheRowAndUndoes) {
  Show();
  const int row = RowOf(rtMobLwt, "Steers");
  TGridRow& lwt = *Frame->GetGridData().GetRow(row);
  const float before = lwt.GetMonthData(202402);
  const int entries = Log().GetCount();
  TQuorReport& grid = *Frame->QuorReport;
  // February is column 10: its cell takes the entry through the grid's own editor.
  grid.SelectCell(0, btData, 10, row);
  grid.SelectCell(0, btData, 10, row);
  TQuorReportEdit& editor = grid.Editor();
  ASSERT_TRUE(editor.Active());
  editor.EditBox().selectAll();
  QTest::keyClicks(&editor.EditBox(), "444");
  grid.FinishEditing();
  EXPECT_EQ(Log().GetCount(), entries + 1);
  EXPECT_EQ(LastUndo(), "Edit|Live Wt.(kg)|");
  TGridRow& again = *Frame->GetGridData().GetRow(RowOf(rtMobLwt, "Steers"));
  // The model runs the mob to the end weight as closely as its intake lets it.
  EXPECT_NEAR(again.GetMonthData(202402), 444, 10);
  EXPECT_GT(again.GetMonthData(202402), before + 20);
  ASSERT_GT(Log().GetRatifiedCount(), 0);
  const double backTo = Log().GetLastRatifiedDate();
  FEnv.Set().Undo(backTo);
  Log().Undo(backTo);
  Frame->Refresh();
  EXPECT_NEAR(Frame->GetGridData().GetRow(RowOf(rtMobLwt, "Steers"))->GetMonthData(202402), before, 0.5);

  // Column 2 of the crop row: the crop's area.
  Frame->AfterEdit(2, RowOf(rtCrop), 15);
  EXPECT_FLOAT_EQ(Barley().GetArea(), 15);
  EXPECT_EQ(LastUndo(), "Edit|" + Frame->GetGridData().GetRow(RowOf(rtCrop))->Caption + "|");
}

// A display range of 30 months: the months past the 24th take no entry and write nothing.
TEST_F(FrameCorvithTest, MonthsPastTheTwentyFourthAreReadOnly) {
  FFarm.GetCalendar().GetRun().SetCount(36);
  FFarm.GetCalendar().GetDisplay().SetCount(30);
  Show();
  ASSERT_EQ(Frame->QuorReport->GetGroups(0).Data().ColCount(), 33);
  const int row = RowOf(rtMobLwt, "Steers");
  const int entries = Log().GetCount();
  const float before = Frame->GetGridData().GetRow(row)->GetMonthData(202507);
  Frame->AfterEdit(27, row, 999);
  Frame->Ellipsis(27, row);
  EXPECT_EQ(Log().GetCount(), entries);
  EXPECT_EQ(Frame->GetGridData().GetRow(row)->GetMonthData(202507), before);
  Frame->AfterEdit(26, row, 500);
  EXPECT_EQ(Log().GetCount(), entries + 1);
}

// The New menu: mobs by enterprise and stock class, crops by block and feed, supplements of feeds without one.
TEST_F(FrameCorvithTest, TheNewMenuAddsMobsCropsAndSupplements) {
  Show();
  Frame->PopupMenuNewPopup();
  EXPECT_EQ(Texts(*Frame->PopupMenuNew), (std::vector<std::string>{"Crop", "Mob", "Supplement"}));

  // A second "Ewes" of the flock is "Ewes 2": no animals at the opening, the class's weight, mixed-age.
  QMenu& enterprises = *Frame->itmNewMob->menu();
  EXPECT_EQ(Texts(enterprises), (std::vector<std::string>{"Flock", "Hinds", "Cattle"}));
  QMenu& sheep = *Item(enterprises, "Flock")->menu();
  const std::vector<std::string> classes = Texts(sheep);
  EXPECT_NE(std::find(classes.begin(), classes.end(), "Ewe Hoggets"), classes.end());
  EXPECT_EQ(std::find(classes.begin(), classes.end(), "Steers"), classes.end());
  Item(sheep, "Ewes")->trigger();
  Frame->PopupMenuNewPopup();
  Item(*Item(*Frame->itmNewMob->menu(), "Flock")->menu(), "Ewes")->trigger();
  TMobList& flock = Plan().GetEnterprises().GetEnterprise(0)->GetMobs();
  ASSERT_EQ(flock.GetCount(), 3);
  TMob& second = *flock.GetMob(2);
  EXPECT_EQ(flock.GetMob(1)->GetName(), "Ewes");
  EXPECT_EQ(second.GetName(), "Ewes 2");
  EXPECT_EQ(second.GetEvents().GetInitialEvent().GetAdult().GetNumber(), 0);
  EXPECT_FLOAT_EQ(second.GetEvents().GetInitialEvent().GetAdult().GetStoredLiveWt(), 62);
  EXPECT_TRUE(second.GetMixedAge());
  EXPECT_EQ(LastUndo(), "Add|Mob|Flock");
  // The table shows the new mob's rows.
  RowOf(rtMobLwt, "Ewes 2");

  // Two pastoral blocks: a sub-menu each, of the feeds that are not bought.
  Frame->PopupMenuNewPopup();
  QMenu& blocks = *Frame->itmNewCrop->menu();
  EXPECT_EQ(Texts(blocks), (std::vector<std::string>{"Flats", "Hill"}));
  QMenu& hill = *Item(blocks, "Hill")->menu();
  for (TFeed* feed : corvith::CropFeeds(FFarm)) EXPECT_NE(feed->GetFeedClass(), fcBought);
  EXPECT_EQ(hill.actions().size(), static_cast<qsizetype>(corvith::CropFeeds(FFarm).size()));
  Item(hill, "Barley Grain")->trigger();
  TPastoralBlock& hillBlock = *Plan().GetPastoralBlocks().GetBlock(1);
  ASSERT_EQ(hillBlock.GetCrops().GetCount(), 1);
  EXPECT_EQ(hillBlock.GetCrops().GetCrop(0)->GetFeed()->GetName(), "Barley Grain");

  // Supplements: feeds that are neither cash crops nor already supplied; the new one is marked.
  Frame->PopupMenuNewPopup();
  QMenu& feeds = *Frame->itmNewSupplement->menu();
  const std::vector<std::string> offered = Texts(feeds);
  EXPECT_EQ(std::find(offered.begin(), offered.end(), "Baleage"), offered.end());
  EXPECT_EQ(std::find(offered.begin(), offered.end(), "Barley Grain"), offered.end());
  ASSERT_FALSE(offered.empty());
  TFeed* feed = nullptr;
  for (TFeed* candidate : corvith::SupplementFeeds(FFarm, Plan()))
    if (candidate->GetCaption() == offered.front()) feed = candidate;
  ASSERT_NE(feed, nullptr);
  Item(feeds, offered.front())->trigger();
  TSupplement* added = Plan().GetSupps().FindByFeed(feed);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(added->GetMarked());

  // No enterprise, no mobs to add.
  Plan().GetEnterprises().DeleteItem(2);
  Plan().GetEnterprises().DeleteItem(1);
  Plan().GetEnterprises().DeleteItem(0);
  Frame->Refresh();
  Frame->PopupMenuNewPopup();
  EXPECT_FALSE(Frame->itmNewMob->isEnabled());
}

// The object menu of a caption cell: a mob's three commands, a duplicate named after it, a rename through the
// mob-names dialog; a supplement offers only Delete, and not while it has production; a locked view offers nothing.
TEST_F(FrameCorvithTest, TheObjectMenuActsOnTheCaptionsObject) {
  Show();
  Enter(1, RowOf(rtMobLwt, "Steers"));
  ASSERT_EQ(Frame->GetSelMobOrCrop(), &Mob("Steers"));
  EXPECT_EQ(Frame->QuorReport->contextMenuPolicy(), Qt::CustomContextMenu);
  EXPECT_EQ(Frame->itmDuplicate->text().toStdString(), "Duplicate Steers");
  EXPECT_EQ(Frame->itmDelete->text().toStdString(), "Delete Steers");
  EXPECT_EQ(Frame->itmRename->text().toStdString(), "Rename Steers");
  EXPECT_TRUE(Frame->itmDuplicate->isVisible());

  Frame->itmDuplicate->trigger();
  EXPECT_EQ(LastUndo(), "Duplicate|Steers|");
  TMobList& cattle = Plan().GetEnterprises().GetEnterprise(2)->GetMobs();
  ASSERT_EQ(cattle.GetCount(), 2);
  EXPECT_EQ(cattle.GetMob(1)->GetName(), "Steers 2");
  EXPECT_EQ(cattle.GetMob(1)->GetEvents().GetInitialEvent().GetAdult().GetNumber(), 100);

  // A crop's copy takes the crop list's next free name, the crop's own counting as the first.
  Enter(1, RowOf(rtCrop));
  Frame->itmDuplicate->trigger();
  ASSERT_EQ(Flats().GetCrops().GetCount(), 2);
  EXPECT_EQ(Flats().GetCrops().GetCrop(1)->GetName(), Barley().GetName() + " 2");
  EXPECT_FLOAT_EQ(Flats().GetCrops().GetCrop(1)->GetArea(), Barley().GetArea());

  // Rename: the planning view's mob-names dialog, where a new name is typed for the first month.
  Enter(1, RowOf(rtMobLwt, "Steers 2"));
  Dialogs.OnShow("planning::TfrmRenameMob", [this] {
    auto* dialog = Frame->findChild<planning::TfrmRenameMob*>();
    ASSERT_NE(dialog, nullptr);
    dialog->NameEdited(0, "Bulls");
  });
  Dialogs.Answer("planning::TfrmRenameMob", TModalResult::mrOK);
  Frame->itmRename->trigger();
  EXPECT_EQ(Dialogs.Shown().back(), "planning::TfrmRenameMob");
  EXPECT_EQ(cattle.GetMob(1)->GetName(), "Bulls");
  EXPECT_EQ(LastUndo(), "Rename|Steers 2|");

  // A supplement: Delete only, and not while it has production.
  Frame->PopupMenuNewPopup();
  const int row = RowOf(rtFeed);
  Enter(1, row);
  auto* supplement = dynamic_cast<TSupplement*>(Frame->GetSelMobOrCrop());
  ASSERT_NE(supplement, nullptr);
  EXPECT_FALSE(Frame->itmDuplicate->isVisible());
  EXPECT_FALSE(Frame->itmRename->isVisible());
  EXPECT_EQ(Frame->itmDelete->isEnabled(), corvith::CanDeleteSupplement(*supplement));
  for (int r = 0; r < Frame->GetGridData().RowCount(); ++r) {
    TGridRow* feedRow = Frame->GetGridData().GetRow(r);
    if (feedRow->RowType != rtFeed || feedRow->Supp()->GetFeed()->GetName() != "Barley Grain") continue;
    Enter(1, r);
    EXPECT_FALSE(Frame->itmDelete->isEnabled()) << "the crop produces barley";
    const int entries = Log().GetCount();
    Frame->DeleteObject();
    EXPECT_EQ(Log().GetCount(), entries);
    EXPECT_NE(Plan().GetSupps().FindByFeed(feedRow->Supp()->GetFeed()), nullptr);
  }

  // Locked: the sub-frame shows, the menu does not.
  Frame->SetLocked(true);
  Enter(1, RowOf(rtMobLwt, "Steers"));
  EXPECT_EQ(Frame->GetSelMobOrCrop(), nullptr);
  EXPECT_EQ(Frame->QuorReport->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_EQ(SubFrameClass(), "TFrameLiveWeights1");
}

// Renaming a crop asks "Rename Crop" with its name as the default; an empty or cancelled answer changes nothing.
// Deleting it closes the floating windows that show it.
TEST_F(FrameCorvithTest, ACropIsRenamedByTheInputBoxAndDeletedWithItsWindows) {
  Show();
  const std::string name = Barley().GetName();
  const struct {
    const char* Case;
    const char* Typed;
    TModalResult Answer;
    std::string Want;
  } kCases[] = {{"empty", "", TModalResult::mrOK, name},
                {"cancelled", "Oats", TModalResult::mrCancel, name},
                {"renamed", "Spring Barley", TModalResult::mrOK, "Spring Barley"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Case);
    Enter(1, RowOf(rtCrop));
    ASSERT_EQ(Frame->GetSelMobOrCrop(), &Barley());
    std::string caption, prompt, shown;
    Dialogs.OnShow("TInputBox", [&] {
      auto* box = Frame->findChild<TInputBox*>();
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle().toStdString();
      prompt = box->lblPrompt->text().toStdString();
      shown = box->Value();
      box->edtValue->setText(QString::fromUtf8(c.Typed));
    });
    Dialogs.Answer("TInputBox", c.Answer);
    Frame->RenameObject();
    EXPECT_EQ(caption, "Rename Crop");
    EXPECT_EQ(prompt, "Enter new name for " + name);
    EXPECT_EQ(shown, name);
    EXPECT_EQ(Barley().GetName(), c.Want);
  }

  TFormRegistry forms;
  SetFormRegistry(&forms);
  struct TRestore {
    TFormRegistry& Forms;
    ~TRestore() {
      Forms.Clear();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      SetFormRegistry(nullptr);
    }
  } restore{forms};
  TViewForm* window = forms.AddForm(TFrameCrop1::FrameCrop1Class());
  window->Frame()->SetSelObject(&Barley());
  ASSERT_EQ(forms.Count(), 1);
  Enter(1, RowOf(rtCrop));
  Frame->itmDelete->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(forms.Count(), 0);
  EXPECT_EQ(Flats().GetCrops().GetVisible().GetCount(), 0);
  EXPECT_EQ(Frame->GetSelMobOrCrop(), nullptr);
  EXPECT_EQ(LastUndo(), "Delete|Spring Barley|");
}

// The ellipsis windows, each after one undo entry named after the row: the crop's and the mob's sheets, the
// weighing events of a month and the cover measurements, the last two placed and sized from their own settings and
// storing them when they close; their frames follow the model while open and are let go after.
TEST_F(FrameCorvithTest, EllipsesOpenTheirWindows) {
  Show();
  int entries = Log().GetCount();
  std::string title;
  QSize size;
  Dialogs.OnShow("TfrmCropProperties", [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<TModalForm*>(widget); form && form->findChild<TFrameCropProperties1*>()) {
        title = form->windowTitle().toStdString();
        size = form->size();
      }
  });
  Dialogs.Answer("TfrmCropProperties", TModalResult::mrOK);
  Frame->Ellipsis(1, RowOf(rtCrop));
  EXPECT_EQ(title, "Properties for " + Barley().GetName());
  TFrameCropProperties1 sheet;
  EXPECT_EQ(size, QSize(sheet.GetDefaultWidth() + 5, sheet.GetDefaultHeight() + 5));
  // Each window's entry waits for a change to confirm it; the next one takes the place of one never confirmed.
  EXPECT_EQ(Log().GetCount(), ++entries);
  EXPECT_EQ(LastUndo(), "Edit|" + Frame->GetGridData().GetRow(RowOf(rtCrop))->Caption + "|");

  Dialogs.OnShow("TfrmMobProperties", [&] {
    ASSERT_NE(Frame->GetFrameMob(), nullptr);
    EXPECT_EQ(Frame->GetFrameMob()->GetSelObject(), &Mob("Steers"));
    title = Frame->GetFrameMob()->window()->windowTitle().toStdString();
  });
  Dialogs.Answer("TfrmMobProperties", TModalResult::mrOK);
  Frame->Ellipsis(1, RowOf(rtMobLwt, "Steers"));
  EXPECT_EQ(title, "Properties for Steers");
  EXPECT_EQ(Frame->GetFrameMob(), nullptr);
  EXPECT_EQ(Log().GetCount(), entries);
  EXPECT_EQ(LastUndo(), "Edit|Live Wt.(kg)|");

  // The weighings of November 2023: a weighing added while the window is open shows after the change's refresh.
  size_t listed = 0, relisted = 0;
  Dialogs.OnShow("TfrmWeighingEvents", [&] {
    auto* events = dynamic_cast<TFrameAllEventsDisplay*>(Frame->GetFrameEvents());
    ASSERT_NE(events, nullptr);
    title = events->window()->windowTitle().toStdString();
    EXPECT_EQ(events->GetFilter(), 8192u);
    EXPECT_EQ(events->GetFilter(), uint64_t{1} << etWeight);
    EXPECT_EQ(events->GetMonthCode(), 202311);
    EXPECT_EQ(events->GetSelObject(), &Mob("Steers"));
    listed = events->GetRows().size();
    demo_farm::AddWeighing(Mob("Steers"), demo_farm::Day(2023, 11, 25), 410);
    Frame->Refresh();
    relisted = events->GetRows().size();
    events->window()->setGeometry(100, 120, 500, 300);
  });
  Dialogs.Answer("TfrmWeighingEvents", TModalResult::mrOK);
  Frame->Ellipsis(7, RowOf(rtMobLwt, "Steers"));
  EXPECT_EQ(title, "Weighing Events");
  EXPECT_EQ(listed, 1u);
  EXPECT_EQ(relisted, 2u);
  EXPECT_EQ(Frame->GetFrameEvents(), nullptr);
  EXPECT_EQ(LastUndo(), "Edit|Live Wt.(kg)|");
  entries = Log().GetCount();
  TFakeFormWindow stored;
  GetPersist().LoadForm(stored, "LwtEvents");
  EXPECT_EQ(stored.Bounds().Width, 500);
  EXPECT_EQ(stored.Bounds().Height, 300);

  // The cover measurements of September 2023, refreshed by a change while open.
  int refreshes = 0;
  Dialogs.OnShow("TfrmCoverEvents", [&] {
    auto* covers = dynamic_cast<TStandInCoverEvents*>(Frame->GetFrameCovers());
    ASSERT_NE(covers, nullptr);
    title = covers->window()->windowTitle().toStdString();
    EXPECT_EQ(covers->GetSelObject(), &Plan());
    const int before = covers->Refreshes;
    Frame->Refresh();
    refreshes = covers->Refreshes - before;
    covers->window()->setGeometry(80, 90, 420, 260);
  });
  Dialogs.Answer("TfrmCoverEvents", TModalResult::mrOK);
  Frame->Ellipsis(5, RowOf(rtCover));
  EXPECT_EQ(title, "Cover Measurements");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(Frame->GetFrameCovers(), nullptr);
  EXPECT_EQ(LastUndo(), "Edit|" + Frame->GetGridData().GetRow(RowOf(rtCover))->Caption + "|");
  GetPersist().LoadForm(stored, "CoverEvents");
  EXPECT_EQ(stored.Bounds().Width, 420);

  // The cover measurements themselves: New Measurement dates the point at the end of the row's month.
  Classes["TFrameCoverEvents"] = &TFrameCoverEvents::FrameCoverEventsClass();
  int month = 0, added = 0;
  Dialogs.OnShow("TfrmCoverEvents", [&] {
    auto* covers = dynamic_cast<TFrameCoverEvents*>(Frame->GetFrameCovers());
    ASSERT_NE(covers, nullptr);
    EXPECT_EQ(covers->GetListed(), &Plan().GetCovers());
    month = covers->GetMonthCode();
    covers->NewCover();
    added = covers->GetSelection() ? covers->GetSelection()->GetDate() : 0;
  });
  Dialogs.Answer("TfrmCoverEvents", TModalResult::mrOK);
  Frame->Ellipsis(5, RowOf(rtCover));
  ASSERT_GT(month, 0);
  EXPECT_EQ(added, static_cast<int>(EncodeDate(MonthCodeYear(month), MonthCodeMonth(month),
                                               DaysInMonth(MonthCodeYear(month), MonthCodeMonth(month)))));
  EXPECT_NE(Plan().GetCovers().GetByDate(added), nullptr);

  // Without the cover measurements' class the ellipsis does nothing.
  Classes.erase("TFrameCoverEvents");
  const size_t shown = Dialogs.Shown().size();
  Log().Add("", "before", "");
  Frame->Ellipsis(5, RowOf(rtCover));
  EXPECT_EQ(Dialogs.Shown().size(), shown);
  EXPECT_EQ(LastUndo(), "Edit|before|");
}

// The sub-frame's expand request moves the bottom panel into the host and back; the splitter always sits directly
// above it; the close box of the cover report hides it until "Show Graphs" is used again.
TEST_F(FrameCorvithTest, TheBottomPanelExpandsIntoTheHostAndBack) {
  Show();
  Enter(4, RowOf(rtMobLwt, "Steers"));
  ASSERT_NE(Frame->GetSubFrame(), nullptr);
  EXPECT_EQ(Frame->pnlBottom->parentWidget(), Frame->pnlDisplayBack);
  QApplication::processEvents();
  // Not expanded, the cover report takes half the table area.
  Frame->FrameResize();
  EXPECT_EQ(Frame->pnlCover->width(), static_cast<int>(std::nearbyint(Frame->PanelFrame->width() / 2.0)));

  Frame->GetSubFrame()->btnExpandClick();
  QApplication::processEvents();
  EXPECT_TRUE(Frame->GetExpanded());
  EXPECT_TRUE(Frame->GetSubFrame()->GetExpanded());
  EXPECT_EQ(Frame->pnlBottom->parentWidget(), &Host);
  EXPECT_EQ(Frame->Splitter3->parentWidget(), &Host);
  EXPECT_LE(Frame->pnlCover->width(), Host.width() - 530);
  EXPECT_EQ(Frame->Splitter3->geometry().bottom() + 1, Frame->pnlBottom->geometry().top());
  EXPECT_TRUE(Frame->pnlBottom->isVisible());

  Frame->GetSubFrame()->btnExpandClick();
  QApplication::processEvents();
  EXPECT_FALSE(Frame->GetExpanded());
  EXPECT_EQ(Frame->pnlBottom->parentWidget(), Frame->pnlDisplayBack);
  EXPECT_EQ(Frame->Splitter3->geometry().bottom() + 1, Frame->pnlBottom->geometry().top());

  // The cover report's close box, then "Show Graphs" off and on again.
  TFrameDisplay* cover = Frame->GetCoverFrame();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->objectName().toStdString(), "NotTheDefaultName");
  EXPECT_TRUE(cover->GetMiniature());
  EXPECT_TRUE(cover->GetShowCloseBox());
  EXPECT_EQ(cover->GetSelObject(), &Plan());
  ASSERT_TRUE(cover->OnCloseBox);
  cover->OnCloseBox(*cover);
  EXPECT_FALSE(Frame->pnlCover->isVisibleTo(Frame->pnlBottom));
  Frame->Refresh();
  EXPECT_FALSE(Frame->pnlCover->isVisibleTo(Frame->pnlBottom));
  Frame->btnShowGraphs->Click();
  EXPECT_FALSE(Frame->btnShowGraphs->GetDown());
  EXPECT_FALSE(Frame->pnlBottom->isVisibleTo(Frame->pnlDisplayBack));
  Frame->btnShowGraphs->Click();
  EXPECT_TRUE(Frame->pnlBottom->isVisibleTo(Frame->pnlDisplayBack));
  EXPECT_TRUE(Frame->pnlCover->isVisibleTo(Frame->pnlBottom));

  // "Show Rows" and the Show panel's picture.
  EXPECT_FALSE(Frame->pnlShow->isVisibleTo(Frame));
  Frame->btnShowRows->Click();
  EXPECT_TRUE(Frame->pnlShow->isVisibleTo(Frame));
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(Frame->imgShow, &release);
  EXPECT_FALSE(Frame->pnlShow->isVisibleTo(Frame));
}

// The bottom panel's height is kept under "Corvith"; a stored height past 9999 gives 200.
TEST_F(FrameCorvithTest, TheBottomPanelKeepsItsHeight) {
  const struct {
    int Stored, Want;
  } kCases[] = {{240, 240}, {12000, 200}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Stored);
    TCustomPanel stored;
    stored.SetAlign(alBottom);
    stored.resize(100, c.Stored);
    GetPersist().SavePanel(stored, "Corvith");
    TFrameCorvith view;
    EXPECT_EQ(view.pnlBottom->height(), c.Want);
  }
  Show();
  Frame->pnlBottom->resize(Frame->pnlBottom->width(), 180);
  Frame->Splitter3Moved();
  TCustomPanel read;
  read.SetAlign(alBottom);
  GetPersist().LoadPanel(read, "Corvith");
  EXPECT_EQ(read.height(), 180);
}

// The groups are built once per farm: an enterprise added meanwhile gets its button only once another object was
// selected and the farm again.
TEST_F(FrameCorvithTest, AnotherFarmRebuildsTheGroups) {
  Show();
  ASSERT_EQ(Frame->GetGridData().GroupCount(), 5);
  TEnterprise& herd = *Plan().GetEnterprises().FindOrCreateEnterprise1("Herd", spBeef);
  demo_farm::AddMob(herd, "Heifers", 0, sxHeifer, false, 16, 50, 300);
  herd.SetCorvithShow(true);
  Frame->Refresh();
  EXPECT_EQ(Frame->GetGridData().GroupCount(), 5);
  TFarm& other = FEnv.Set().AddFarm();
  Frame->SetSelObject(&other);
  EXPECT_FALSE(Frame->GetLoaded() && Frame->GetGridData().ThePlan == &Plan());
  Frame->SetSelObject(&FFarm);
  EXPECT_TRUE(Frame->GetLoaded());
  EXPECT_EQ(Frame->GetGridData().GroupCount(), 6);
  EXPECT_EQ(Frame->GetGroupButtons().size(), 6u);
  EXPECT_EQ(Frame->GetGroupButtons()[3]->GetCaption(), "Herd");
}

// The page with its bottom panel, grabbed at a fixed size: the table's current month in yellow, the group buttons
// in their colours, the live-weight plot of the selected mob below.
TEST_F(FrameCorvithTest, ThePageIsDrawnWithItsBottomPanel) {
  Show();
  Enter(5, RowOf(rtMobLwt, "Steers"));
  Host.resize(1000, 700);
  QApplication::processEvents();
  const QImage image = GrabWidget(Host, 1000, 700, "frame_corvith");
  // The barley's bar fills the middle of December (column 8) in its feed's colour; July (column 3) is empty.
  const QPoint origin = Frame->QuorReport->PaintPanel().mapTo(&Host, QPoint(0, 0));
  const auto centre = [&](int ACol, int ARow) {
    const TRect cell = Frame->QuorReport->GetGroups(0).Data().GetCellRect(ACol, ARow, false);
    return PixelAt(image, origin.x() + (cell.Left + cell.Right) / 2, origin.y() + (cell.Top + cell.Bottom) / 2);
  };
  EXPECT_EQ(centre(8, RowOf(rtCrop)), ToQColor(Barley().GetFeed()->GetColor()));
  EXPECT_EQ(centre(3, RowOf(rtCrop)), QColor(Qt::white));
  // The land button is down in the land group's colour.
  TPanelButton& land = *Frame->GetGroupButtons()[0];
  const QPoint button = land.mapTo(&Host, QPoint(land.width() / 2, 3));
  EXPECT_EQ(PixelAt(image, button.x(), button.y()), QColor(192, 220, 192));
  // The bottom panel holds the sub-frame.
  const QRect bottom(Frame->pnlBottom->mapTo(&Host, QPoint(0, 0)), Frame->pnlBottom->size());
  EXPECT_GT(bottom.height(), 100);
  EXPECT_TRUE(Frame->GetSubFrame()->isVisible());
}

// A two-line row caption ("Cover" over "(kgDM/ha)") selected by a click on either of its lines is highlighted on both.
TEST_F(FrameCorvithTest, ASelectedTwoLineCaptionIsHighlightedWhole) {
  Show();
  Host.resize(1000, 700);
  QApplication::processEvents();
  TQuorReportBand& data = Frame->QuorReport->GetGroups(0).Data();
  const int row = RowOf(rtTargetCover);
  for (const int clicked : {row, row + 1}) {
    SCOPED_TRACE(clicked);
    Enter(1, clicked);
    const QImage image = GrabWidget(Host, 1000, 700, "frame_corvith_caption_" + std::to_string(clicked - row));
    const QPoint origin = Frame->QuorReport->PaintPanel().mapTo(&Host, QPoint(0, 0));
    const TRect top = data.GetCellRect(1, row, false);
    const TRect bottom = data.GetCellRect(1, row + 1, false);
    const QColor highlight = ToQColor(ProcessColor(Frame->QuorReport, clHighlight));
    const QColor unfocused = ToQColor(ProcessColor(Frame->QuorReport, clSkyBlue));
    const auto lit = [&](const TRect& ACell) {
      const QColor c = PixelAt(image, origin.x() + ACell.Left + 3, origin.y() + ACell.Top + 3);
      return c == highlight || c == unfocused;
    };
    EXPECT_TRUE(lit(top)) << "the first line";
    EXPECT_TRUE(lit(bottom)) << "the second line";
  }
}

}  // namespace
