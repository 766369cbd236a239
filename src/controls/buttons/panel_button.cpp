/*
 * Draws a panel as a push, toggle or radio button with an optional glyph, caption and arrow, and
 * turns mouse clicks into Click. Most setters store a value and ask for a repaint; Paint then
 * measures the parts, centres them and hands each to its own paint method. A press flattens the
 * bevel and ReleaseLook restores it unless the button is down. Click applies the toggle and radio
 * rules, fires FOnClick and then opens the popup menu, which a timer keeps from opening again at
 * once.
 */
#include "controls/buttons/panel_button.h"

#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

#include <cmath>
#include <utility>

#include "common/draw/color_utils.h"
#include "common/text/text_utils.h"
#include "controls/base/event_guard.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"
#include "platform/timer/timer_factory.h"

namespace {

struct TPercentPoint {
  int X;
  int Y;
};

// The arrow shapes pointing left, in percent of the arrow's size, y downwards.
const std::vector<TPercentPoint>& ArrowShape(TArrowStyle AStyle) {
  static const std::vector<TPercentPoint> kShapes[] = {
      {{25, 50}, {75, 100}, {75, 0}},
      {{50, 50}, {50, 0}, {0, 50}, {50, 100}, {50, 50}, {100, 100}, {100, 0}},
      {{38, 0}, {13, 0}, {13, 100}, {38, 100}, {38, 50}, {88, 100}, {88, 0}, {38, 50}},
      {{50, 0}, {0, 50}, {50, 100}, {50, 75}, {100, 75}, {100, 25}, {50, 25}},
      {{25, 25}, {0, 50}, {25, 75}, {25, 60}, {100, 60}, {100, 40}, {25, 40}},
      {{37, 50}, {62, 75}, {62, 25}},
      {{25, 50}, {60, 80}, {68, 80}, {33, 50}, {68, 20}, {60, 20}},
  };
  // The style's value is the index, so the rows above must stay in the order of TArrowStyle.
  return kShapes[AStyle];
}

}  // namespace

TPanelButton::TPanelButton(QWidget* AParent)
    : TCustomPanel(AParent),
      FArrowFill(RGBColor(128, 128, 128)),
      FArrowFrame(clBlack),
      FDownColor(LightenColor(clBtnFace, 50)),
      FColor(clBtnFace) {
  resize(50, 22);
  SetFont(TFont{"Tahoma", 8});
  SetBevelOuter(bvRaised);
  SetBevelInner(bvNone);
  UpdateFace();
  MakeKeyboardButton();
}

TPanelButton::~TPanelButton() {
  // The timer's callback captures this, so it must not fire once the button is gone.
  if (FMenuTimer) FMenuTimer->Stop();
}

void TPanelButton::SetArrow(bool AArrow) {
  if (AArrow == FArrow) return;
  FArrow = AArrow;
  update();
}

void TPanelButton::SetArrowStyle(TArrowStyle AStyle) {
  if (AStyle == FArrowStyle) return;
  FArrowStyle = AStyle;
  if (FArrow) update();
}

void TPanelButton::SetArrowDir(TArrowDir ADir) {
  if (ADir == FArrowDir) return;
  FArrowDir = ADir;
  if (FArrow) update();
}

void TPanelButton::SetArrowFill(TColour AColor) {
  if (AColor == FArrowFill) return;
  FArrowFill = AColor;
  update();
}

void TPanelButton::SetArrowFrame(TColour AColor) {
  if (AColor == FArrowFrame) return;
  FArrowFrame = AColor;
  update();
}

void TPanelButton::SetArrowPos(TArrowPos APos) {
  if (APos == FArrowPos) return;
  FArrowPos = APos;
  update();
}

void TPanelButton::SetBevelled(bool ABevelled) {
  if (ABevelled == FBevelled) return;
  FBevelled = ABevelled;
  SetBevelOuter(FBevelled && !FDown ? bvRaised : bvNone);
  update();
}

void TPanelButton::SetCaption(const std::string& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  FTruncatedCaption = ACaption;
  update();
}

void TPanelButton::SetGlyph(const QImage& AGlyph) {
  FGlyph = AGlyph.copy();
  FHasMono = false;
  update();
}

void TPanelButton::SetIconPos(TIconPos APos) {
  FIconPos = APos;
  update();
}

void TPanelButton::SetToggle(bool AToggle) {
  if (AToggle == FToggle) return;
  FToggle = AToggle;
  update();
}

void TPanelButton::SetRadioButton(bool ARadio) {
  if (ARadio == FRadioButton) return;
  FRadioButton = ARadio;
  update();
}

void TPanelButton::SetDown(bool ADown) {
  if (ADown == FDown) return;
  // Stored before the siblings are told. A sibling put up has FDown false and so does not go round
  // the parent's children itself, which ends the calls.
  FDown = ADown;
  SetBevelOuter(FDown || !FBevelled ? bvNone : bvRaised);
  UpdateFace();
  update();
  // Every other panel button on the parent goes up, whatever its own radio flag.
  if (FRadioButton && FDown && parentWidget())
    for (QObject* child : parentWidget()->children())
      if (auto* button = dynamic_cast<TPanelButton*>(child); button && button != this) button->SetDown(false);
}

void TPanelButton::SetDownColor(TColour AColor) {
  if (AColor == FDownColor) return;
  FDownColor = AColor;
  UpdateFace();
  update();
}

void TPanelButton::SetColor(TColour AColor) {
  if (AColor == FColor) return;
  FColor = AColor;
  UpdateFace();
  update();
}

void TPanelButton::SetEnabled(bool AEnabled) {
  if (AEnabled == isEnabled()) return;
  setEnabled(AEnabled);
  update();
}

void TPanelButton::UpdateFace() {
  // The base panel holds the colour being painted and FColor the button's own, so the up colour is
  // kept while the down colour shows. A disabled button shows FColor even when it is down.
  const TColour face = FDown && isEnabled() ? FDownColor : FColor;
  if (TCustomPanel::GetColor() != face) TCustomPanel::SetColor(face);
}

void TPanelButton::changeEvent(QEvent* AEvent) {
  TCustomPanel::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange) UpdateFace();
}

void TPanelButton::PressLook() {
  if (!isEnabled()) return;
  SetBevelOuter(bvNone);
  update();
}

void TPanelButton::ReleaseLook() {
  if (FBevelled && !FDown) SetBevelOuter(bvRaised);
  update();
}

void TPanelButton::Click() {
  // With both flags set, a click on a button that is down puts it up and at once down again, so
  // the radio rule wins.
  if (FToggle) SetDown(!FDown);
  if (FRadioButton) SetDown(true);
  if (FOnClick) FOnClick(*this);
  if (FPopupMenu) {
    if (!FMenuTimer) {
      FMenuTimer = GetTimerFactory().CreateTimer();
      FMenuTimer->SetInterval(kMenuRearmTime);
      FMenuTimer->SetOnTimer([this] {
        FMenuTimer->Stop();
        FMenuShowing = false;
      });
    }
    // Until the timer clears FMenuShowing, a further click opens nothing and only restores the
    // look. Without this, a click that closes the popup and also reaches the button would bring
    // the menu straight back.
    if (!FMenuShowing) {
      FMenuTimer->Start();
      FMenuShowing = true;
      OpenMenu();
      return;
    }
  }
  ReleaseLook();
}

void TPanelButton::OpenMenu() { FPopupMenu->popup(mapToGlobal(QPoint(0, height() + 1))); }

void TPanelButton::mousePressEvent(QMouseEvent* AEvent) {
  FClicks.Press(*AEvent);
  PressLook();
}

void TPanelButton::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (FClicks.Release(*AEvent, *this)) GuardEvent([this] { Click(); });
  // Needed also when the release is no click, since the press has already flattened the bevel.
  ReleaseLook();
}

void TPanelButton::mouseDoubleClickEvent(QMouseEvent*) {
  FClicks.DoubleClick();
  PressLook();
  GuardEvent([this] { Click(); });
}

const QImage& TPanelButton::MonoGlyph() {
  if (!FHasMono) {
    FMonoGlyph = DisabledImage(FGlyph, FColor);
    FHasMono = true;
  }
  return FMonoGlyph;
}

std::vector<TPoint> TPanelButton::ArrowPolygon(TArrowStyle AStyle, TArrowDir ADir, int ASize, TPoint ACentre,
                                               int ACopy, int AExtraCopies) {
  // Only the centring uses the size rounded to a multiple of 4; the points scale with ASize
  // itself. Size 12 gives half = 6, so a point at 50 percent lands on the centre. Size 10 gives
  // nearbyint(2.5) = 2 and half = 4, so it lands 5 - 4 = 1 pixel beyond.
  const int q = static_cast<int>(std::nearbyint(ASize / 4.0)) * 4;
  const int half = q / 2;
  std::vector<TPoint> points;
  for (TPercentPoint p : ArrowShape(AStyle)) {
    // Shifts come before the mirror and swap, so they follow the arrow's direction. Pointing left,
    // a double arrow moves a point at 50 percent to 35 in copy 0 and 65 in copy 1. A quad arrow
    // takes off 30 more, giving 5 and 35, and the mirror puts copies 2 and 3 at 95 and 65, facing
    // the other way.
    if (AExtraCopies > 0) p.X += ACopy == 0 || ACopy == 2 ? -15 : 15;
    if (AExtraCopies == 3) p.X -= 30;
    if (ADir == adRight || ADir == adDown || ACopy > 1) p.X = 100 - p.X;
    // Swapping the axes turns left into up and, after the mirror, right into down.
    if (ADir == adUp || ADir == adDown) std::swap(p.X, p.Y);
    points.push_back({ACentre.X - half + static_cast<int>(std::nearbyint(p.X * ASize / 100.0)),
                      ACentre.Y - half + static_cast<int>(std::nearbyint(p.Y * ASize / 100.0))});
  }
  return points;
}

void TPanelButton::DrawArrow(TCanvas& ACanvas, TArrowStyle AStyle, TArrowDir ADir, int ASize, TPoint ACentre,
                             bool ADouble, bool AQuad) {
  const int extra = AQuad ? 3 : ADouble ? 1 : 0;
  for (int copy = 0; copy <= extra; ++copy)
    ACanvas.Polygon(ArrowPolygon(AStyle, ADir, ASize, ACentre, copy, extra));
}

QImage TPanelButton::DisabledImage(const QImage& AGlyph, TColour AFace) {
  if (AGlyph.isNull()) return QImage();
  const QRgb shadow = ToQColor(clBtnShadow).rgb();
  const QRgb face = ToQColor(AFace).rgb();
  const QRgb highlight = ToQColor(clBtnHighlight).rgb();
  QImage image(AGlyph.size(), QImage::Format_RGB32);
  for (int y = 0; y < AGlyph.height(); ++y)
    for (int x = 0; x < AGlyph.width(); ++x) {
      const QRgb c = AGlyph.pixel(x, y);
      const int r = qRed(c);
      const int g = qGreen(c);
      const int b = qBlue(c);
      // Light: one component above 127 while another is not zero. Black, dark colours and pure primaries are dark.
      const bool light = (r > 127 && (g != 0 || b != 0)) || (g > 127 && (r != 0 || b != 0)) ||
                         (b > 127 && (r != 0 || g != 0));
      image.setPixel(x, y, light ? face : shadow);
    }
  // Each shadow pixel lights its neighbour one right and one down unless that is shadow too.
  // Shadow pixels are not overwritten, so the order of the scan does not matter; stopping one
  // short keeps the neighbour inside the image.
  for (int x = 0; x + 1 < image.width(); ++x)
    for (int y = 0; y + 1 < image.height(); ++y)
      if (image.pixel(x, y) == shadow && image.pixel(x + 1, y + 1) != shadow) image.setPixel(x + 1, y + 1, highlight);
  return image;
}

void TPanelButton::Paint(TQtCanvas& ACanvas) {
  // Shortened afresh from the full caption on each paint, so a widened button gets its text back.
  FTruncatedCaption = FCaption;
  UpdateFace();
  TCustomPanel::Paint(ACanvas);
  const int w = width();
  const int h = height();

  if (FExtraShadow && FBevelled) {
    ACanvas.SetPenWidth(1);
    ACanvas.SetPenStyle(TPenStyle::psSolid);
    ACanvas.SetPenMode(TPenMode::pmCopy);
    const auto line = [&](TColour AColor, std::vector<TPoint> APoints) {
      ACanvas.SetPenColour(AColor);
      ACanvas.Polyline(APoints);
    };
    if (!FDown) {
      line(clBlack, {{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
      line(clBtnShadow, {{w - 2, 1}, {w - 2, h - 2}, {0, h - 2}});
      line(cl3DLight, {{w - 3, 1}, {1, 1}, {1, h - 3}});
    } else {
      line(clBlack, {{w - 1, 0}, {0, 0}, {0, h - 1}});
      line(clBtnShadow, {{w - 2, 1}, {1, 1}, {1, h - 2}});
    }
  }

  ACanvas.SetFont(GetFont());
  // One letter e in the button's own font is the unit for gaps, and the arrow takes two. The
  // caption is measured and drawn in Tahoma instead, set just below.
  const int e = ACanvas.TextWidth("e");
  const int g = FGlyph.isNull() ? 0 : FGlyph.width();
  const int a = FArrow ? 2 * e : 0;
  TFont captionFont = GetFont();
  captionFont.Name = "Tahoma";
  ACanvas.SetFont(captionFont);
  int c = ACanvas.TextWidth(FCaption);
  bool showCaption = !FCaption.empty();

  int total;
  if (FIconPos == ipLeft || FIconPos == ipRight) {
    // Adds up the parts with gaps between those present. With e = 6, an arrow of 12, a glyph of 16
    // and a caption of 40 the row is 12 + 6 + 16 + 6 + 40 = 80.
    const auto lineWidth = [&](int ACaptionWidth, bool AAlwaysGap) {
      int t = a;
      if (a > 0 && (AAlwaysGap || g + ACaptionWidth > 0)) t += e;
      t += g;
      if (g > 0 && ACaptionWidth > 0) t += e;
      return t + ACaptionWidth;
    };
    total = lineWidth(c, false);
    if (total > w) {
      if (FAutoHideCaption) {
        showCaption = false;
        c = 0;
        total = lineWidth(0, false);
      } else {
        bool removed = false;
        // Each pass drops one character and measures the rest with the dots included. If the text
        // runs out before it fits, only the dots are left.
        while (total > w && !FTruncatedCaption.empty()) {
          PopCharacter(FTruncatedCaption);
          removed = true;
          total = lineWidth(ACanvas.TextWidth(FTruncatedCaption + "..."), true);
        }
        if (removed) FTruncatedCaption += "...";
        c = ACanvas.TextWidth(FTruncatedCaption);
      }
    }
  } else {
    total = a + (a > 0 ? e : 0) + g;
  }

  // The lambdas below share x as a cursor: each draws its part there and moves x past the part and
  // one gap, so the order of the calls is the order on screen.
  int x = (w - total) / 2;
  int y = h / 2;
  const auto arrow = [&](TArrowPos APos) {
    if (!FArrow || FArrowPos != APos) return;
    PaintArrow(ACanvas, x, y, e);
    x += 2 * e + e;
  };
  const auto glyph = [&] {
    if (g == 0) return;
    PaintGlyph(ACanvas, x, y);
    x += g + e;
  };
  const auto caption = [&] {
    if (!showCaption) return;
    PaintCaption(ACanvas, x, y);
    x += c + e;
  };
  switch (FIconPos) {
    case ipLeft:
      arrow(apLeft);
      glyph();
      caption();
      arrow(apRight);
      break;
    case ipRight:
      arrow(apLeft);
      caption();
      glyph();
      arrow(apRight);
      break;
    case ipTop:
    case ipBottom: {
      const bool top = FIconPos == ipTop;
      // For ipTop the arrow and glyph are centred e + 1 pixels above the middle and the caption as
      // far below; ipBottom swaps them. The caption is centred by its own width, so x is set again
      // for it.
      y = top ? y - e - 1 : y + e + 1;
      arrow(apLeft);
      glyph();
      arrow(apRight);
      x = (w - c) / 2;
      if (showCaption) PaintCaption(ACanvas, x, top ? h / 2 + e + 1 : h / 2 - e - 1);
      break;
    }
  }
}

void TPanelButton::PaintArrow(TQtCanvas& ACanvas, int AX, int AY, int AUnit) {
  ACanvas.SetPenWidth(1);
  ACanvas.SetPenStyle(TPenStyle::psSolid);
  ACanvas.SetPenMode(TPenMode::pmCopy);
  ACanvas.SetBrushStyle(TBrushStyle::bsSolid);
  const TPoint centre{AX + AUnit, AY};
  if (isEnabled()) {
    ACanvas.SetBrushColour(FArrowFill);
    ACanvas.SetPenColour(FArrowFrame);
    DrawArrow(ACanvas, FArrowStyle, FArrowDir, 2 * AUnit, centre, FDouble, FQuad);
    return;
  }
  // Etched: a highlight outline one pixel right and down, then the shadow outline at the true place.
  ACanvas.SetBrushColour(FColor);
  ACanvas.SetPenColour(clBtnHighlight);
  DrawArrow(ACanvas, FArrowStyle, FArrowDir, 2 * AUnit, {centre.X + 1, centre.Y + 1}, FDouble, FQuad);
  ACanvas.SetPenColour(clBtnShadow);
  DrawArrow(ACanvas, FArrowStyle, FArrowDir, 2 * AUnit, centre, FDouble, FQuad);
}

void TPanelButton::PaintGlyph(TQtCanvas& ACanvas, int AX, int AY) {
  ACanvas.SetClipRect(TRect{0, 0, width() - 1, height() - 1});
  ACanvas.DrawImage(AX, AY - FGlyph.height() / 2, isEnabled() ? FGlyph : MonoGlyph(), !FGlyphOpaque);
  ACanvas.ClearClipRect();
}

void TPanelButton::PaintCaption(TQtCanvas& ACanvas, int AX, int ACentreY) {
  const int textHeight = ACanvas.TextHeight();
  // Halving rounds down first, so an odd height puts the extra pixel above the centre: 13 gives 6
  // - 13 = -7.
  const int top = ACentreY + textHeight / 2 - textHeight;
  ACanvas.SetBackgroundMode(TBackgroundMode::bmTransparent);
  TFont font = ACanvas.GetFont();
  if (isEnabled()) {
    ACanvas.TextOut(AX, top, FTruncatedCaption);
    return;
  }
  // The highlight copy, one pixel right and down, goes first so that the shadow copy lies on top
  // of it.
  font.Color = clBtnHighlight;
  ACanvas.SetFont(font);
  ACanvas.TextOut(AX + 1, top + 1, FTruncatedCaption);
  font.Color = clBtnShadow;
  ACanvas.SetFont(font);
  ACanvas.TextOut(AX, top, FTruncatedCaption);
}
