#pragma once

#include "controls/base/bitmap_image_list.h"

// The pictures of the navigator, drawn by the program at start: simple shapes, the same pixels on every run. The
// colour of each picture's bottom-left pixel is its transparent colour.
//
// The farm tree's 12 pictures of 16 × 16: 0 a stack of framed farm pictures, 1 the stack with red frames, 2 and 3
// green and grey block outlines, 4 a sheep, 5 cattle and 6 a deer, each under a bar, 7 an orange block outline, 8 and
// 9 green and grey trees, 10 a closed and 11 an open folder.
TBitmapImageList MakeTreeImages();

// The view menu's 48 pictures of 16 × 16. Fixed: 0 numbers and exclusions, 3 properties, 4 notes, 5 price schedules,
// 6 contracts, 7 feeds and supplements, 8 pasture types, 9 dressing out, 10 block pasture growth, 11 crops,
// 12 nitrogen, 14 performance and live weights, 15 mating, 16 events, 17 monthly planning grid, 19 tax values,
// 25 expenses, 26 paddocks, 31 quality checks, 38 report, 40 nutrient model, 41 pasture covers, 42 shearing and
// velvet, 44 wool and velvet prices, 45 housing, 47 report container; the others a plain sheet.
TBitmapImageList MakeMenuImages();

// The farm tree's context-menu pictures, 19 of 16 × 16: 0 save, 1 save all, 2 close, 3 close all, 4 a single farm
// picture (whole farm), 5 a blue picture (new farmlet), 6 a stack of coloured pictures (farmlets), 7 a green block
// outline (pastoral block), 8 a sheep, 9 cattle and 18 a deer enterprise (each under a bar), 10 a sheep, 11 cattle,
// 12 a deer, 13 duplicate, 14 delete, 15 a green and 16 a grey tree, 17 an orange block outline (other block).
TBitmapImageList MakeTreeMenuImages();

// The event list's 35 pictures of 16 × 16, by index: 0 any event, 1 sale, 2 purchase, 3 opening and closing balances
// and adjustments, 4 death, 5 scanning, 6 shearing, 7 weaning, 8 mating, 10 transfer in, 11 transfer out and farmlet
// transfer, 16 weighing, 17 velveting, 18 management, 25 births and tailing, 31 found (and deaths of animals found
// again), 32 lost, 33 moves in and out of the shed, 34 unit move; the others a plain sheet.
TBitmapImageList MakeEventImages();
