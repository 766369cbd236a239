/*
 * Shows help pages in a browser beside two lists, groups and the topics of the selected group,
 * narrowed by a search text. The selection lives in FData and the lists are rebuilt from it:
 * LoadGroups leads to LoadTopics, which leads to ShowSelTopic, which loads the page. A user's
 * click enters that chain at the matching step, while a filter change or a topic asked for by name
 * starts it from the top. FLoading keeps selections made during a rebuild from entering the chain
 * again.
 */
#include "app/online/dialogs/frm_help.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "app/online/cloud_help.h"
#include "cloud/help_data.h"
#include "common/app/helpdesk.h"
#include "common/app/tovrel_persist.h"
#include "common/draw/color_utils.h"
#include "controls/base/align_layout.h"
#include "controls/base/custom_panel.h"
#include "controls/base/splitter_control.h"
#include "controls/menu_panel/menu_panel.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "frames/navigation/navigator_images.h"
#include "platform/window/qt/qt_form_window.h"

namespace {

constexpr int kHelpTopHeight = 26;     // pixels
constexpr int kHelpFooterHeight = 21;  // pixels
constexpr int kHelpFilterWidth = 153;  // pixels
constexpr TColour kHelpBarColour = 0xE0E0E0;
constexpr TColour kHelpSplitterColour = 0xE6FAFF;
constexpr TColour kHelpListColour = 0x389253;
constexpr int kHelpFolderImage = 10;  // of the farm tree's pictures
constexpr int kHelpPageImage = 4;     // of the view menu's pictures
// Loading and saving share this key for both the window and the left panel; after a change,
// layouts stored earlier are no longer found.
constexpr const char* kHelpLayoutKey = "Help";

// Gives an empty path when there is no cloud help object. The constructor keeps the result in
// FFolder, so the index and the pages come from the same folder for the window's whole life.
std::string CloudHelpFolder() {
  TCloudHelp* help = GetCloudHelp();
  return help ? help->Cloud().LocalPath() : std::string();
}

QLabel* HelpFooterLabel(QWidget& AParent, const std::string& AText, Qt::Alignment AAlign) {
  auto* label = new QLabel(QString::fromStdString(AText), &AParent);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(AAlign | Qt::AlignVCenter);
  return label;
}

}  // namespace

TfrmHelp::TfrmHelp(QWidget* AOwner)
    : TModalForm("TfrmHelp", AOwner), FData(std::make_unique<THelpData>()), FFolder(CloudHelpFolder()) {
  setWindowTitle(QStringLiteral("Tovrel Cloud Help"));
  resize(kClientWidth, kClientHeight);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  setFont(font);
  // Must come before the splitter and browser are added, since both cast layout() to TAlignLayout.
  new TAlignLayout(this);
  // The order matters: the folder picture becomes index 0 and the page picture index 1, the
  // numbers LoadGroups and LoadTopics pass to Add1.
  FImages.Add(MakeTreeImages().GetBitmap(kHelpFolderImage));
  FImages.Add(MakeMenuImages().GetBitmap(kHelpPageImage));

  pnlTop = AddAlignedPanel(*this, alTop, kClientWidth, kHelpTopHeight);
  pnlTop->SetColor(kHelpBarColour);
  lblFilter = new QLabel(QStringLiteral("Search Help"), pnlTop);
  lblFilter->setGeometry(8, 5, 70, 16);
  edtFilter = new QLineEdit(pnlTop);
  edtFilter->setGeometry(80, 2, kHelpFilterWidth, 22);
  connect(edtFilter, &QLineEdit::textChanged, this, [this] { edtFilterChange(); });
  btnClearSearch = new QToolButton(pnlTop);
  btnClearSearch->setGeometry(80 + kHelpFilterWidth + 2, 2, 22, 22);
  btnClearSearch->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
  btnClearSearch->setAutoRaise(true);
  btnClearSearch->hide();
  connect(btnClearSearch, &QToolButton::clicked, this, [this] { btnClearSearchClick(); });

  pnlFooter = AddAlignedPanel(*this, alBottom, kClientWidth, kHelpFooterHeight);
  pnlFooter->SetColor(kHelpBarColour);
  // Integer division: 862 / 3 = 287, so the labels start at 8, 287 and 574 and the last one ends
  // at 853.
  const int third = kClientWidth / 3;
  lblHelp1 = HelpFooterLabel(*pnlFooter, kHelpdeskName, Qt::AlignLeft);
  lblHelp1->setGeometry(8, 0, third - 8, kHelpFooterHeight);
  TTovrelPersist* persist = FindPersist();
  lblHelp2 = HelpFooterLabel(*pnlFooter, persist ? persist->GetAsString("HelpdeskTelephone") : kHelpdeskTelephone,
                             Qt::AlignHCenter);
  lblHelp2->setGeometry(third, 0, third, kHelpFooterHeight);
  lblHelp3 = HelpFooterLabel(*pnlFooter, kHelpdeskHours, Qt::AlignRight);
  lblHelp3->setGeometry(2 * third, 0, third - 8, kHelpFooterHeight);

  pnlLeft = AddAlignedPanel(*this, alLeft, kLeftWidth, kClientHeight - kHelpTopHeight - kHelpFooterHeight);
  MenuPanel1 = new TMenuPanel(pnlLeft);
  MenuPanel1->SetAlign(alLeft);
  MenuPanel1->SetMultiSelect(false);
  MenuPanel1->SetImages(&FImages);
  MenuPanel1->SetColor(LightenColor(kHelpListColour, 50));
  MenuPanel1->OnSelect = [this](TMenuPanelItem*) { MenuPanel1Select(); };
  MenuPanel2 = new TMenuPanel(pnlLeft);
  MenuPanel2->SetAlign(alClient);
  MenuPanel2->SetMultiSelect(false);
  MenuPanel2->SetImages(&FImages);
  MenuPanel2->SetColor(LightenColor(kHelpListColour, 70));
  MenuPanel2->OnSelect = [this](TMenuPanelItem*) { MenuPanel2Select(); };

  Splitter2 = new TSplitterControl(this);
  Splitter2->SetAlign(alLeft);
  Splitter2->resize(4, Splitter2->height());
  Splitter2->OnPaint = [](TSplitterControl&, TQtCanvas& ACanvas, const TRect& ARect) {
    ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
    ACanvas.SetBrushColour(kHelpSplitterColour);
    ACanvas.FillRect(ARect);
  };
  Splitter2->OnMoved = [this](TSplitterControl&) { Splitter2Moved(); };
  static_cast<TAlignLayout*>(layout())->addWidget(Splitter2);

  WebBrowser1 = new QTextBrowser(this);
  // Links between help pages open in this browser; external ones are not handed to the desktop.
  WebBrowser1->setOpenLinks(true);
  WebBrowser1->setOpenExternalLinks(false);
  TAlignLayout::SetAlign(*WebBrowser1, alClient);
  static_cast<TAlignLayout*>(layout())->addWidget(WebBrowser1);

  // Restoring waits until pnlLeft exists, and Splitter2Moved follows it so that the two lists
  // share the restored width. The index is read before LoadGroups, which fills the lists from it.
  if (persist) {
    TQtFormWindow window(*this);
    persist->LoadForm(window, kHelpLayoutKey);
    persist->LoadPanel(*pnlLeft, kHelpLayoutKey);
  }
  Splitter2Moved();
  FData->LoadIndex(FFolder);
  LoadGroups();
}

TfrmHelp::~TfrmHelp() {
  if (TTovrelPersist* persist = FindPersist()) {
    // An exception leaving a destructor would end the program. The child widgets are still alive
    // here, so pnlLeft can be read.
    try {
      persist->SavePanel(*pnlLeft, kHelpLayoutKey);
      TQtFormWindow window(*this);
      persist->SaveForm(window, kHelpLayoutKey);
    } catch (...) {
      // A layout that cannot be stored is not worth an error at closing.
    }
  }
}

// Rows point straight at the groups held by FData and do not own them. A group hidden by the
// filter gets no row, so when it was the selected one, no row is selected here.
void TfrmHelp::LoadGroups() {
  FLoading = true;
  MenuPanel1->Clear();
  THelpGroup* selected = FData->SelGroup();
  for (int i = 0; i < FData->Count(); ++i) {
    THelpGroup& group = FData->GetGroup(i);
    if (!group.Visible()) continue;
    TMenuPanelItem* item = MenuPanel1->Add1(group.Caption(), isNormal, 0);
    item->SetData(&group);
    if (&group == selected) item->SetSelected(true);
  }
  // Cleared before LoadTopics, whose early return leaves the flag untouched; otherwise later
  // clicks would be ignored.
  FLoading = false;
  LoadTopics();
}

// Without a selected group the topic list and the page stay as they were.
void TfrmHelp::LoadTopics() {
  TMenuPanelItem* item = MenuPanel1->FirstSelected();
  auto* group = item ? static_cast<THelpGroup*>(item->GetData()) : nullptr;
  if (!group) return;
  // Recorded in FData first because ShowSelTopic finds the page through FData's selected group.
  group->SetSelected();
  FLoading = true;
  MenuPanel2->Clear();
  // Count includes topics the filter hides: a group with three topics, all filtered out, still
  // shows its list, though empty, while a group without topics hides it.
  MenuPanel2->setVisible(group->Count() > 0);
  THelpTopic* selected = group->SelTopic();
  for (int i = 0; i < group->Count(); ++i) {
    THelpTopic& topic = group->GetTopic(i);
    if (!topic.Visible()) continue;
    TMenuPanelItem* row = MenuPanel2->Add1(topic.Caption(), isNormal, 1);
    row->SetData(&topic);
    if (&topic == selected) row->SetSelected(true);
  }
  FLoading = false;
  ShowSelTopic();
}

// The row's topic is stored as the selection and then read back through FData, so the page follows
// the data and not the row. With no topic row selected the current page stays.
void TfrmHelp::ShowSelTopic() {
  TMenuPanelItem* item = MenuPanel2->FirstSelected();
  auto* topic = item ? static_cast<THelpTopic*>(item->GetData()) : nullptr;
  if (!topic) return;
  topic->SetSelected();
  THelpGroup* group = FData->SelGroup();
  THelpTopic* shown = group ? group->SelTopic() : nullptr;
  if (!shown) return;
  WebBrowser1->setSource(QUrl(QString::fromStdString(shown->FilePath(FFolder))));
  WebBrowser1->reload();  // past the browser's cache
}

void TfrmHelp::edtFilterChange() {
  const std::string text = edtFilter->text().toStdString();
  FData->ApplyFilter(text);
  btnClearSearch->setVisible(!text.empty());
  btnClearSearch->setEnabled(!text.empty());
  // Comes after ApplyFilter, as the rebuild reads each group's and topic's Visible.
  LoadGroups();
}

// Clearing a non-empty field emits textChanged, so edtFilterChange lifts the filter, hides the
// button and rebuilds the lists.
void TfrmHelp::btnClearSearchClick() { edtFilter->clear(); }

// Gives the group list half of the left panel, rounded down: 128 of the initial 257 pixels.
void TfrmHelp::Splitter2Moved() { MenuPanel1->resize(pnlLeft->width() / 2, MenuPanel1->height()); }

void TfrmHelp::MenuPanel1Select() {
  if (!FLoading) LoadTopics();
}

void TfrmHelp::MenuPanel2Select() {
  if (!FLoading) ShowSelTopic();
}

// Group and topic are both selected before LoadGroups, because the rebuild takes its selected rows
// from them. An unknown name changes nothing and does not show the window.
void TfrmHelp::ShowTopicByName(const std::string& AName) {
  THelpTopic* topic = FData->GetTopicByName(AName);
  if (!topic) return;
  topic->Parent().SetSelected();
  topic->SetSelected();
  LoadGroups();
  ShowModeless();
}
