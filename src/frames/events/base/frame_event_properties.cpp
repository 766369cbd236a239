/*
 * Shows one mob event on a card and writes each edit straight back into the model. The constructor
 * builds the band and its controls once; Refresh then takes the selected object, finds its mob and
 * calendar, and loads the date, captions, colours and logos from them. The handlers work on the
 * same three pointers, which ClearSelObject drops together, so after it they find no event and
 * leave the model alone. A changed date or sort position is followed by a refresh of the mob's
 * event sets, while the Actual box refreshes the surrounding list or, without one, the card
 * itself.
 */
#include "frames/events/base/frame_event_properties.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <initializer_list>
#include <utility>

#include "controls/base/bevel_panel.h"
#include "controls/base/custom_panel.h"
#include "controls/base/loading_scope.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/date_panel.h"
#include "frames/base/header_image.h"
#include "frames/events/list/frame_events.h"
#include "frames/events/rules/event_header_rules.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/stock/mob.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/prompt/message_prompt.h"
#include "platform/window/screen.h"

namespace {

constexpr int kCardWidth = 369;    // pixels
constexpr int kCardHeight = 300;   // pixels
constexpr int kCardTop = 9;        // pixels
constexpr int kBandHeight = 30;    // pixels
constexpr int kBandLeft = 122;     // pixels
constexpr int kDateWidth = 100;    // pixels
constexpr int kCRSWidth = 34;      // pixels
constexpr int kLogoHeight = 18;    // pixels
constexpr TColour kFarmIQLogoFarm = 0x3C6400;  // red 0, green 100, blue 60
constexpr TColour kFarmIQLogoIQ = 0x008CF0;    // red 240, green 140, blue 0
constexpr TColour kCRSLogoRed = 0x1E1E96;      // red 150, green 30, blue 30
constexpr int kMarginAround = 12;  // pixels

// A label that passes double clicks to AHandler.
class TClickLabel : public QLabel {
public:
  TClickLabel(QWidget* AParent, std::function<void()> AHandler) : QLabel(AParent), FHandler(std::move(AHandler)) {}

protected:
  // The base handler is not called, so the event stays accepted and does not travel up to the
  // band, whose filter would show the same message again.
  void mouseDoubleClickEvent(QMouseEvent* /*AEvent*/) override { FHandler(); }

private:
  std::function<void()> FHandler;
};

// The logo of a tool events are imported from, drawn by the program: the name in its colours on a white rounded
// tile with a frame in AFrame, AWidth pixels wide or, with 0, as wide as the name needs. AParts are the name's
// pieces, each in its own colour.
QPixmap DrawLogo(int AWidth, TColour AFrame, std::initializer_list<std::pair<const char*, TColour>> AParts) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  font.setBold(true);
  const QFontMetrics metrics(font);
  int textWidth = 0;
  for (const auto& [text, colour] : AParts) textWidth += metrics.horizontalAdvance(QString::fromUtf8(text));
  const int width = AWidth > 0 ? AWidth : textWidth + 8;
  QPixmap pixmap(width, kLogoHeight);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(ToQColor(AFrame), 1));
  painter.setBrush(Qt::white);
  // A one-pixel pen is centred on its path, so the half-pixel offset puts the frame on whole
  // pixels and keeps it inside the pixmap.
  painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, kLogoHeight - 1), 4, 4);
  painter.setFont(font);
  int x = (width - textWidth) / 2;
  // Centres the span from ascent to descent: with 10 above and 2 below the baseline it is (18 + 10
  // - 2) / 2 = 13, so the text runs from 3 to 15 of 18.
  const int baseline = (kLogoHeight + metrics.ascent() - metrics.descent()) / 2;
  for (const auto& [text, colour] : AParts) {
    painter.setPen(ToQColor(colour));
    painter.drawText(x, baseline, QString::fromUtf8(text));
    x += metrics.horizontalAdvance(QString::fromUtf8(text));
  }
  return pixmap;
}

}  // namespace

// No event is selected yet, so this only builds, wires and hides. A subclass constructor runs
// after it and may resize PanelBack, whose size the other methods read back instead of the
// constants.
TFrameEventProperties::TFrameEventProperties(QWidget* AOwner) : TFrameDisplay(AOwner) {
  PanelBack = new TCustomPanel(pnlDisplayBack);
  PanelBack->SetBevelOuter(bvNone);
  // The black back panel shows only in this one pixel around the client-aligned PanelFront, and
  // that is the card's border.
  PanelBack->SetBorderWidth(1);
  PanelBack->SetColor(clBlack);
  PanelBack->setGeometry(0, kCardTop, kCardWidth, kCardHeight);
  PanelFront = new TCustomPanel(PanelBack);
  PanelFront->SetAlign(alClient);
  PanelFront->SetBevelOuter(bvNone);
  PanelFront->SetFont(TFont{.Name = "Arial", .Size = 8});

  pnlEventHeader = new TBevelPanel(PanelFront);
  pnlEventHeader->SetAlign(alTop);
  pnlEventHeader->resize(pnlEventHeader->width(), kBandHeight);
  pnlEventHeader->SetColor(clSkyBlue);
  pnlEventHeader->SetFont(TFont{.Name = "Arial", .Size = 8, .Bold = true});
  pnlEventHeader->installEventFilter(this);

  pnlEventHeaderLeft = new TCustomPanel(pnlEventHeader);
  pnlEventHeaderLeft->SetAlign(alLeft);
  pnlEventHeaderLeft->SetBevelOuter(bvNone);
  pnlEventHeaderLeft->resize(kBandLeft, kBandHeight);
  imgPopout2 = new THeaderImage(THeaderImage::hiPopout, pnlEventHeaderLeft);
  imgPopout2->move(2, 6);
  imgPopout2->OnMouseUp = [this](bool ACtrl) { PopoutMouseUp(ACtrl); };
  edtDate = new TDatePanel(pnlEventHeaderLeft);
  edtDate->setGeometry(20, 4, kDateWidth, 21);
  // The field takes the whole control: the date panel has no caption here.
  edtDate->SetFieldWidth(kDateWidth);
  edtDate->SetFormat("dd mmm yy");
  edtDate->SetEllipsis(true);
  edtDate->SetOnValidate([this](QWidget&) { edtDateValidate(); });

  pnlCRS = new TCustomPanel(pnlEventHeader);
  pnlCRS->SetAlign(alRight);
  pnlCRS->SetBevelOuter(bvNone);
  pnlCRS->resize(kCRSWidth, kBandHeight);
  imgCRS = new TClickLabel(pnlCRS, [this] { ShowSourceDetails(); });
  imgCRS->setPixmap(DrawLogo(kCRSWidth - 4, kCRSLogoRed, {{"CRS", kCRSLogoRed}}));
  imgCRS->setGeometry(2, 6, kCRSWidth - 4, kLogoHeight);
  pnlCRS->hide();
  pnlFarmIQ = new TCustomPanel(pnlEventHeader);
  pnlFarmIQ->SetAlign(alRight);
  pnlFarmIQ->SetBevelOuter(bvNone);
  Image1 = new TClickLabel(pnlFarmIQ, [this] { ShowSourceDetails(); });
  const QPixmap farmIQ = DrawLogo(0, kFarmIQLogoFarm, {{"Farm", kFarmIQLogoFarm}, {"IQ", kFarmIQLogoIQ}});
  Image1->setPixmap(farmIQ);
  Image1->setGeometry(2, 6, farmIQ.width(), kLogoHeight);
  // Sized to its logo.
  pnlFarmIQ->resize(farmIQ.width() + 4, kBandHeight);
  pnlFarmIQ->hide();

  pnlEventHdrClient = new TCustomPanel(pnlEventHeader);
  pnlEventHdrClient->SetAlign(alClient);
  pnlEventHdrClient->SetBevelOuter(bvNone);
  lblEventHeader = new QLabel(pnlEventHdrClient);
  lblEventHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  TAlignLayout::SetAlign(*lblEventHeader, alTop);
  pnlEventHdrClient->AlignLayout().addWidget(lblEventHeader);
  lblEventMob = new QLabel(pnlEventHdrClient);
  lblEventMob->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  TAlignLayout::SetAlign(*lblEventMob, alBottom);
  pnlEventHdrClient->AlignLayout().addWidget(lblEventMob);
  QFont regular = lblEventMob->font();
  regular.setBold(false);
  lblEventMob->setFont(regular);
  btnSortBack = new TPanelButton(pnlEventHdrClient);
  btnSortBack->setToolTip(QStringLiteral("Move event back (within this day)"));
  btnSortBack->SetOnClick([this](QWidget&) { btnSortBackClick(); });
  btnSortBack->hide();
  btnSortFwd = new TPanelButton(pnlEventHdrClient);
  btnSortFwd->setToolTip(QStringLiteral("Move event forward (within this day)"));
  btnSortFwd->SetOnClick([this](QWidget&) { btnSortFwdClick(); });
  btnSortFwd->hide();
  cbxActual = new QCheckBox(QStringLiteral("Actual"), pnlEventHeader);
  cbxActual->adjustSize();
  // The clicked signal is raised by the user's click but not by setChecked, so loading the box in
  // Refresh does not write to the event.
  connect(cbxActual, &QCheckBox::clicked, this, [this] { cbxActualClick(); });

  pnlHeader->hide();
  Loaded();
}

const TViewFrameClass& TFrameEventProperties::FrameEventPropertiesClass() {
  static const TViewFrameClass kClass{"TFrameEventProperties",
                                      [](QWidget* AOwner) { return new TFrameEventProperties(AOwner); }};
  return kClass;
}

const TViewFrameClass& TFrameEventProperties::GetFrameClass() const { return FrameEventPropertiesClass(); }

// Reads the card's present height, so an editor that resized PanelBack in its constructor gets a
// matching frame without overriding this.
int TFrameEventProperties::GetDefaultHeight() const {
  return GetScreen().CaptionButtonHeight() + PanelBack->height() + kMarginAround;
}

int TFrameEventProperties::GetDefaultWidth() const { return PanelBack->width() + kMarginAround; }

void TFrameEventProperties::FrameResize() {
  TFrameDisplay::FrameResize();
  PanelBack->move(CardLeft(width(), PanelBack->width()), kCardTop);
}

void TFrameEventProperties::RefreshScale() {
  TFrameDisplay::RefreshScale();
  FrameResize();
}

void TFrameEventProperties::ClearSelObject() {
  TFrameDisplay::ClearSelObject();
  FEvent = nullptr;
  FMob = nullptr;
  FCal = nullptr;
}

void TFrameEventProperties::Refresh() {
  TFrameDisplay::Refresh();
  pnlDisplayBack->SetColor(Palette().Properties().Face());
  imgPopout2->setVisible(!GetIsFloating());
  pnlHeader->hide();
  cbxActual->hide();
  // Placed by the band's width in the card, which is known before the band is laid out.
  const int bandWidth = PanelBack->width() - 2 * PanelBack->GetBorderWidth();
  // With a box 60 wide on the 369 card, the band is 369 - 2 = 367 and the box starts at 367 - 60 -
  // 2 = 305.
  cbxActual->move(bandWidth - cbxActual->width() - 2, (kBandHeight - cbxActual->height()) / 2);
  FrameResize();

  // The cast gives null for no selection or another kind of object, and the null then passes on to
  // FMob and FCal. In that case Refresh stops below, with the Actual box hidden and the rest of
  // the band as it was.
  FEvent = dynamic_cast<TMobEvent*>(GetSelObject());
  FMob = FEvent ? FEvent->GetAncestor<TMob>() : nullptr;
  FCal = FMob ? FMob->GetCal() : nullptr;
  if (!FEvent || !FMob || !FCal) return;

  const TLoadingScope loading(*this);
  const TMonthRange& run = FCal->GetRun();
  // The limits go in before the date, so the date is not loaded against the range of the event
  // shown before.
  edtDate->SetMin(EventDateMin(run.GetStartDate(), FMatingEvent));
  edtDate->SetMax(run.GetEndDate());
  edtDate->SetDate(FEvent->GetEventDate());
  const bool hasCRS = FEvent->GetCRS().GetAny();
  TImportEventID& source = FEvent->GetEventSource();
  edtDate->SetReadOnly(EventDateReadOnly(GetLocked(), FEvent->CanEdit, hasCRS, source.GetSource() == esFarmIQ));

  lblEventHeader->setText(QString::fromStdString(FEvent->GetCaption()));
  lblEventMob->setText(QString::fromStdString(FMob->GetMostRecentName(FEvent->GetMonthCode())));
  pnlEventHeader->SetCaption("");
  cbxActual->setChecked(FEvent->GetActual());
  // A read-only farm or a locked plan keeps its events' actual flags too.
  cbxActual->setEnabled(!GetLocked());

  // Setting an equal source sends no change notice, so a refresh of a marked event changes nothing.
  if (hasCRS && source.GetSource() != esCRS) source.SetSource(esCRS);
  // Read only after the source may have become esCRS above, so the first refresh of such an event
  // already shows its final colours.
  const TBandColors band = HeaderBandColors(static_cast<TColour>(source.GetColor()),
                                            static_cast<TColour>(source.GetTextColor()));
  pnlEventHeader->SetColor(band.Band);
  // The panels on the band show its colour.
  for (TCustomPanel* panel : {pnlEventHeaderLeft, pnlEventHdrClient, pnlCRS, pnlFarmIQ}) panel->SetColor(band.Band);
  pnlEventHeader->SetBevelShadowColor(band.Shadow);
  pnlEventHeader->SetBevelHighlightColor(band.Highlight);
  SetTextColor(*lblEventHeader, band.Text);
  SetTextColor(*lblEventMob, band.Text);

  // Asks the source again, since the step above may have changed it: an event with a CRS record
  // counts as esCRS by now, even if it was esFarmIQ. One of the two logos or the Actual box is
  // therefore shown, not two together.
  const bool fromFarmIQ = source.GetSource() == esFarmIQ;
  pnlCRS->setVisible(hasCRS);
  pnlFarmIQ->setVisible(fromFarmIQ);
  cbxActual->setVisible(!hasCRS && !fromFarmIQ);

  btnSortBack->SetEnabled(FEvent->GetCanSortBack());
  btnSortFwd->SetEnabled(FEvent->GetCanSortFwd());
  btnSortBack->hide();
  btnSortFwd->hide();
  FEvent->SetIsCurrent(true);
}

void TFrameEventProperties::edtDateValidate() {
  if (FEvent && FMob) {
    const double date = edtDate->GetDate();
    // A validation that leaves the date as it was skips all of this, so merely passing through the
    // field does not disturb the event or its sets.
    if (date != FEvent->GetEventDate()) {
      FEvent->SetEventDate(date);
      FMob->GetEvents().RefreshSets();
      FLastUsedControl = edtDate;
      FEvent->UpdateActualFlag();
      // The era is read after the new date is in, and this comes after UpdateActualFlag so that
      // the future rule has the last word, whatever that call decided.
      if (FEvent->GetEra() == meFuture) FEvent->SetActual(false);
    }
  }
  if (OnEditDate) OnEditDate(*this);
}

void TFrameEventProperties::cbxActualClick() {
  if (!FEvent || IsLoading(*cbxActual) || GetLocked()) return;
  FEvent->SetActual(cbxActual->isChecked());
  // The list reuses this editor for the same event, so its refresh never frees the frame whose handler runs here.
  for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
    if (auto* list = dynamic_cast<TFrameEvents*>(parent)) {
      // Only the nearest list above is refreshed, and the return skips the card's own Refresh at
      // the end, which serves an editor that has no such list above it.
      list->Refresh();
      return;
    }
  Refresh();
}

void TFrameEventProperties::ShowSourceDetails() {
  if (FEvent) MessageOK(FEvent->GetEventSource().GetAsString());
}

// Lowers the index by one, for example 3 to 2, and RefreshSets then brings the mob's event sets up
// to date. Whether a move is possible is settled in Refresh, which enables the button by
// GetCanSortBack.
void TFrameEventProperties::btnSortBackClick() {
  if (!FEvent || !FMob) return;
  FEvent->SetSortIndex(FEvent->GetSortIndex() - 1);
  FMob->GetEvents().RefreshSets();
}

void TFrameEventProperties::btnSortFwdClick() {
  if (!FEvent || !FMob) return;
  FEvent->SetSortIndex(FEvent->GetSortIndex() + 1);
  FMob->GetEvents().RefreshSets();
}

// Returning true ends the double click here; other events go to the base. An override must pass on
// what it does not handle, or the band loses its double click.
bool TFrameEventProperties::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == pnlEventHeader && AEvent->type() == QEvent::MouseButtonDblClick) {
    ShowSourceDetails();
    return true;
  }
  return TFrameDisplay::eventFilter(AWatched, AEvent);
}

void TFrameEventProperties::SetTextColor(QLabel& ALabel, TColour AColor) {
  QPalette palette = ALabel.palette();
  palette.setColor(QPalette::WindowText, ToQColor(AColor));
  ALabel.setPalette(palette);
}
