/*
 * Checks an edit panel in four ways: the rectangles it computes, the pixels it paints, the events
 * it fires, and how it answers clicks and keys. Geometry expectations are worked out by hand from
 * a 200 pixel wide panel. Looks are read from an image that GrabWidget renders, by counting pixels
 * of distinct colours, so a count tells which font or fill was used. Event tests attach lambdas
 * that count calls and inspect the panel's Changed flag at the moment of the call. Small
 * subclasses reach what a plain panel hides: its teardown and its own click handler.
 */
#include "controls/fields/edit_panel.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "controls/base/loading_scope.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/mini_button.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/qt/qt_text_measurer.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clipboard.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Gives a bare true or false, so a failed check says nothing about the edges; callers that stream
// ShowRect beside it get the numbers into the message.
bool SameRect(const TRect& A, const TRect& B) {
  return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}

std::string ShowRect(const TRect& ARect) {
  return '(' + std::to_string(ARect.Left) + ", " + std::to_string(ARect.Top) + ", " + std::to_string(ARect.Right) +
         ", " + std::to_string(ARect.Bottom) + ")";
}

// Measures in a default TFont, which is the read-only font of a new panel. It therefore predicts
// prefix and suffix widths only for panels on which SetReadOnlyFont was not called.
int ReadOnlyTextWidth(const std::string& AText) { return CachedTextWidth(TFont{}, 96, AText); }

// A 200 × 21 panel with a field 100 wide, as the looks are probed.
void Standard(TEditPanel& APanel) {
  // The field sits at the right end, so it spans x 100 to 200 and the caption gets x 0 to 100.
  // Most of the fixed coordinates below depend on these two numbers.
  APanel.resize(200, 21);
  APanel.SetFieldWidth(100);
}

const QRect kCaptionArea(0, 0, 100, 21);
// The field less its one-pixel frame: x 101 to 198 and y 1 to 19. Frame pixels would otherwise
// spoil the checks that the inside is a single colour.
const QRect kFieldInside(101, 1, 98, 19);

// Text drawn in AColor rather than AOther: many pixels of the one, at most a few of the other (the antialiased edges
// of text blend into any colour).
bool TextIn(const QImage& AImage, const QRect& AArea, const QColor& AColor, const QColor& AOther) {
  const int count = CountPixels(AImage, AArea, AColor);
  // With 50 pixels of AColor, 4 of AOther pass (40 < 50) and 5 fail (50 < 50 is false). At the
  // minimum of 10, not even one of AOther is allowed.
  return count >= 10 && CountPixels(AImage, AArea, AOther) * 10 < count;
}

}  // namespace

TEST(EditPanel, NewPanelDefaults) {
  TEditPanel panel;
  EXPECT_EQ(panel.width(), 140);
  EXPECT_EQ(panel.height(), 21);
  EXPECT_EQ(panel.GetFieldWidth(), 70);
  // Zero means no caption width is set, and the field width then decides the layout: 140 - 70 puts
  // the field's left edge at 70 in the next check.
  EXPECT_EQ(panel.GetCaptionWidth(), 0);
  EXPECT_TRUE(SameRect(panel.FieldRect(), TRect{70, 0, 140, 21})) << ShowRect(panel.FieldRect());
  EXPECT_EQ(panel.GetFont(), (TFont{"Arial", 8}));
  EXPECT_EQ(panel.GetFieldFont(), TFont{});
  EXPECT_EQ(panel.GetReadOnlyFont(), TFont{});
  EXPECT_EQ(panel.GetFieldColor(), clWindow);
  EXPECT_EQ(panel.GetReadOnlyColor(), clBtnFace);
  EXPECT_EQ(panel.GetPromptMargin(), 2);
  EXPECT_TRUE(panel.GetEnabled());
  EXPECT_TRUE(panel.CanEdit());
  EXPECT_FALSE(panel.Focused());
  // The table holds references to the panel's own buttons, which exist from the start as hidden
  // children. Showing one later only changes its visibility.
  const struct {
    const char* name;
    TMiniButton& button;
    TButtonFace face;
  } kButtons[] = {{"tick", panel.ButtonTick(), bfCheckBox},
                  {"more", panel.ButtonMore(), bfEllipsis},
                  {"down", panel.ButtonDown(), bfDown},
                  {"next", panel.ButtonNext(), bfRight},
                  {"prev", panel.ButtonPrev(), bfLeft}};
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(b.button.GetFace(), b.face);
    EXPECT_FALSE(b.button.GetVisible());
    EXPECT_TRUE(b.button.GetEnabled());
    EXPECT_EQ(b.button.parentWidget(), &panel);
    EXPECT_EQ(b.button.y(), 1);
    EXPECT_EQ(b.button.width(), 16);
    EXPECT_EQ(b.button.GetFont(), (TFont{"Arial", 7, true}));
  }
}

// The box is the field less a one-pixel frame, so a plain field ending at 200 has a box ending at
// 199. Visible buttons on the right then take 16 pixels each, the tick box takes 16 on the left,
// and a prefix or suffix takes its text width plus 4.
TEST(EditPanel, GeometryTable) {
  const int dollar = ReadOnlyTextWidth("$");
  const struct {
    const char* name;
    std::function<void(TEditPanel&)> setUp;
    int fieldLeft;
    int fieldWidth;
    // A caption as wide as the panel leaves a field of width 0 and a box from 201 to 199. Code
    // that uses the box must cope with a right edge left of the left one.
    TRect box;
    int buttonsWidth;
  } kCases[] = {
      {"caption width 90", [](TEditPanel& p) { p.SetCaptionWidth(90); }, 90, 110, {91, 1, 199, 20}, 0},
      {"caption width clamped",
       [](TEditPanel& p) { p.SetCaptionWidth(300); },
       200,
       0,
       {201, 1, 199, 20},
       0},
      {"field width clamped", [](TEditPanel& p) { p.SetFieldWidth(500); }, 0, 200, {1, 1, 199, 20}, 0},
      {"ellipsis and drop-down",
       [](TEditPanel& p) {
         // Both buttons count while the panel is enabled: 199 - 2 * 16 = 167.
         Standard(p);
         p.SetEllipsis(true);
         p.ButtonDown().Show();
       },
       100,
       100,
       {101, 1, 167, 20},
       32},
      {"disabled: the ellipsis not counted",
       [](TEditPanel& p) {
         Standard(p);
         p.SetEllipsis(true);
         p.ButtonDown().Show();
         // Disabling drops the ellipsis from the sum though it was switched on, while the
         // drop-down still counts: 199 - 16 = 183.
         p.SetEnabled(false);
       },
       100,
       100,
       {101, 1, 183, 20},
       16},
      {"unticked with CheckToEnable: the ellipsis not counted",
       [](TEditPanel& p) {
         Standard(p);
         p.SetEllipsis(true);
         // No tick has been set, so this switch alone disables the panel, and the ellipsis drops
         // out just as it does after SetEnabled(false).
         p.SetCheckToEnable(true);
       },
       100,
       100,
       {101, 1, 199, 20},
       0},
      {"arrows counted",
       [](TEditPanel& p) {
         Standard(p);
         p.ButtonNext().Show();
         p.ButtonPrev().Show();
       },
       100,
       100,
       {101, 1, 167, 20},
       32},
      {"tick box", [](TEditPanel& p) {
         Standard(p);
         // The tick box stands at the field's left end and moves the box's left edge from 101 to
         // 117. It is no part of ButtonsWidth, which stays 0.
         p.ButtonTick().Show();
       },
       100, 100, {117, 1, 199, 20}, 0},
      {"prefix", [](TEditPanel& p) {
         Standard(p);
         p.SetPrefix("$");
       },
       100, 100, {101 + dollar + 4, 1, 199, 20}, 0},
      {"suffix", [](TEditPanel& p) {
         Standard(p);
         p.SetSuffix("$");
       },
       100, 100, {101, 1, 199 - dollar - 4, 20}, 0},
      {"prefix measured in the read-only font, not the field font",
       [](TEditPanel& p) {
         Standard(p);
         p.SetPrefix("$");
         // The field font is far larger than the read-only font, so measuring the prefix in the
         // wrong one would move the box's left edge visibly.
         p.SetFieldFont(TFont{"Arial", 30});
         p.SetReadOnlyFont(TFont{"Arial", 16});
       },
       100,
       100,
       {101 + CachedTextWidth(TFont{"Arial", 16}, 96, "$") + 4, 1, 199, 20},
       0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEditPanel panel;
    // The width must be set before setUp runs: a caption width of 90 turns into a field width of
    // 200 - 90 = 110 at the moment it is written.
    panel.resize(200, 21);
    c.setUp(panel);
    EXPECT_EQ(panel.FieldRect().Left, c.fieldLeft);
    EXPECT_EQ(panel.GetFieldWidth(), c.fieldWidth);
    EXPECT_EQ(panel.ButtonsWidth(), c.buttonsWidth);
    EXPECT_TRUE(SameRect(panel.BoxRect(), c.box)) << ShowRect(panel.BoxRect());
    const TRect inner = panel.InnerRect();
    // The inner rectangle is the box drawn in by 2 on each side. The box runs from y 1 to 20 in
    // every case, hence the constant 3 and 18.
    EXPECT_TRUE(SameRect(inner, TRect{c.box.Left + 2, 3, c.box.Right - 2, 18})) << ShowRect(inner);
  }
}

TEST(EditPanel, MiniButtonsPlacedFromTheRightEnd) {
  TEditPanel panel;
  Standard(panel);
  panel.SetEllipsis(true);
  panel.ButtonDown().Show();
  panel.ButtonTick().Show();
  // The positions are read after a grab, once the panel has been rendered with the current set of
  // visible buttons. The same is done again after the arrows are shown.
  GrabWidget(panel, 200, 21, "edit_panel_buttons");
  EXPECT_EQ(panel.FieldCenterX(), 150);
  EXPECT_EQ(panel.ButtonMore().geometry(), QRect(183, 1, 16, 19));
  // Neighbouring buttons are one pixel apart: the ellipsis starts at 199 - 16 = 183, the drop-down
  // at 183 - 1 - 16 = 166, and the arrows below follow at 149 and 132.
  EXPECT_EQ(panel.ButtonDown().geometry(), QRect(166, 1, 16, 19));
  EXPECT_EQ(panel.ButtonTick().geometry(), QRect(101, 1, 16, 19));
  // The previous and next arrows go left of the drop-down, the previous leftmost.
  panel.ButtonNext().Show();
  panel.ButtonPrev().Show();
  GrabWidget(panel, 200, 21, "edit_panel_all_buttons");
  EXPECT_EQ(panel.ButtonNext().x(), 149);
  EXPECT_EQ(panel.ButtonPrev().x(), 132);
  // Four buttons of 16 make 64. The three one-pixel gaps between them and the tick box are left
  // out, so this is less than the 67 pixels the row covers.
  EXPECT_EQ(panel.ButtonsWidth(), 64);
}

TEST(EditPanel, EditRectIsTheFieldLessPrefixSuffixAndButtons) {
  TEditPanel panel;
  Standard(panel);
  panel.SetPrefix("$");
  panel.SetSuffix("kg");
  panel.ButtonDown().Show();
  panel.ButtonTick().Show();  // not counted here
  const TRect rect = panel.GetEditRect();
  // Unlike the box, this rectangle keeps the full height of 0 to 21 and starts from the field's
  // edge at 100 with no frame pixel on the left. On the right it gives up the suffix plus 4, one
  // button of 16 and 1 more pixel.
  EXPECT_TRUE(SameRect(rect, TRect{100 + ReadOnlyTextWidth("$") + 4, 0,
                                   200 - ReadOnlyTextWidth("kg") - 4 - 16 - 1, 21}))
      << ShowRect(rect);
}

// While a caption width is set, the field width is a derived value: panel width less caption
// width. A resize alone is not checked here; the new value is read after a write or a paint.
TEST(EditPanel, CaptionWidthRewritesFieldWidthOnEveryWriteAndPaint) {
  TEditPanel panel;
  panel.resize(200, 21);
  panel.SetCaptionWidth(90);
  EXPECT_EQ(panel.GetFieldWidth(), 110);
  panel.resize(300, 21);
  panel.SetCaptionWidth(90);  // unchanged, still rewrites the field width
  EXPECT_EQ(panel.GetFieldWidth(), 210);
  // Grabbed at 250 wide, so painting brings the field width to 250 - 90 = 160, and the centre to
  // 90 + 80 = 170.
  GrabWidget(panel, 250, 21, "edit_panel_caption_width");
  EXPECT_EQ(panel.GetFieldWidth(), 160);
  EXPECT_EQ(panel.FieldCenterX(), 170);
  // The caption width is cleared first, because a caption width still in force would overwrite the
  // field width of 60 at the next paint. The field then starts at 250 - 60 = 190.
  panel.SetCaptionWidth(0);
  panel.SetFieldWidth(60);
  EXPECT_EQ(panel.FieldRect().Left, 190);
}

// Each state gets a panel of its own, so no setting leaks from one block into the next. The field
// font, the read-only font and the read-only fill have three different colours, and a pixel count
// can tell them apart.
TEST(EditPanel, LooksOfEachState) {
  const QColor readOnly(255, 255, 200);
  const QColor fieldFont(200, 0, 0);
  const QColor readOnlyFont(0, 0, 200);
  const auto make = [&](TEditPanel& APanel) {
    Standard(APanel);
    APanel.SetCaption("Weight");
    APanel.SetFont(TFont{"Arial", 12, true});
    APanel.SetFieldFont(TFont{"Arial", 10, true, false, false, FromQColor(fieldFont)});
    APanel.SetReadOnlyFont(TFont{"Arial", 10, true, false, false, FromQColor(readOnlyFont)});
    APanel.SetReadOnlyColor(FromQColor(readOnly));
    APanel.SetPrefix("$");
    APanel.SetSuffix("kg");
    APanel.SetText("12.5");
  };

  {
    SCOPED_TRACE("enabled");
    TEditPanel panel;
    make(panel);
    const QImage image = GrabWidget(panel, 200, 21, "edit_panel_enabled");
    EXPECT_TRUE(TextIn(image, kCaptionArea, kBlack, kGrayText));
    EXPECT_EQ(PixelAt(image, 100, 0), kFrameGrey);
    EXPECT_EQ(PixelAt(image, 199, 20), kFrameGrey);
    const TRect box = panel.BoxRect();
    // A point near the box's lower right corner, used to read the fill behind the value.
    EXPECT_EQ(PixelAt(image, box.Right - 3, 17), kWhite);
    const QRect boxArea(box.Left, box.Top, box.Width(), box.Height());
    EXPECT_GT(CountPixels(image, boxArea, fieldFont), 0);
    EXPECT_EQ(CountPixels(image, boxArea, readOnlyFont), 0);
    // Prefix and suffix in the read-only font on the field's back colour.
    EXPECT_GT(CountPixels(image, QRect(101, 1, box.Left - 101, 19), readOnlyFont), 0);
    EXPECT_GT(CountPixels(image, QRect(box.Right, 1, 199 - box.Right, 19), readOnlyFont), 0);
    EXPECT_EQ(PixelAt(image, box.Right + 1, 2), kFace);
  }
  {
    SCOPED_TRACE("disabled");
    TEditPanel panel;
    make(panel);
    panel.SetPrompt("none");
    panel.SetEnabled(false);
    const QImage image = GrabWidget(panel, 200, 21, "edit_panel_disabled");
    EXPECT_TRUE(TextIn(image, kCaptionArea, kGrayText, kBlack));
    // With a value, a prompt, a prefix and a suffix all set, the inside must still be wholly in
    // the face colour. A field that is disabled but not read-only paints none of them, and only
    // its frame stays.
    EXPECT_EQ(CountOtherPixels(image, kFieldInside, kFace), 0);
    EXPECT_EQ(PixelAt(image, 100, 10), kFrameGrey);
  }
  {
    SCOPED_TRACE("disabled through the tick box");
    TEditPanel panel;
    make(panel);
    panel.SetCheckToEnable(true);
    EXPECT_FALSE(panel.GetEnabled());
    EXPECT_FALSE(panel.CanEdit());
    const QImage image = GrabWidget(panel, 200, 21, "edit_panel_unticked");
    // The caption keeps its normal colour here, in contrast to SetEnabled(false) above, which
    // greys it. The inside of the field is blank in both cases.
    EXPECT_TRUE(TextIn(image, kCaptionArea, kBlack, kGrayText));
    EXPECT_EQ(CountOtherPixels(image, kFieldInside, kFace), 0);
    // Ticking is enough to enable the panel and bring the value back; SetEnabled is not called.
    panel.SetChecked(true);
    EXPECT_TRUE(panel.GetEnabled());
    const QImage ticked = GrabWidget(panel, 200, 21, "edit_panel_ticked");
    EXPECT_GT(CountPixels(ticked, kFieldInside, fieldFont), 0);
  }
  {
    SCOPED_TRACE("read-only");
    TEditPanel panel;
    make(panel);
    panel.SetReadOnly(true);
    EXPECT_FALSE(panel.CanEdit());
    const QImage image = GrabWidget(panel, 200, 21, "edit_panel_read_only");
    const TRect box = panel.BoxRect();
    EXPECT_EQ(PixelAt(image, box.Right - 3, 17), readOnly);
    // This point lies in the prefix strip, left of the box, so the read-only colour has to fill
    // the whole field and not just the part behind the value.
    EXPECT_EQ(PixelAt(image, 101, 18), readOnly);
    EXPECT_GT(CountPixels(image, kFieldInside, readOnlyFont), 0);
    EXPECT_EQ(CountPixels(image, kFieldInside, fieldFont), 0);
  }
}

TEST(EditPanel, PromptAndHiddenText) {
  // A fill that is neither white, black nor the prompt's grey, so the hidden case can demand that
  // every pixel in the box has exactly this colour.
  const QColor fieldColor(255, 255, 230);
  const struct {
    const char* name;
    std::string text;
    bool hide;
    bool promptShown;
    bool textShown;
  } kCases[] = {{"empty value: the prompt", "", false, true, false},
                {"empty hidden value: the prompt still", "", true, true, false},
                {"value shown", "123", false, false, true},
                {"value hidden in the box colour", "123", true, false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TEditPanel panel;
    Standard(panel);
    panel.SetFieldFont(TFont{"Arial", 10, true});
    panel.SetFieldColor(FromQColor(fieldColor));
    panel.SetPrompt("enter");
    panel.SetText(c.text);
    panel.SetHideText(c.hide);
    const QImage image = GrabWidget(panel, 200, 21, std::string("edit_panel_prompt_") + (c.hide ? "hidden_" : "") +
                                                        (c.text.empty() ? "empty" : "value"));
    const TRect box = panel.BoxRect();
    const QRect boxArea(box.Left, box.Top, box.Width(), box.Height());
    // The box excludes the frame, so pixels of the frame's grey inside it can only come from the
    // prompt.
    EXPECT_EQ(CountPixels(image, boxArea, kFrameGrey) > 0, c.promptShown);
    EXPECT_EQ(CountPixels(image, boxArea, kBlack) > 0, c.textShown);
    if (!c.promptShown && !c.textShown) {
      EXPECT_EQ(CountOtherPixels(image, boxArea, fieldColor), 0);
    }
  }
}

// The order of callback and flag matters to handlers: OnChange still sees the old flag, and
// OnValidate still sees the flag set. Validate clears it afterwards, and ValidateIfChanged does
// nothing once it is clear.
TEST(EditPanel, ChangeAndValidateProtocol) {
  TEditPanel panel;
  int changes = 0;
  int validations = 0;
  panel.Change();
  EXPECT_TRUE(panel.GetChanged()) << "without a handler";
  // Clears the flag even with no OnValidate attached. The check inside the OnChange handler below
  // relies on this, as it expects the flag to be down at the next Change.
  panel.ValidateIfChanged();
  EXPECT_FALSE(panel.GetChanged());
  panel.SetOnChange([&](QWidget& ASender) {
    EXPECT_EQ(&ASender, &panel);
    EXPECT_FALSE(panel.GetChanged()) << "OnChange fires before Changed is set";
    ++changes;
  });
  panel.SetOnValidate([&](QWidget& ASender) {
    EXPECT_EQ(&ASender, &panel);
    EXPECT_TRUE(panel.GetChanged()) << "OnValidate fires before Changed is cleared";
    ++validations;
  });
  panel.Change();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(panel.GetChanged());
  panel.Validate();
  EXPECT_EQ(validations, 1);
  EXPECT_FALSE(panel.GetChanged());
  panel.ValidateIfChanged();
  EXPECT_EQ(validations, 1) << "nothing changed";
  panel.SetText("4");
  EXPECT_EQ(changes, 1) << "SetText fires no change";
  EXPECT_EQ(panel.GetText(), "4");
}

// A loading scope opened on a parent also covers the panels inside it, and scopes nest: leaving
// the inner one does not end the loading.
TEST(EditPanel, NoEventsWhileLoading) {
  QWidget frame;
  auto* panel = new TEditPanel(&frame);
  int events = 0;
  panel->SetOnChange([&](QWidget&) { ++events; });
  panel->SetOnValidate([&](QWidget&) { ++events; });
  {
    TLoadingScope outer(frame);
    {
      TLoadingScope inner(frame);
      panel->Change();
      EXPECT_FALSE(panel->GetChanged());
    }
    EXPECT_TRUE(IsLoading(*panel)) << "the outer scope is still open";
    // Sets the flag directly, which works during loading although Change leaves it alone. Validate
    // and ValidateIfChanged then neither fire nor clear it, so the edit stays pending.
    panel->SetChanged(true);
    panel->Validate();
    panel->ValidateIfChanged();
    EXPECT_TRUE(panel->GetChanged());
  }
  EXPECT_FALSE(IsLoading(*panel));
  EXPECT_EQ(events, 0);
  // The flag outlived the loading, so this call now fires the one validation that was held back.
  panel->ValidateIfChanged();
  EXPECT_EQ(events, 1);
}

namespace {

// A field whose teardown commits a pending edit, as an editor losing the focus would.
class TCommittingField : public TEditPanel {
public:
  ~TCommittingField() override {
    // Must come before the two calls below: it marks the field as being destroyed, and from then
    // on neither of them reaches the host's handlers.
    BeginDestroy();
    Change();
    ValidateIfChanged();
  }
};

}  // namespace

TEST(EditPanel, NoEventsWhileDestroyed) {
  int events = 0;
  {
    TCommittingField field;
    field.SetOnChange([&](QWidget&) { ++events; });
    field.SetOnValidate([&](QWidget&) { ++events; });
    // Leaves an edit pending, so ValidateIfChanged in the destructor has a reason to fire. The
    // inner block ends the field's life before the count is read.
    field.SetChanged(true);
  }
  EXPECT_EQ(events, 0);
}

// The arrows follow the enabled state alone, while the drop-down also needs the field not to be
// read-only. Of the four combinations, only enabled and not read-only turns the drop-down on.
TEST(EditPanel, EnabledSetsTheArrowAndDropDownButtonsButNeverTheWindow) {
  const struct {
    bool readOnly;
    bool enabled;
    bool arrows;
    bool dropDown;
  } kCases[] = {{false, false, false, false}, {true, false, false, false}, {false, true, true, true},
                {true, true, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.readOnly ? "read-only, " : "") + (c.enabled ? "enabled" : "disabled"));
    TEditPanel panel;
    panel.SetReadOnly(c.readOnly);
    // Going through false first makes SetEnabled(true) a real change, so the button states come
    // from that step and not from the defaults.
    panel.SetEnabled(false);
    panel.SetEnabled(c.enabled);
    EXPECT_EQ(panel.GetEnabled(), c.enabled);
    EXPECT_EQ(panel.ButtonNext().GetEnabled(), c.arrows);
    EXPECT_EQ(panel.ButtonPrev().GetEnabled(), c.arrows);
    EXPECT_EQ(panel.ButtonDown().GetEnabled(), c.dropDown);
    EXPECT_TRUE(panel.ButtonMore().GetEnabled()) << "the ellipsis has its own switch";
    // The panel's enabled state is separate from the Qt widget's. Qt withholds mouse events from a
    // disabled widget, so switching that off as well would stop the clicks a disabled field still
    // has to receive.
    EXPECT_TRUE(panel.isEnabled());
  }
  // Read-only follows the enabled state as read for the drop-down.
  TEditPanel panel;
  // The panel is now disabled for want of a tick. Turning read-only on and off again must not
  // switch the drop-down on behind that state.
  panel.SetCheckToEnable(true);
  panel.SetReadOnly(true);
  panel.SetReadOnly(false);
  EXPECT_FALSE(panel.ButtonDown().GetEnabled());
}

namespace {

class TClickField : public TEditPanel {
public:
  // Overrides the handler without calling the base, so the count shows exactly when the panel
  // falls back on its own click handling.
  void PanelClick() override { ++FPanelClicks; }
  int FPanelClicks = 0;
};

}  // namespace

TEST(EditPanel, ClicksReachTheFieldEvenWhenDisabled) {
  TClickField field;
  Standard(field);
  field.SetEnabled(false);
  GrabWidget(field, 200, 21, "edit_panel_click");
  ClickThroughWindow(field, QPoint(150, 10));
  EXPECT_EQ(field.FPanelClicks, 1) << "PanelClick is the field's own click handler";
  int clicks = 0;
  int doubles = 0;
  field.SetOnClick([&](QWidget& ASender) {
    EXPECT_EQ(&ASender, &field);
    ++clicks;
  });
  field.SetOnDblClick([&](QWidget& ASender) {
    EXPECT_EQ(&ASender, &field);
    ++doubles;
  });
  // The count of 1 from the earlier click must not rise, since OnClick is attached by now. A
  // double click reports one OnClick and one OnDblClick, not two clicks.
  DoubleClickThroughWindow(field, QPoint(150, 10));
  EXPECT_EQ(field.FPanelClicks, 1) << "a host's handler replaces it";
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(clicks, 1) << "the first click of the two";
}

TEST(EditPanel, KeyDownHandlerMayChangeTheKey) {
  TEditPanel panel;
  TShiftState seen = 0;
  // The key comes by reference, so a handler can swallow it by writing 0, and the caller has to
  // look at the key again afterwards. Here 13 comes back as 0 and 9 comes back unchanged.
  panel.SetOnKeyDown([&](QWidget& ASender, int& AKey, TShiftState AShift) {
    EXPECT_EQ(&ASender, &panel);
    seen = AShift;
    if (AKey == 13) AKey = 0;
  });
  int key = 13;
  panel.DoKeyDown(key, ssShift);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(seen, ssShift);
  key = 9;
  panel.DoKeyDown(key, 0);
  EXPECT_EQ(key, 9);
}

TEST(EditPanel, SettersOfFontsColoursAndTheEllipsis) {
  TEditPanel panel;
  panel.SetBold(true);
  EXPECT_TRUE(panel.GetBold());
  EXPECT_TRUE(panel.GetFieldFont().Bold);
  panel.SetBold(false);
  EXPECT_FALSE(panel.GetFieldFont().Bold);
  panel.SetEnabled(false);
  // Writes the field colour from the current enabled state, in both directions, so it belongs
  // after SetEnabled.
  panel.GrayIfDisabled();
  EXPECT_EQ(panel.GetFieldColor(), clBtnFace);
  panel.SetEnabled(true);
  panel.GrayIfDisabled();
  EXPECT_EQ(panel.GetFieldColor(), clWindow);
  panel.SetEllipsis(true);
  EXPECT_TRUE(panel.ButtonMore().GetVisible());
  // Showing the ellipsis and enabling it are two settings: the button is visible from SetEllipsis
  // and stays so while this one disables it.
  panel.SetEllipsisEnabled(false);
  EXPECT_FALSE(panel.ButtonMore().GetEnabled());
  panel.SetEllipsisText("kg");
  EXPECT_EQ(panel.ButtonMore().GetCaption(), "kg");
  int clicks = 0;
  panel.SetOnEllipsisClick([&](QWidget&) { ++clicks; });
  panel.SetEllipsisEnabled(true);
  panel.ButtonMore().Click();
  EXPECT_EQ(clicks, 1);
}

// A disabled field's box reaches under a visible ellipsis button; its greyed value and suffix ("MJ/kgDM" of a feed
// on a farm open read-only) end left of the button, drawn exactly as on a field 16 pixels narrower without one.
TEST(EditPanel, AGreyedValueAndSuffixEndLeftOfAVisibleEllipsisButton) {
  // Sets the width before the caption width, so the fields come out as 216 - 90 = 126 and 200 - 90
  // = 110 wide, and both start at x 90. Read-only and disabled together are what make the value
  // show greyed.
  const auto make = [](TNumPanel& AField, int AWidth, bool AEllipsis) {
    AField.resize(AWidth, 21);
    AField.SetCaptionWidth(90);
    AField.SetDecimals(1);
    AField.SetValue(10.5f);
    AField.SetSuffix("MJ/kgDM");
    AField.SetEllipsis(AEllipsis);
    AField.SetReadOnly(true);
    AField.SetEnabled(false);
  };
  TNumPanel withButton;
  make(withButton, 216, true);
  TNumPanel without;
  make(without, 200, false);
  const QImage shown = GrabWidget(withButton, 216, 21, "edit_panel_greyed_suffix_ellipsis");
  const QImage reference = GrabWidget(without, 200, 21, "edit_panel_greyed_suffix");
  int differing = 0;
  // Compares x 0 to 198 and y 1 to 19, leaving out the top and bottom frame rows and column 199,
  // where only the narrower field has its right frame.
  for (int y = 1; y < 20; ++y)
    for (int x = 0; x < 199; ++x)
      if (PixelAt(shown, x, y) != PixelAt(reference, x, y)) ++differing;
  EXPECT_EQ(differing, 0) << "value and suffix placed as without the button";
  // The suffix starts its own width plus 4 left of the frame pixel at 199. The area covers 40 by
  // 15 pixels from there.
  const QRect suffix(200 - 1 - 4 - CachedTextWidth(TFont{}, 96, "MJ/kgDM"), 3, 40, 15);
  const QColor face = PixelAt(reference, suffix.left(), 2);
  // Guards the comparison above, which two blank fields would also pass: more than 20 of the 600
  // pixels must differ from the background sampled just above the area.
  EXPECT_GT(suffix.width() * suffix.height() - CountPixels(reference, suffix, face), 20) << "the suffix is drawn";
}

// A value a field shows but takes no input for (a computed figure, a page of a farm open read-only) is selectable and
// copyable, never editable: a click in its box selects it in the selection colours, Ctrl+C copies it as the box shows
// it, and nothing of it can be typed over. A field that takes input leaves the click to its editor.
TEST(EditPanel, AValueThatTakesNoInputIsSelectedAndCopiedNotEdited) {
  const struct {
    const char* name;
    // Each case builds its field on demand and hands it over as the base type, so one loop can
    // drive number, text and list fields alike.
    std::function<std::unique_ptr<TEditPanel>()> make;
    const char* shown;
  } kCases[] = {
      {"read-only number", [] {
         auto field = std::make_unique<TNumPanel>();
         field->SetDecimals(1);
         field->SetValue(10.5f);
         field->SetReadOnly(true);
         return std::unique_ptr<TEditPanel>(std::move(field));
       }, "10.5"},
      {"disabled read-only number (a read-only farm)", [] {
         auto field = std::make_unique<TNumPanel>();
         field->SetDecimals(0);
         field->SetValue(38);
         // The suffix is painted beside the value but does not belong to it: the text copied is
         // "38", not "38%".
         field->SetSuffix("%");
         field->SetReadOnly(true);
         field->SetEnabled(false);
         return std::unique_ptr<TEditPanel>(std::move(field));
       }, "38"},
      {"disabled read-only text", [] {
         auto field = std::make_unique<TStringPanel>();
         field->SetText("Baleage");
         field->SetReadOnly(true);
         field->SetEnabled(false);
         return std::unique_ptr<TEditPanel>(std::move(field));
       }, "Baleage"},
      {"read-only list", [] {
         auto field = std::make_unique<TListPanel>();
         field->SetItems({"Romney", "Perendale"});
         field->SetItemIndex(1);
         field->SetReadOnly(true);
         return std::unique_ptr<TEditPanel>(std::move(field));
       }, "Perendale"},
  };
  const QColor selection = ToQColor(clHighlight);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeClipboard clipboard;
    std::unique_ptr<TEditPanel> field = c.make();
    Standard(*field);
    field->SetCaption("Value");
    const TRect box = field->BoxRect();
    const QRect boxArea(box.Left, box.Top, box.Width(), box.Height());
    // Since c is a reference into the table, the subtraction gives the index of the case, which
    // keeps the image names of the cases apart.
    const std::string name = std::string("edit_panel_value_") + std::to_string(&c - kCases);
    const QImage before = GrabWidget(*field, 200, 21, name);
    EXPECT_EQ(CountPixels(before, boxArea, selection), 0);
    ASSERT_TRUE(field->ValueSelectable());

    ClickThroughWindow(*field, QPoint(box.Left + 6, 10));
    EXPECT_TRUE(field->GetValueSelected());
    const QImage selected = GrabWidget(*field, 200, 21, name + "_selected");
    // The selection band sits behind the value's text at the box's left (its top rows above the text are wholly in
    // the selection colour), not over the whole box.
    EXPECT_EQ(CountPixels(selected, QRect(box.Left + 1, 2, 12, 2), selection), 24);
    EXPECT_EQ(CountPixels(selected, QRect(box.Right - 4, 3, 3, 15), selection), 0);

    QTest::keyClick(field.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.GetText(), c.shown);
    // Sent while the value is still selected, when an editor would replace the selection with the
    // typed digit.
    QTest::keyClick(field.get(), Qt::Key_9);
    EXPECT_EQ(field->GetText(), c.shown) << "typed over";

    field->clearFocus();
    // Sent by hand, because Qt delivers a focus-out from clearFocus only if the widget really had
    // the focus.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field.get(), &out);
    EXPECT_FALSE(field->GetValueSelected());
    EXPECT_EQ(CountPixels(GrabWidget(*field, 200, 21, name + "_left"), boxArea, selection), 0);
  }
  {
    SCOPED_TRACE("a field that takes input");
    TFakeClipboard clipboard;
    TNumPanel field;
    Standard(field);
    field.SetValue(7);
    EXPECT_FALSE(field.ValueSelectable());
    ClickThroughWindow(field, QPoint(field.BoxRect().Left + 6, 10));
    EXPECT_FALSE(field.GetValueSelected());
    // Returns false and leaves the clipboard empty, so a caller can tell that nothing was copied.
    EXPECT_FALSE(field.CopyValue());
    EXPECT_FALSE(clipboard.HasText());
  }
}
