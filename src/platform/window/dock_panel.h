#pragma once

// The edge a panel is docked to; paNone for a panel placed freely or filling its parent.
enum TPanelAlign { paNone, paTop, paBottom, paLeft, paRight };

// A docked panel whose size the settings store restores and stores: the height of a panel docked to the top or
// the bottom, the width of one docked to the left or the right. The UI implements it over its panel or dock widget.
class TDockPanel {
public:
  virtual ~TDockPanel() = default;
  virtual TPanelAlign Align() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int AWidth) = 0;
  virtual void SetHeight(int AHeight) = 0;
};
