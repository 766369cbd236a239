#include "controls/fields/num_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/base/beep.h"
#include "controls/fields/string_panel.h"

namespace {

// Counts the beeps of its lifetime instead of sounding them.
class BeepCounter {
public:
  BeepCounter() : FPrevious(SetBeepHandler([this] { ++Count; })) {}
  ~BeepCounter() { SetBeepHandler(std::move(FPrevious)); }
  BeepCounter(const BeepCounter&) = delete;
  BeepCounter& operator=(const BeepCounter&) = delete;
  int Count = 0;

private:
  std::function<void()> FPrevious;
};

// A shown, active window with a number field and a text field to move the focus to; events logged with the value
// the handler reads.
class NumPanelFixture : public ::testing::Test {
protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&Window);
    Field = new TNumPanel(&Window);
    Other = new TStringPanel(&Window);
    layout->addWidget(Field);
    layout->addWidget(Other);
    Field->SetOnChange([this](QWidget& ASender) { Log.push_back(&ASender == Field ? "change" : "change?"); });
    Field->SetOnValidate([this](QWidget& ASender) {
      Log.push_back(&ASender == Field ? "validate " + Field->GetText() : "validate?");
      Validated.push_back(Field->GetValue());
    });
    Window.resize(220, 60);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
  }

  void Type(const char* AText) { QTest::keyClicks(&Field->Edit(), AText); }
  void Key(Qt::Key AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QTest::keyClick(&Field->Edit(), AKey, AModifiers);
  }

  // Declared before the window, so the focus leaving the fields as the window closes still finds them.
  std::vector<std::string> Log;
  std::vector<float> Validated;
  BeepCounter Beeps;
  QWidget Window;
  TNumPanel* Field = nullptr;
  TStringPanel* Other = nullptr;
};

}  // namespace

TEST(NumPanel, ValueLivesInTheText) {
  const struct {
    float value;
    int decimals;
    bool displayZero;
    const char* text;
    float read;
  } kCases[] = {
      {2.346f, 2, true, "2.35", 2.35f},
      {0.0f, 2, false, "", 0.0f},
      {0.0f, 2, true, "0.00", 0.0f},
      {98765.4321f, 3, true, "98765.430", 98765.43f},
      {123456.789f, 2, true, "123456.80", 123456.8f},
      {12345678.0f, 0, true, "1.234568e+07", 12345680.0f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TNumPanel panel;
    int changes = 0;
    panel.SetOnChange([&](QWidget&) { ++changes; });
    panel.SetDecimals(c.decimals);
    panel.SetDisplayZero(c.displayZero);
    panel.SetChanged(true);
    panel.SetValue(c.value);
    EXPECT_EQ(panel.GetText(), c.text);
    EXPECT_FLOAT_EQ(panel.GetValue(), c.read);
    EXPECT_EQ(changes, 0);  // the program's writes are no user change
    EXPECT_FALSE(panel.GetChanged());
  }
  TNumPanel panel;
  panel.SetDecimals(1);
  panel.SetValue(-2.7f);
  EXPECT_EQ(panel.GetAsInteger(), -2);
  panel.SetAsInteger(7);
  EXPECT_EQ(panel.GetText(), "7.0");
}

TEST(NumPanel, DisplayZeroAndAllowMissingSwitchEachOther) {
  TNumPanel panel;
  panel.SetAllowMissing(true);
  panel.SetDisplayZero(false);
  EXPECT_FALSE(panel.GetAllowMissing());
  panel.SetAllowMissing(true);
  EXPECT_TRUE(panel.GetDisplayZero());

  // A host writes Value, then IsMissing, and reads back what it wrote.
  TNumPanel host;
  host.SetDecimals(1);
  host.SetValue(4.5f);
  host.SetIsMissing(false);
  EXPECT_FALSE(host.GetIsMissing());
  EXPECT_FLOAT_EQ(host.GetValue(), 4.5f);
  host.SetValue(0.0f);
  host.SetIsMissing(true);
  EXPECT_TRUE(host.GetIsMissing());
  EXPECT_EQ(host.GetText(), "");
  EXPECT_EQ(host.GetValue(), 0.0f);
}

TEST_F(NumPanelFixture, ReadingAnEmptiedFieldWritesAFormattedZero) {
  Field->SetDecimals(2);
  Field->SetValue(3.0f);
  Field->SetFocus();
  Key(Qt::Key_End);
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Backspace);
  EXPECT_EQ(Field->GetText(), "");
  EXPECT_EQ(Field->GetValue(), 0.0f);
  EXPECT_EQ(Field->GetText(), "0.00");
}

TEST_F(NumPanelFixture, AnEmptiedFieldThatAllowsMissingStaysEmptyOnEnter) {
  Field->SetAllowMissing(true);
  Field->SetValue(12.0f);
  Field->SetFocus();
  Key(Qt::Key_End);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Return);
  EXPECT_EQ(Field->GetText(), "");
  EXPECT_TRUE(Field->GetIsMissing());
  EXPECT_EQ(Field->GetValue(), 0.0f);
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "change", "validate "}));
}

TEST_F(NumPanelFixture, TypingFilterDropsAllButDigitsMinusAndPoint) {
  Field->SetFocus();
  Type("1,5");
  EXPECT_EQ(Field->GetText(), "15");
  Type("a -.");
  EXPECT_EQ(Field->GetText(), "15-.");
  EXPECT_EQ(Field->GetValue(), 0.0f);  // "15-." reads as nothing

  // Copy, cut and paste by keyboard do nothing; the editing keys work as usual.
  QApplication::clipboard()->setText("999");
  Field->SetValue(1234.0f);
  Field->SetFocus();  // selects the whole text
  Key(Qt::Key_V, Qt::ControlModifier);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Field->GetText(), "1234");
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "999");
  Key(Qt::Key_Home);
  Key(Qt::Key_Delete);
  Key(Qt::Key_Right);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_End);
  Key(Qt::Key_Left);
  Type("7");
  Key(Qt::Key_Return);
  EXPECT_EQ(Field->GetText(), "374");
  EXPECT_FLOAT_EQ(Validated.back(), 374.0f);
}

TEST_F(NumPanelFixture, EnterAlwaysValidatesLeavingOnlyAfterAChange) {
  Field->SetValue(5.0f);
  Field->SetFocus();
  Key(Qt::Key_Return);
  Key(Qt::Key_Return);
  Other->SetFocus();  // unchanged: no commit
  EXPECT_EQ(Log, (std::vector<std::string>{"validate 5", "validate 5"}));
  Log.clear();
  Field->SetFocus();
  Type("6");
  Other->SetFocus();
  EXPECT_EQ(Log, (std::vector<std::string>{"change", "validate 6"}));
}

TEST_F(NumPanelFixture, ValuesOutsideTheRangeAreClampedWithABeep) {
  Field->SetRangeMax(100.0f);
  Field->SetRangeMin(-5.0f);
  Field->SetFocus();
  Type("150");
  Key(Qt::Key_Return);
  EXPECT_EQ(Beeps.Count, 1);
  EXPECT_EQ(Field->GetText(), "100");
  EXPECT_EQ(Validated, std::vector<float>{100.0f});

  Field->SetRangeMax(80.0f);  // lowering the range clamps at once
  EXPECT_EQ(Beeps.Count, 2);
  EXPECT_EQ(Field->GetText(), "80");

  Field->SetFocus();
  Type("-9");
  Key(Qt::Key_Return);
  EXPECT_EQ(Beeps.Count, 3);
  EXPECT_EQ(Field->GetText(), "-5");
  EXPECT_FLOAT_EQ(Validated.back(), -5.0f);
}

TEST_F(NumPanelFixture, KeyEventsHaveThePanelAsSenderAndSeeFilteredCharacters) {
  std::vector<std::string> keys;
  const auto mark = [this](QWidget& ASender) { return &ASender == Field ? std::string() : std::string("?"); };
  Field->SetOnKeyDown([&](QWidget& ASender, int& AKey, TShiftState) {
    keys.push_back("down " + std::to_string(AKey) + mark(ASender));
  });
  Field->SetOnKeyPress(
      [&](QWidget& ASender, char& AKey) { keys.push_back(std::string("press ") + AKey + mark(ASender)); });
  Field->SetOnKeyUp(
      [&](QWidget& ASender, int& AKey, TShiftState) { keys.push_back("up " + std::to_string(AKey) + mark(ASender)); });
  Field->SetFocus();
  Type("x7");  // the press handler sees the letter that the filter then drops
  EXPECT_EQ(keys, (std::vector<std::string>{"down 88", "press x", "up 88", "down 55", "press 7", "up 55"}));
  EXPECT_EQ(Field->GetText(), "7");
}

// A click into a number field selects its whole text, so that typing replaces the value instead of adding to it;
// Ctrl+A selects it again once the caret has moved. A second click places the caret as usual.
TEST_F(NumPanelFixture, AClickOrCtrlASelectsTheWholeTextSoTypingReplacesIt) {
  Field->SetValue(560.0f);
  Other->SetFocus();
  const QPoint inside(Field->Edit().width() - 2, Field->Edit().height() / 2);
  QTest::mouseClick(&Field->Edit(), Qt::LeftButton, Qt::NoModifier, inside);
  ASSERT_TRUE(Field->GetFocused());
  EXPECT_EQ(Field->Edit().selectedText(), "560");
  Type("600");
  Key(Qt::Key_Return);
  EXPECT_EQ(Field->GetText(), "600");
  EXPECT_FLOAT_EQ(Validated.back(), 600.0f);

  Key(Qt::Key_End);
  Key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Field->Edit().selectedText(), "600");
  Type("9");
  EXPECT_EQ(Field->GetText(), "9");

  // The field has the focus already: the click places the caret, here at the end.
  QTest::mouseClick(&Field->Edit(), Qt::LeftButton, Qt::NoModifier, inside);
  EXPECT_FALSE(Field->Edit().hasSelectedText());
  Type("5");
  EXPECT_EQ(Field->GetText(), "95");
}
