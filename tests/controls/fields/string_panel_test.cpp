#include "controls/fields/string_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// A shown, active window holding a text field and a second field to move the focus to; the events are logged with
// their sender.
class StringPanelFixture : public ::testing::Test {
protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&Window);
    Field = new TStringPanel(&Window);
    Other = new TStringPanel(&Window);
    layout->addWidget(Field);
    layout->addWidget(Other);
    Field->SetOnChange([this](QWidget& ASender) { Log.push_back(&ASender == Field ? "change" : "change?"); });
    Field->SetOnValidate([this](QWidget& ASender) {
      Log.push_back(&ASender == Field ? "validate " + Field->GetText() : "validate?");
    });
    Window.resize(220, 60);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  // Declared before the window, so the focus leaving the fields as the window closes still finds them.
  std::vector<std::string> Log;
  QWidget Window;
  TStringPanel* Field = nullptr;
  TStringPanel* Other = nullptr;
};

}  // namespace

TEST_F(StringPanelFixture, EnterValidatesOnEveryReleaseAndLeavingOnlyAfterAChange) {
  Field->SetFocus();
  ASSERT_TRUE(Field->Focused());
  QTest::keyClicks(&Field->Edit(), "ab");
  QTest::keyClick(&Field->Edit(), Qt::Key_Return);
  QTest::keyClick(&Field->Edit(), Qt::Key_Return);  // nothing changed: still validates
  EXPECT_EQ(Field->GetText(), "ab");               // Enter typed no character
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "change", "validate ab", "validate ab"}));
  EXPECT_EQ(Field->Edit().selectedText(), "ab");  // validation selects the whole text

  Log.clear();
  Other->SetFocus();  // leaving an unchanged field commits nothing
  EXPECT_TRUE(Log.empty());
  // An auto-repeated release is not a commit.
  Field->SetFocus();
  QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
  QApplication::sendEvent(&Field->Edit(), &repeat);
  EXPECT_TRUE(Log.empty());
}

TEST_F(StringPanelFixture, ProgramWritesReportAChangeSoLeavingValidatesOnce) {
  Field->SetFocus();
  Field->SetText("Home block");
  Field->SetText("Home block");  // the same text writes nothing
  Other->SetFocus();
  Field->SetFocus();
  Other->SetFocus();
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "validate Home block"}));
}

TEST_F(StringPanelFixture, AutoCapitalCapitalisesTypingKeepingTheCaret) {
  Field->SetAutoCapital(true);
  Field->SetFocus();
  QTest::keyClicks(&Field->Edit(), "o'brien 2nd ave");
  EXPECT_EQ(Field->GetText(), "O'Brien 2nd Ave");
  // Typing in the middle keeps the caret where the user typed.
  Field->SetSelStart(2);
  QTest::keyClicks(&Field->Edit(), "x");
  EXPECT_EQ(Field->GetText(), "O'XBrien 2nd Ave");
  EXPECT_EQ(Field->GetSelStart(), 3);

  TStringPanel later;
  later.SetText("café au lait");
  later.SetAutoCapital(true);  // switching it on re-runs the text at once
  EXPECT_EQ(later.GetText(), "Café Au Lait");
}

TEST_F(StringPanelFixture, PasswordShowsBulletsAndKeepsTheText) {
  Field->SetFocus();
  QTest::keyClicks(&Field->Edit(), "s3cr");
  Field->SetIsPassword(true);
  EXPECT_EQ(Field->GetText(), "s3cr");
  EXPECT_EQ(Field->Edit().displayText(), QString(4, QChar(0x2022)));
  Field->SetIsPassword(false);
  EXPECT_EQ(Field->Edit().displayText(), "s3cr");
}

TEST_F(StringPanelFixture, CharCaseAndMaxLengthActOnTyping) {
  Field->SetText("Mixed");
  Field->SetCharCase(TFieldEdit::ecUpperCase);
  Field->SetMaxLength(8);
  Field->SetFocus();
  Field->Edit().end(false);
  QTest::keyClicks(&Field->Edit(), "abcdef");
  EXPECT_EQ(Field->GetText(), "MixedABC");  // typed text converted, the program's text kept; cut at 8
  Field->SetMaxLength(0);
  Field->SetCharCase(TFieldEdit::ecLowerCase);
  QTest::keyClicks(&Field->Edit(), "XYZ");
  EXPECT_EQ(Field->GetText(), "MixedABCxyz");
}

TEST(StringPanel, ReadOnlyAndDisabledHideTheEditAndPaintThroughTheBase) {
  const QColor readOnlyBack(255, 255, 192);
  TStringPanel panel;
  panel.SetFieldWidth(100);
  panel.SetText("Pasture");
  panel.SetReadOnlyColor(RGBColor(255, 255, 192));
  GrabWidget(panel, 200, 21, "string_panel_editable");
  const TRect box = panel.BoxRect();
  EXPECT_TRUE(panel.Edit().isVisibleTo(&panel));
  const TRect inner = panel.InnerRect();
  EXPECT_EQ(panel.Edit().geometry(), QRect(inner.Left, inner.Top, inner.Right - inner.Left, inner.Bottom - inner.Top));

  panel.SetReadOnly(true);
  const QImage readOnly = GrabWidget(panel, 200, 21, "string_panel_read_only");
  EXPECT_FALSE(panel.Edit().isVisibleTo(&panel));
  EXPECT_EQ(panel.Edit().width(), 0);
  const QRect boxArea(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
  EXPECT_GT(CountDarkPixels(readOnly, boxArea, 80), 20);  // the text, painted by the base
  EXPECT_GT(CountPixels(readOnly, boxArea, readOnlyBack), 500);
  EXPECT_EQ(CountPixels(readOnly, boxArea, kWhite), 0);
  panel.SetFocus();
  EXPECT_FALSE(panel.Focused());

  panel.SetReadOnly(false);
  panel.SetEnabled(false);
  const QImage disabled = GrabWidget(panel, 200, 21, "string_panel_disabled");
  EXPECT_FALSE(panel.Edit().isVisibleTo(&panel));
  EXPECT_EQ(panel.Edit().width(), 0);
  EXPECT_EQ(CountOtherPixels(disabled, boxArea, kFace), 0);  // an empty box
  panel.SetFocus();
  EXPECT_FALSE(panel.Focused());
}

TEST(StringPanel, PromptNarrowsTheEmptyEditAndTheFirstCharacterWidensIt) {
  TStringPanel panel;
  panel.SetFieldWidth(100);
  panel.SetPrompt("name");
  const QImage image = GrabWidget(panel, 200, 21, "string_panel_prompt");
  const TRect inner = panel.InnerRect();
  EXPECT_EQ(panel.Edit().width(), panel.GetPromptMargin());
  EXPECT_GT(CountPixels(image, QRect(inner.Left + 4, inner.Top, 30, inner.Bottom - inner.Top), kFrameGrey) +
                CountDarkPixels(image, QRect(inner.Left + 4, inner.Top, 30, inner.Bottom - inner.Top), 160),
            5);  // the grey prompt shows beside the narrow edit
  panel.Edit().insert("K");
  EXPECT_EQ(panel.Edit().width(), inner.Right - inner.Left);
  panel.Edit().clear();
  EXPECT_EQ(panel.Edit().width(), panel.GetPromptMargin());
}

namespace {

// How many pixels of the rectangle satisfy the test (exact components, alpha ignored).
int CountStringPanelPixels(const QImage& AImage, const QRect& ARect, const std::function<bool(QColor)>& ATest) {
  int count = 0;
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (int x = ARect.left(); x <= ARect.right(); ++x)
      if (ATest(PixelAt(AImage, x, y))) ++count;
  return count;
}

}  // namespace

TEST(StringPanel, ReadOnlyTextIsPaintedInTheReadOnlyFontOnItsColour) {
  const QColor readOnlyBack(255, 255, 192);
  TStringPanel panel;
  panel.SetFieldWidth(100);
  panel.SetText("Pasture");
  panel.SetReadOnlyColor(RGBColor(255, 255, 192));
  TFont fieldFont = panel.GetFieldFont();
  fieldFont.Color = RGBColor(0, 0, 255);
  panel.SetFieldFont(fieldFont);
  TFont readOnlyFont = panel.GetReadOnlyFont();
  readOnlyFont.Color = RGBColor(255, 0, 0);
  panel.SetReadOnlyFont(readOnlyFont);
  panel.SetReadOnly(true);
  const QImage image = GrabWidget(panel, 200, 21, "string_panel_read_only_colours");
  const TRect box = panel.BoxRect();
  const QRect boxArea(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
  // Red text over the pale yellow: its antialiased edges blend the two, so every pixel of the box keeps full red and
  // the text shows as pixels with little green left; nothing is drawn in the field font's blue.
  EXPECT_EQ(CountStringPanelPixels(image, boxArea, [](QColor AColor) { return AColor.red() != 255; }), 0);
  EXPECT_GT(CountStringPanelPixels(image, boxArea, [](QColor AColor) { return AColor.green() < 128; }), 10);
  EXPECT_EQ(CountStringPanelPixels(image, boxArea, [](QColor AColor) { return AColor.blue() > 192; }), 0);
  EXPECT_GT(CountPixels(image, boxArea, readOnlyBack), 500);

  panel.SetReadOnly(false);  // editable: the edit shows the text in the field font
  const QImage editable = GrabWidget(panel, 200, 21, "string_panel_field_colours");
  EXPECT_EQ(CountStringPanelPixels(editable, boxArea, [](QColor AColor) { return AColor.blue() != 255; }), 0);
  EXPECT_GT(CountStringPanelPixels(editable, boxArea, [](QColor AColor) { return AColor.red() < 128; }), 10);
}

TEST_F(StringPanelFixture, KeyEventsHaveThePanelAsSender) {
  std::vector<std::string> keys;
  const auto sender = [this](QWidget& ASender) { return &ASender == Field ? std::string() : std::string("?"); };
  Field->SetOnKeyDown([&](QWidget& ASender, int& AKey, TShiftState) {
    keys.push_back("down " + std::to_string(AKey) + sender(ASender));
  });
  Field->SetOnKeyPress([&](QWidget& ASender, char& AKey) {
    keys.push_back(std::string("press ") + AKey + sender(ASender));
    if (AKey == 'q') AKey = 'Q';  // a handler may change the character
  });
  Field->SetOnKeyUp([&](QWidget& ASender, int& AKey, TShiftState) {
    keys.push_back("up " + std::to_string(AKey) + sender(ASender));
  });
  Field->SetFocus();
  QTest::keyClick(&Field->Edit(), Qt::Key_Q);
  QTest::keyClick(&Field->Edit(), Qt::Key_Return);
  EXPECT_EQ(keys, (std::vector<std::string>{"down 81", "press q", "up 81", "down 13", "press \r", "up 13"}));
  EXPECT_EQ(Field->GetText(), "Q");
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "validate Q"}));
}
