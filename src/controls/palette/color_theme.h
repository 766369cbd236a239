#pragma once

#include <cstdint>

// The colour themes of the palette, stored by number in the setting "ColourTheme". ctBrand and ctCustom derive every
// face from one base colour; ctTovrel8 and ctGray are fixed tables.
enum TColorTheme : uint8_t {
  ctTovrel8 = 0,  // shown as "Tovrel 8"
  ctBrand = 1,    // shown as "Default"
  ctGray = 2,     // shown as "Tovrel Classic"
  ctCustom = 3,   // shown as "Custom"
};
