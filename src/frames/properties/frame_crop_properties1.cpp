/*
 * Edits one crop through a column of fields, and can open the same sheet in a modal window.
 * Refresh takes up the selected crop with its calendar and farm context, then FillLists prepares
 * the choices and date limits and FillValues shows the crop. Each validate handler passes its one
 * value to the crop and calls FillValues again, so that figures depending on it are read back from
 * the crop. FFeeds ties the feed box to the feeds by position, so the two have to be filled
 * together.
 */
#include "frames/properties/frame_crop_properties1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>
#include <string>

#include "common/month_code.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/small/modal_form.h"
#include "frames/pages/crop_sheet_rules.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/feed/crop.h"
#include "model/feed/feed.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/screen.h"

namespace {

// The sheet's geometry, in pixels.
constexpr int kCropSheetWidth = 300;
constexpr int kCropSheetHeight = 300;
constexpr int kCropLeft = 8;
constexpr int kCropFieldWidth = 190;
constexpr int kCropCaptionWidth = 85;
constexpr int kCropRowHeight = 25;
// The notes start 4 pixels right of the fields, at 8 + 190 + 4 = 202, which leaves them 300 - 202
// - 2 = 96 pixels of width.
constexpr int kCropNoteLeft = kCropLeft + kCropFieldWidth + 4;
constexpr int kCropNoteWidth = kCropSheetWidth - kCropNoteLeft - 2;

template <class TField>
TField* NewCropField(QWidget* AParent, const std::string& ACaption, int ARow) {
  auto* field = new TField(AParent);
  field->SetCaption(ACaption);
  field->SetCaptionWidth(kCropCaptionWidth);
  // Rows are 25 pixels apart and fields 21 high, leaving a gap of 4; row 3 starts at 6 + 3 * 25 =
  // 81.
  field->setGeometry(kCropLeft, 6 + ARow * kCropRowHeight, kCropFieldWidth, 21);
  return field;
}

TNumPanel* NewCropNum(QWidget* AParent, const std::string& ACaption, int ARow, int ADecimals) {
  TNumPanel* field = NewCropField<TNumPanel>(AParent, ACaption, ARow);
  field->SetDecimals(ADecimals);
  return field;
}

// The note takes the row number of the field it belongs to and stands to its right.
QLabel* NewCropNote(QWidget* AParent, const char* AText, int ARow, TColour AColour) {
  auto* note = new QLabel(AText, AParent);
  note->setGeometry(kCropNoteLeft, 6 + ARow * kCropRowHeight, kCropNoteWidth, 21);
  // The widget's own palette cannot be changed in place, so a copy is altered and set back.
  QPalette palette = note->palette();
  palette.setColor(QPalette::WindowText, ToQColor(AColour));
  note->setPalette(palette);
  return note;
}

}  // namespace

TFrameCropProperties1::TFrameCropProperties1(QWidget* AOwner) : TFrameProperties(AOwner) {
  FEditable = true;
  Title().SetPageName("Crop Properties");
  PanelBack->resize(kCropSheetWidth + 2, kCropSheetHeight + 2);

  pnlCrop = new TCustomPanel(PanelFront);
  pnlCrop->SetBevelOuter(bvNone);
  pnlCrop->setGeometry(0, 0, kCropSheetWidth, kCropSheetHeight);
  cbxFeedType = NewCropField<TListPanel>(pnlCrop, "Feed Type", 0);
  edtArea = NewCropNum(pnlCrop, "Area", 1, 1);
  edtArea->SetSuffix("ha");
  lblZeroArea = NewCropNote(pnlCrop, "(zero area)", 1, clRed);
  edtDryMatter = NewCropNum(pnlCrop, "Dry Matter", 2, 0);
  edtDryMatter->SetSuffix("%");
  edtDryMatter->SetReadOnly(true);
  edtDate1 = NewCropField<TDatePanel>(pnlCrop, "Date In", 3);
  edtDate2 = NewCropField<TDatePanel>(pnlCrop, "Date Out", 4);
  edtFollowedBy = NewCropField<TListPanel>(pnlCrop, "Followed by", 5);
  // The order counts: index 0 stands for regrassing in both FillValues and edtFollowedByValidate.
  edtFollowedBy->SetItems({"New Pasture", "Another Crop"});
  edtYield = NewCropNum(pnlCrop, "Yield", 6, 1);
  lblZeroYield = NewCropNote(pnlCrop, "(zero yield)", 6, clRed);
  edtTotalYield = NewCropNum(pnlCrop, "Total Yield", 7, 1);
  edtTotalUtilised = NewCropNum(pnlCrop, "Total Utilised", 8, 1);
  edtTotalUtilised->SetReadOnly(true);
  cbxCostApplies = new QCheckBox(QStringLiteral("Cost Applies"), pnlCrop);
  // Starts where the captions end, at 8 + 85 = 93, and is 105 wide, so its right edge at 198 lines
  // up with the fields.
  cbxCostApplies->setGeometry(kCropLeft + kCropCaptionWidth, 6 + 9 * kCropRowHeight, kCropFieldWidth - kCropCaptionWidth, 21);
  // Shows the crop's setting only; it takes no input and has no handler.
  cbxCostApplies->setEnabled(false);
  edtTotalCost = NewCropNum(pnlCrop, "Total Cost", 10, 0);
  edtTotalCost->SetReadOnly(true);
  lblRegrassing = NewCropNote(pnlCrop, "", 10, clBlue);

  cbxFeedType->SetOnValidate([this](QWidget&) { cbxFeedTypeValidate(); });
  edtArea->SetOnValidate([this](QWidget&) { edtAreaValidate(); });
  edtYield->SetOnValidate([this](QWidget&) { edtYieldValidate(); });
  edtTotalYield->SetOnValidate([this](QWidget&) { edtTotalYieldValidate(); });
  edtFollowedBy->SetOnValidate([this](QWidget&) { edtFollowedByValidate(); });
  edtDate1->SetOnValidate([this](QWidget&) { edtDate1Validate(); });
  edtDate2->SetOnValidate([this](QWidget&) { edtDate2Validate(); });
  Loaded();
}

TFrameCropProperties1::~TFrameCropProperties1() {
  // The fields go first, while the sheet they report to is whole: a field that loses the focus as it goes validates.
  delete pnlCrop;
}

const TViewFrameClass& TFrameCropProperties1::FrameCropProperties1Class() {
  static const TViewFrameClass kClass{"TFrameCropProperties1",
                                      [](QWidget* AOwner) { return new TFrameCropProperties1(AOwner); },
                                      &TFrameProperties::FramePropertiesClass()};
  return kClass;
}

void TFrameCropProperties1::Refresh() {
  TFrameProperties::Refresh();
  FCrop = dynamic_cast<TCrop*>(GetSelObject());
  FCal = FCrop ? FCrop->GetCal() : nullptr;
  auto* farm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(FCrop));
  FContext = farm ? &farm->GetContext() : nullptr;
  show();
  EnableOutputs(false, false);
  // The lists come first, because FillValues looks the crop's feed up in FFeeds to choose the
  // item.
  FillLists();
  FillValues();
}

void TFrameCropProperties1::FillLists() {
  TLoadingScope loading(*this);
  auto* farm = dynamic_cast<TFarm*>(TFarmObject::FindFarm(FCrop));
  // The captions are built from FFeeds in the same order, so an item's index is also its feed's
  // index. That keeps two feeds with the same caption apart.
  FFeeds = farm ? crop_sheet::CropFeeds(farm->GetFeeds()) : std::vector<TFeed*>();
  std::vector<std::string> captions;
  for (const TFeed* feed : FFeeds) captions.push_back(feed->GetCaption());
  cbxFeedType->SetItems(captions);
  if (FCal) {
    // Both dates may lie up to six months before the run starts but not after it ends: a run
    // starting on 1 July accepts dates from 1 January of that year. Without a calendar the limits
    // stay as they were.
    const double first = IncMonth(FCal->GetRun().GetStartDate(), -6);
    const double last = FCal->GetRun().GetEndDate();
    for (TDatePanel* date : {edtDate1, edtDate2}) {
      date->SetMin(first);
      date->SetMax(last);
    }
  }
}

void TFrameCropProperties1::FillValues() {
  if (!FCrop) return;
  TLoadingScope loading(*this);
  const bool locked = GetLocked();
  // The list type is spelled out because the fields are of different classes and no common type
  // could be deduced. Dry matter, total utilised and total cost are absent: they are read-only
  // from the constructor on, and unlocking must not open them.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{cbxFeedType, edtArea, edtDate1, edtDate2, edtFollowedBy,
                                                              edtYield, edtTotalYield})
    field->SetReadOnly(locked);

  TFeed* feed = FCrop->GetFeed();
  cbxFeedType->SetItemIndex(crop_sheet::FeedIndex(FFeeds, feed));
  const float area = FCrop->GetArea();
  edtArea->SetValue(area);
  lblZeroArea->setVisible(area == 0);
  if (feed) edtDryMatter->SetValue(feed->GetDM());
  edtDate1->SetDate(FCrop->GetDate1());
  edtDate2->SetDate(FCrop->GetDate2());

  // The rule is given the crop itself and runs before the regrassing flag is read, so the item
  // chosen next shows the flag as it stands after the rule.
  edtFollowedBy->setVisible(crop_sheet::ApplyFollowedByRule(*FCrop));
  edtFollowedBy->SetItemIndex(FCrop->GetRegrassing() ? 0 : 1);

  const float yield = FCrop->GetRawYieldPerHa();
  edtYield->SetValue(yield);
  lblZeroYield->setVisible(yield == 0);
  const float total = FCrop->GetRawYield();
  // The number of decimals is chosen from the figure itself, separately for the total and the
  // utilised yield, so the two fields can differ.
  edtTotalYield->SetDecimals(crop_sheet::TotalDecimals(total));
  edtTotalYield->SetValue(total);
  const float utilised = FCrop->GetUtilisedYield();
  edtTotalUtilised->SetDecimals(crop_sheet::TotalDecimals(utilised));
  edtTotalUtilised->SetValue(utilised);
  // Greyed for a cash crop only; a crop without a feed leaves it enabled.
  edtTotalUtilised->SetEnabled(!(feed && feed->GetFeedClass() == fcCashCrop));
  if (feed) {
    const std::string unit = feed->GetUnitName();
    edtYield->SetSuffix(unit + "/ha");
    edtTotalYield->SetSuffix(unit);
    edtTotalUtilised->SetSuffix(unit);
  }
  {
    // Setting the box from code would emit its signals as a click does; the braces keep them
    // blocked for this one call.
    const QSignalBlocker blocker(cbxCostApplies);
    cbxCostApplies->setChecked(FCrop->GetCostApplies());
  }
  // Production and regrassing cost together; the note beside the field is worked out from this
  // same sum.
  const float cost = FCrop->GetProductionCostBest() + FCrop->GetRegrassingCostBest();
  edtTotalCost->SetPrefix(FContext ? FContext->GetDollarSign() : "$");
  edtTotalCost->SetValue(cost);
  const std::string note = crop_sheet::RegrassingCostNote(FCrop->GetRegrassing(), cost, FCrop->GetCostApplies());
  lblRegrassing->setText(QString::fromStdString(note));
  lblRegrassing->setVisible(!note.empty());
}

void TFrameCropProperties1::cbxFeedTypeValidate() {
  if (!FCrop) return;
  const int index = cbxFeedType->GetItemIndex();
  // An index of -1 (nothing chosen) or one past the end passes no feed instead of reading outside
  // FFeeds.
  crop_sheet::ChooseFeed(*FCrop, index >= 0 && index < static_cast<int>(FFeeds.size()) ? FFeeds[index] : nullptr);
  FillValues();
}

void TFrameCropProperties1::edtAreaValidate() {
  if (!FCrop) return;
  FCrop->SetArea(edtArea->GetValue());
  FillValues();
}

void TFrameCropProperties1::edtYieldValidate() {
  if (!FCrop) return;
  FCrop->SetRawYieldPerHa(edtYield->GetValue());
  FillValues();
}

void TFrameCropProperties1::edtTotalYieldValidate() {
  if (!FCrop) return;
  // The actual flag is updated only when SetTotalYield returns true; the sheet is refilled either
  // way, so the field shows what the crop now holds.
  if (crop_sheet::SetTotalYield(*FCrop, edtTotalYield->GetValue())) FCrop->UpdateActualFlag();
  FillValues();
}

void TFrameCropProperties1::edtFollowedByValidate() {
  if (!FCrop) return;
  // Any index other than 0, including -1 for no choice, turns regrassing off.
  FCrop->SetRegrassing(edtFollowedBy->GetItemIndex() == 0);
  FillValues();
}

void TFrameCropProperties1::edtDate1Validate() {
  if (!FCrop) return;
  // Both date handlers go through the crop_sheet rules, and the refill reads both dates back, so
  // the fields show the dates the crop really has.
  crop_sheet::SetDateIn(*FCrop, edtDate1->GetDate());
  FillValues();
}

void TFrameCropProperties1::edtDate2Validate() {
  if (!FCrop) return;
  crop_sheet::SetDateOut(*FCrop, edtDate2->GetDate());
  FillValues();
}

void ShowCropPropertiesWindow(TCrop& ACrop) {
  TModalForm form("TfrmCropProperties", QApplication::activeWindow());
  form.setWindowTitle(QString::fromStdString("Properties for " + ACrop.GetName()));
  auto* layout = new QVBoxLayout(&form);
  layout->setContentsMargins(0, 0, 0, 0);
  // Owned by the form, which stands on the stack, so the sheet is destroyed when this function
  // returns. The crop belongs to the caller and has to outlive the window.
  auto* sheet = new TFrameCropProperties1(&form);
  layout->addWidget(sheet);
  sheet->SetIsFloating(true);
  const int width = sheet->GetDefaultWidth() + 5;
  const int height = sheet->GetDefaultHeight() + 5;
  form.resize(width, height);
  const TScreen& screen = GetScreen();
  // Centres the window on the primary screen: 400 pixels wide on a screen of 1920, it starts at
  // (1920 - 400) / 2 = 760.
  form.move((screen.PrimaryWidth() - width) / 2, (screen.PrimaryHeight() - height) / 2);
  sheet->SetSelObject(&ACrop);
  form.ShowModal();
  // Called while the form, the sheet and the crop all still exist.
  sheet->TidyUp();
}
