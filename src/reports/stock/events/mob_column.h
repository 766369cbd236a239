#pragma once

// The width, in standard column widths, of the mob column of the transfers and deaths tables for a selection's code
// letter: 2 for an enterprise, 3 for a plan (its rows name the enterprise too), hidden for a single mob, else 1.
inline double MobColumnWidth(char ACode) {
  switch (ACode) {
    case 'E':
      return 2;
    case 'P':
      return 3;
    case 'M':
      return 0;
    default:
      return 1;
  }
}
