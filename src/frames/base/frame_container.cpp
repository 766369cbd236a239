/*
 * Turns the display frame into a tabbed host: the header and first tool bar are hidden, and the
 * second tool bar carries the tabs and the close button. A tab click sets the selected index and
 * calls Refresh, which updates each child and parents just the selected one into pnlDisplayBack.
 * The index is read from the settings when first needed and written back by the destructor. Its
 * key comes from the title's help page, so that page must be set before the first refresh.
 */
#include "frames/base/frame_container.h"

#include <algorithm>
#include <stdexcept>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "controls/small/panel_frame.h"
#include "frames/base/drawn_picture.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr int kToolBarHeight = 28;  // pixels
constexpr int kCloseSize = 24;      // pixels
constexpr int kTabWidth = 150;      // pixels, at most

// The picture on every tab: a sheet with lines of text.
TBitmapImageList MakeContainerImages() {
  TBitmapImageList images;
  images.Add(DrawnPicture([](QPainter& APainter) {
    APainter.setPen(QColor(64, 64, 64));
    APainter.setBrush(Qt::white);
    APainter.drawRect(3, 1, 9, 13);
    APainter.setPen(QColor(40, 90, 160));
    for (int y = 4; y <= 11; y += 2) APainter.drawLine(5, y, 10, y);
  }));
  return images;
}

// The close button's cross.
QImage MakeCloseGlyph() {
  const TBitmap picture = DrawnPicture([](QPainter& APainter) {
    APainter.setPen(QPen(QColor(60, 60, 60), 2));
    APainter.drawLine(4, 4, 11, 11);
    APainter.drawLine(11, 4, 4, 11);
  });
  return ToQImage(picture);
}

}  // namespace

TFrameContainer::TFrameContainer(QWidget* AOwner) : TFrameDisplay(AOwner), ImageListButtons(MakeContainerImages()) {
  btnClose = new TPanelButton(pnlToolBar2);
  btnClose->SetAlign(alRight);
  btnClose->resize(kCloseSize, kCloseSize);
  btnClose->SetBevelled(false);
  btnClose->SetGlyph(MakeCloseGlyph());
  TFont font = btnClose->GetFont();
  font.Name = "Tahoma";
  btnClose->SetFont(font);
  // OnCloseBox is looked up at the click, so it may be set at any time after construction.
  btnClose->SetOnClick([this](QWidget&) {
    if (OnCloseBox) OnCloseBox(*this);
  });
  pnlHeader->hide();
  pnlToolBar1->hide();
  PanelFrameSubToolBar->hide();
  pnlToolBar2->show();
  pnlToolBar2->resize(pnlToolBar2->width(), kToolBarHeight);
  // Loaded treats the controls that exist at this moment; tab buttons come later and get their
  // down colour in AddFrame.
  Loaded();
}

TFrameContainer::~TFrameContainer() {
  // An index never read stays unwritten: storing -1 would open the next container on no child.
  if (FSelIndex >= 0) {
    try {
      if (TTovrelPersist* persist = FindPersist()) persist->SetAsInt(IndexKey(), FSelIndex);
    } catch (const std::exception&) {
      // A refused write loses the choice for the next page only; a destructor must not throw.
    }
  }
  // Frees the widgets before the QWidget base deletes its remaining children. A deleted widget
  // takes itself off its parent's list, so Qt does not free the shown child or the buttons again.
  Clear();
}

const TViewFrameClass& TFrameContainer::FrameContainerClass() {
  static const TViewFrameClass kClass{"TFrameContainer", [](QWidget* AOwner) { return new TFrameContainer(AOwner); },
                                      &TFrameDisplay::FrameDisplayClass()};
  return kClass;
}

const TViewFrameClass& TFrameContainer::GetFrameClass() const { return FrameContainerClass(); }

TFrameDisplay& TFrameContainer::AddFrame(const TViewFrameClass& AClass, const std::string& ACaption) {
  // The new frame stays with this pointer until the cast has shown its kind, so a class of another
  // kind is freed when the exception leaves.
  std::unique_ptr<TViewFrame> view(AClass.Create(nullptr));
  auto* frame = dynamic_cast<TFrameDisplay*>(view.get());
  if (!frame) throw std::logic_error("A container holds display frames only.");
  view.release();
  FFrames.emplace_back(frame);
  TAlignLayout::SetAlign(*frame, alClient);

  auto* button = new TPanelButton(pnlToolBar2);
  FButtons.emplace_back(button);
  button->SetAlign(alLeft);
  button->resize(kTabWidth, button->height());
  button->SetCaption(ACaption.empty() ? frame->Title().GetPageName() : ACaption);
  // The click handler keeps this number. It stays right because children are only appended or
  // cleared all together.
  const int index = Count() - 1;
  TFont font = button->GetFont();
  font.Name = "Tahoma";
  font.Size = 9;
  button->SetFont(font);
  button->SetOnClick([this, index](QWidget&) { TabClick(index); });
  button->SetBevelled(false);
  button->SetAutoHideCaption(false);
  button->SetGlyph(ToQImage(ImageListButtons.GetBitmap(0)));
  button->SetGlyphOpaque(false);
  button->SetDownColor(Palette().ButtonDown().Face());
  return *frame;
}

void TFrameContainer::Clear() {
  while (!FFrames.empty()) FFrames.pop_back();
  while (!FButtons.empty()) FButtons.pop_back();
}

void TFrameContainer::TabClick(int AIndex) {
  // Set before Refresh, because ReadSelIndex leaves an index of 0 or more alone. The listener is
  // called last, when GetHelpPage already answers for the new child.
  FSelIndex = AIndex;
  Refresh();
  if (OnNewFrame) OnNewFrame(*this);
}

std::string TFrameContainer::IndexKey() const { return Title().GetHelpPage() + "index"; }

void TFrameContainer::ReadSelIndex() const {
  if (FSelIndex >= 0) return;
  TTovrelPersist* persist = FindPersist();
  // Without settings the first child is chosen. The stored number is not compared with Count here,
  // which is why GetHelpPage tests the range itself.
  FSelIndex = persist ? persist->GetAsInt(IndexKey()) : 0;
}

std::string TFrameContainer::GetHelpPage() const {
  ReadSelIndex();
  if (FSelIndex < 0 || FSelIndex >= Count()) return "";
  return GetFrame(FSelIndex).GetHelpPage();
}

void TFrameContainer::RefreshColor() {
  TFrameDisplay::RefreshColor();
  // The base version walks the widgets parented to this frame; the waiting children have no parent
  // and must be reached through the list.
  for (const auto& frame : FFrames) frame->RefreshColor();
}

void TFrameContainer::Refresh() {
  TFrameDisplay::Refresh();
  const TColorPair& tabs = Palette().MenuPanel();
  pnlToolBar2->SetColor(tabs.Face());
  btnClose->SetColor(tabs.Face());
  btnClose->setVisible(GetShowCloseBox() && !GetFaded());
  ReadSelIndex();
  for (int i = 0; i < Count(); ++i) {
    TFrameDisplay& frame = GetFrame(i);
    // The lock and the object go in before the child's Refresh, which reads both for its warning,
    // title and colours.
    frame.SetLocked(GetLocked());
    frame.SetSelObject(GetSelObject());
    frame.Refresh();
    TPanelButton& button = GetButton(i);
    TFont font = button.GetFont();
    if (i == FSelIndex) {
      // Qt hides a widget when its parent changes, so the child is moved only when it is not yet
      // in place, and show() has to follow.
      if (frame.parentWidget() != pnlDisplayBack) {
        frame.setParent(pnlDisplayBack);
        pnlDisplayBack->AlignLayout().addWidget(&frame);
      }
      frame.show();
      button.SetColor(clHighlight);
      font.Color = clHighlightText;
    } else {
      // Losing the parent also hides the child, so it does not appear as a window of its own.
      if (frame.parentWidget()) frame.setParent(nullptr);
      button.SetColor(tabs.Face());
      font.Color = tabs.Text();
    }
    button.SetFont(font);
  }
}

void TFrameContainer::FrameResize() {
  TFrameDisplay::FrameResize();
  // Guards the division by Count below.
  if (FFrames.empty()) return;
  int room = width();
  // isHidden tells whether the button itself was hidden; isVisible would also be false while the
  // whole container is not on screen.
  if (!btnClose->isHidden()) room -= btnClose->width();
  // With 400 pixels of room, three tabs get 133 each, while two would get 200 and are held at 150.
  const int tab = std::min(kTabWidth, room / Count());
  for (const auto& button : FButtons) button->resize(tab, button->height());
}
