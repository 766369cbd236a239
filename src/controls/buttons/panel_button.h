#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/base/click_tracker.h"
#include "controls/base/control_events.h"
#include "controls/base/custom_panel.h"

class QMenu;
class TSingleShotTimer;

// The shapes, directions and places of a panel button's arrow, and where its glyph goes beside the caption.
enum TArrowStyle : uint8_t { asSingle, asDouble, asStop, asFat, asThin, asMini, asChevron };
enum TArrowDir : uint8_t { adLeft, adRight, adUp, adDown };
enum TIconPos : uint8_t { ipLeft, ipRight, ipTop, ipBottom };
enum TArrowPos : uint8_t { apLeft, apRight };

// The flat owner-drawn button of tool bars, tab strips and header panels: a panel that draws, centred, an optional
// arrow (seven shapes, four directions, before or after the rest), an optional glyph and a caption that is hidden or
// shortened with "..." when it does not fit; the caption is always drawn in "Tahoma" at the font's size and style.
// It acts as a push button, a toggle (each click inverts Down) or a radio button (a click sets Down and releases
// every other panel button on the same parent), and can open a popup menu just below itself, which a click within
// 400 ms of its opening does not open again (a timer of the installed TTimerFactory). Disabled, it draws its arrow
// and caption etched and its glyph as an embossed two-colour image. The glyph is not owned by anyone else: the
// button keeps its own copy. The popup menu is not owned. Tab reaches it (a click leaves the focus where it is); focused,
// it shows a dotted mark and Space or Enter clicks it.
class TPanelButton : public TCustomPanel {
public:
  explicit TPanelButton(QWidget* AParent = nullptr);
  ~TPanelButton() override;

  bool GetArrow() const { return FArrow; }
  void SetArrow(bool AArrow);
  TArrowStyle GetArrowStyle() const { return FArrowStyle; }
  void SetArrowStyle(TArrowStyle AStyle);
  TArrowDir GetArrowDir() const { return FArrowDir; }
  void SetArrowDir(TArrowDir ADir);
  TColour GetArrowFill() const { return FArrowFill; }
  void SetArrowFill(TColour AColor);
  TColour GetArrowFrame() const { return FArrowFrame; }
  void SetArrowFrame(TColour AColor);
  TArrowPos GetArrowPos() const { return FArrowPos; }
  void SetArrowPos(TArrowPos APos);
  bool GetBevelled() const { return FBevelled; }
  void SetBevelled(bool ABevelled);
  // The button's own caption; the panel underneath draws none.
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& ACaption);
  // The caption as last painted: shortened with "..." when it did not fit.
  const std::string& GetTruncatedCaption() const { return FTruncatedCaption; }
  const QImage& GetGlyph() const { return FGlyph; }
  void SetGlyph(const QImage& AGlyph);
  TIconPos GetIconPos() const { return FIconPos; }
  void SetIconPos(TIconPos APos);
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent AEvent) { FOnClick = std::move(AEvent); }
  bool GetToggle() const { return FToggle; }
  void SetToggle(bool AToggle);
  bool GetRadioButton() const { return FRadioButton; }
  void SetRadioButton(bool ARadio);
  bool GetDown() const { return FDown; }
  void SetDown(bool ADown);
  // The face while down (and enabled); while up, Color.
  TColour GetDownColor() const { return FDownColor; }
  void SetDownColor(TColour AColor);
  TColour GetColor() const { return FColor; }
  void SetColor(TColour AColor);
  QMenu* GetPopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QMenu* AMenu) { FPopupMenu = AMenu; }
  bool GetEnabled() const { return isEnabled(); }
  void SetEnabled(bool AEnabled);
  bool GetAutoHideCaption() const { return FAutoHideCaption; }
  void SetAutoHideCaption(bool AHide) { FAutoHideCaption = AHide; }
  bool GetExtraShadow() const { return FExtraShadow; }
  void SetExtraShadow(bool AShadow) { FExtraShadow = AShadow; }
  bool GetGlyphOpaque() const { return FGlyphOpaque; }
  void SetGlyphOpaque(bool AOpaque) { FGlyphOpaque = AOpaque; }
  bool GetDouble() const { return FDouble; }
  void SetDouble(bool ADouble) { FDouble = ADouble; }
  bool GetQuad() const { return FQuad; }
  void SetQuad(bool AQuad) { FQuad = AQuad; }
  // Whether the popup menu opened less than the re-arm time ago.
  bool MenuShowing() const { return FMenuShowing; }

  // The click rule, run by a click and by a double click: toggle or radio, OnClick, then the popup menu or the
  // release look.
  void Click();
  // The looks of a mouse press (flat) and release (raised again unless down or unbevelled).
  void PressLook();
  void ReleaseLook();
  // The glyph's disabled image, built when the glyph changed since.
  const QImage& MonoGlyph();

  // The arrow polygon of copy ACopy (0..AExtraCopies) of an arrow of size ASize pixels centred on ACentre; one
  // extra copy for a double arrow, three for a quad.
  static std::vector<TPoint> ArrowPolygon(TArrowStyle AStyle, TArrowDir ADir, int ASize, TPoint ACentre, int ACopy,
                                          int AExtraCopies);
  // Every copy of the arrow, filled with the canvas's brush and outlined with its pen.
  static void DrawArrow(TCanvas& ACanvas, TArrowStyle AStyle, TArrowDir ADir, int ASize, TPoint ACentre,
                        bool ADouble, bool AQuad);
  // The disabled image of a glyph: dark pixels in the button shadow colour, the rest in AFace, then embossed with
  // the highlight colour below and right of the shadow.
  static QImage DisabledImage(const QImage& AGlyph, TColour AFace);

  static constexpr int kMenuRearmTime = 400;  // ms

protected:
  void Paint(TQtCanvas& ACanvas) override;
  // Space or Enter while it has the focus: a click.
  void KeyPress() override { Click(); }
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

private:
  // The panel's face: DownColor while down and enabled, else Color.
  void UpdateFace();
  void OpenMenu();
  void PaintArrow(TQtCanvas& ACanvas, int AX, int AY, int AUnit);
  void PaintGlyph(TQtCanvas& ACanvas, int AX, int AY);
  void PaintCaption(TQtCanvas& ACanvas, int AX, int ACentreY);

  TArrowStyle FArrowStyle = asSingle;
  bool FArrow = false;
  TArrowDir FArrowDir = adLeft;
  TColour FArrowFill;
  TColour FArrowFrame;
  TArrowPos FArrowPos = apLeft;
  bool FBevelled = true;
  std::string FCaption;
  QImage FGlyph;
  TIconPos FIconPos = ipLeft;
  QImage FMonoGlyph;
  TNotifyEvent FOnClick;
  bool FHasMono = false;
  bool FToggle = false;
  bool FRadioButton = false;
  bool FDown = false;
  TColour FDownColor;
  TColour FColor;
  QMenu* FPopupMenu = nullptr;
  std::unique_ptr<TSingleShotTimer> FMenuTimer;  // made on the first use of the menu
  bool FMenuShowing = false;
  bool FExtraShadow = false;
  bool FAutoHideCaption = true;
  std::string FTruncatedCaption;
  bool FGlyphOpaque = false;
  bool FDouble = false;
  bool FQuad = false;
  TClickTracker FClicks;
};
