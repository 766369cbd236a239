// A small page with one field of each kind, used as property pages use them: filled from a model object with the
// fields' events detached, edited by the user, each OnValidate writing the model.
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/popup_date_form.h"
#include "controls/fields/popup_list_form.h"
#include "controls/fields/string_panel.h"
#include "controls/grid/flat_scroll_bar.h"
#include "controls/grid/paint_panel.h"
#include "support/fake_screen.h"
#include "support/qt/mouse_input.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// The model object behind the page: a paddock's name, area, pasture kind and last grazing date; every setter call is
// written down.
struct TFakePaddockRecord {
  std::string Name = "Home block";
  float Area = 12.5f;     // ha
  int Pasture = 2;        // index into the page's pasture kinds
  double Grazed = 45397;  // day number
  std::vector<std::string> Writes;

  void SetName(const std::string& AName) {
    Name = AName;
    Writes.push_back("name");
  }
  void SetArea(float AArea) {
    Area = AArea;
    Writes.push_back("area");
  }
  void SetPasture(int AIndex) {
    Pasture = AIndex;
    Writes.push_back("pasture");
  }
  void SetGrazed(double ADate) {
    Grazed = ADate;
    Writes.push_back("grazed");
  }
};

// The page: its Refresh puts the model's values into the fields with their events detached, then attaches the handlers
// that write each validated field into the model.
class TPaddockFieldPage : public QWidget {
public:
  explicit TPaddockFieldPage(TFakePaddockRecord& AModel) : FModel(AModel) {
    auto* layout = new QVBoxLayout(this);
    Name = new TStringPanel(this);
    Area = new TNumPanel(this);
    Pasture = new TListPanel(this);
    Grazed = new TDatePanel(this);
    for (TEditPanel* field : std::vector<TEditPanel*>{Name, Area, Pasture, Grazed}) {
      field->setFixedSize(220, 21);
      field->SetFieldWidth(130);
      layout->addWidget(field);
    }
    Name->SetCaption("Name");
    Area->SetCaption("Area");
    Area->SetSuffix("ha");
    Area->SetDecimals(1);
    Pasture->SetCaption("Pasture");
    Pasture->SetItems({"Ryegrass/clover", "Chicory", "Plantain", "-", "Lucerne"});
    Grazed->SetCaption("Last grazed");
  }

  void Refresh() {
    Detach();
    Name->SetText(FModel.Name);
    Area->SetValue(FModel.Area);
    Pasture->SetItemIndex(FModel.Pasture);
    Grazed->SetMin(EncodeDate(2024, 3, 1));
    Grazed->SetMax(EncodeDate(2024, 5, 31));
    Grazed->SetDate(FModel.Grazed);
    Attach();
  }

  TStringPanel* Name;
  TNumPanel* Area;
  TListPanel* Pasture;
  TDatePanel* Grazed;

private:
  void Detach() {
    for (TEditPanel* field : std::vector<TEditPanel*>{Name, Area, Pasture, Grazed}) {
      field->SetOnChange(nullptr);
      field->SetOnValidate(nullptr);
    }
  }
  void Attach() {
    Name->SetOnValidate([this](QWidget&) { FModel.SetName(Name->GetText()); });
    Area->SetOnValidate([this](QWidget&) { FModel.SetArea(Area->GetValue()); });
    Pasture->SetOnValidate([this](QWidget&) { FModel.SetPasture(Pasture->GetItemIndex()); });
    Grazed->SetOnValidate([this](QWidget&) { FModel.SetGrazed(Grazed->GetDate()); });
  }

  TFakePaddockRecord& FModel;
};

QRect FieldBoxOf(const TEditPanel& AField) {
  const TRect box = AField.BoxRect();
  return QRect(AField.x() + box.Left, AField.y() + box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

}  // namespace

TEST(FieldPage, UserEditsReachTheModelAndRefreshingWritesNothingBack) {
  TFakeScreen screen(1920, 1080);
  TFakePaddockRecord model;
  TPaddockFieldPage page(model);
  page.Refresh();
  page.resize(240, 110);
  page.show();
  page.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
  const QImage filled = page.grab().toImage();
  WriteTestPng(filled, "field_page_filled");
  EXPECT_EQ(page.Name->GetText(), "Home block");
  EXPECT_EQ(page.Area->GetText(), "12.5");
  EXPECT_EQ(page.Pasture->GetText(), "Plantain");
  EXPECT_EQ(page.Grazed->GetText(), "15 Apr 24");
  for (const TEditPanel* field : std::vector<const TEditPanel*>{page.Name, page.Area, page.Pasture, page.Grazed}) {
    SCOPED_TRACE(field->GetCaption());
    EXPECT_GT(CountDarkPixels(filled, FieldBoxOf(*field), 80), 15) << "the value shows";
  }
  EXPECT_TRUE(model.Writes.empty());

  // Typing a name and Enter, then Tab to the area.
  page.Name->SetFocus();
  QTest::keyClicks(&page.Name->Edit(), "Hill paddock");
  QTest::keyClick(&page.Name->Edit(), Qt::Key_Return);
  QTest::keyClick(&page.Name->Edit(), Qt::Key_Tab);
  ASSERT_TRUE(page.Area->Focused());
  // A new area, and Tab away: validated once, rounded to the field's decimal.
  QTest::keyClicks(&page.Area->Edit(), "20.27");
  QTest::keyClick(&page.Area->Edit(), Qt::Key_Tab);
  EXPECT_FALSE(page.Area->Focused());
  EXPECT_EQ(page.Area->GetText(), "20.3");

  // Choosing in the list popup.
  ClickThroughWindow(*page.Pasture, QPoint(150, 10));
  TPopupListForm& list = page.Pasture->ListForm();
  ASSERT_TRUE(list.isVisible());
  QTest::mousePress(list.ListBox().viewport(), Qt::LeftButton, {},
                    list.ListBox().visualItemRect(list.ListBox().item(4)).center());
  EXPECT_FALSE(list.isVisible());

  // Choosing in the calendar: May on show, then 10 May (a Friday in the second week row).
  ClickThroughWindow(*page.Grazed, QPoint(150, 10));
  TPopupDateForm& calendar = page.Grazed->DateForm();
  ASSERT_TRUE(calendar.isVisible());
  calendar.ScrollBar().SetPosition(2);
  const QImage may = calendar.grab().toImage();
  WriteTestPng(may, "field_page_calendar");
  QTest::mousePress(&calendar.CalPanel(), Qt::LeftButton, {}, QPoint(140, 60));
  EXPECT_FALSE(calendar.isVisible());
  WriteTestPng(page.grab().toImage(), "field_page_edited");

  EXPECT_EQ(model.Writes, (std::vector<std::string>{"name", "area", "pasture", "grazed"}));
  EXPECT_EQ(model.Name, "Hill paddock");
  EXPECT_EQ(model.Name, page.Name->GetText());
  EXPECT_FLOAT_EQ(model.Area, 20.3f);
  EXPECT_EQ(page.Pasture->GetText(), "Lucerne");
  EXPECT_EQ(model.Pasture, 4);
  EXPECT_EQ(model.Grazed, EncodeDate(2024, 5, 10));
  EXPECT_EQ(page.Grazed->GetText(), "10 May 24");

  // The model changes elsewhere; refreshing shows it and writes nothing back.
  model.Name = "Back flat";
  model.Area = 7.4f;
  model.Pasture = 0;
  model.Grazed = EncodeDate(2024, 3, 2);
  page.Refresh();
  EXPECT_EQ(model.Writes.size(), 4u);
  EXPECT_EQ(page.Name->GetText(), "Back flat");
  EXPECT_EQ(page.Area->GetText(), "7.4");
  EXPECT_EQ(page.Pasture->GetText(), "Ryegrass/clover");
  EXPECT_EQ(page.Grazed->GetText(), "02 Mar 24");
  page.close();
}

namespace {

// The page's x of the first column holding dark ink inside the field's box; -1 when none does.
int FirstInkColumn(const QImage& AImage, const TEditPanel& AField) {
  const QRect box = FieldBoxOf(AField);
  for (int x = box.left(); x <= box.right(); ++x)
    if (CountDarkPixels(AImage, QRect(x, box.top(), 1, box.height()), 110) > 0) return x;
  return -1;
}

}  // namespace

// Text, number, list and date fields in one column start their values at one x, editable (the text and number
// fields show their inner edits) and read-only (every field paints its value).
TEST(FieldPage, ValuesStartAtOneColumnEditableAndReadOnly) {
  TFakeScreen screen(1920, 1080);
  TFakePaddockRecord model;
  model.Name = "12 Hill";
  TPaddockFieldPage page(model);
  page.Refresh();
  page.Area->SetAlignment(Qt::AlignLeft);
  page.Pasture->SetItems({"12 Hill", "Chicory"});
  page.Pasture->SetItemIndex(0);
  const std::vector<TEditPanel*> fields{page.Name, page.Area, page.Pasture, page.Grazed};
  // Every value starts with "1", so the first ink column is the glyph's left edge in each.
  page.Area->SetValue(12.5f);
  page.Grazed->SetDate(EncodeDate(2024, 4, 15));
  std::vector<int> editable;
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "editable");
    for (TEditPanel* field : fields) field->SetReadOnly(readOnly);
    const QImage image = GrabWidget(page, 240, 110, readOnly ? "field_page_read_only" : "field_page_editable");
    EXPECT_EQ(page.Name->Edit().isVisibleTo(page.Name), !readOnly);
    std::vector<int> columns;
    for (TEditPanel* field : fields) columns.push_back(FirstInkColumn(image, *field));
    ASSERT_GE(columns[0], 0);
    EXPECT_EQ(columns, std::vector<int>(fields.size(), columns[0]));
    if (!readOnly) editable = columns;
    else EXPECT_EQ(columns, editable);
  }
}
