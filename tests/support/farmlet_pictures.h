#pragma once

#include <string>
#include <vector>

// The small farmlet pictures as rows of letters (see bitmap_text.h), worked out by hand from the drawing rules: a
// rectangle is outlined with the pen on its outermost pixels and filled with the brush, right and bottom edges
// excluded; a line leaves its end point undrawn; a new bitmap is black.

// 14 × 12 tree picture: 'o' brush, 'c' pen. Rectangle (0, 0, 14, 12); lines (0,7)-(13,7), (0,6)-(4,2)-(7,5),
// (6,6)-(13,6), (7,5)-(12,5), (8,4)-(11,4).
inline const std::vector<std::string> kTreePictureRows = {
    "cccccccccccccc",  //
    "cooooooooooooc",  //
    "cooocooooooooc",  //
    "coococoooooooc",  //
    "cocooococccooc",  //
    "ccooooocccccoc",  //
    "cooooocccccccc",  //
    "cccccccccccccc",  //
    "cooooooooooooc",  //
    "cooooooooooooc",  //
    "cooooooooooooc",  //
    "cccccccccccccc",
};

// 16 × 16 list picture: 'o' brush, 'c' lines, 'k' black, 'g' grey. Grey rectangle (2, 2, 15, 15), black rectangle
// (1, 1, 14, 14), lines (5i + 3, 2j + 3)-(5i + 7, 2j + 3) for i = 0, 1 and j = 0 to 4.
inline const std::vector<std::string> kListPictureRows = {
    "kkkkkkkkkkkkkkkk",  //
    "kkkkkkkkkkkkkkkk",  //
    "kkoooooooooookgk",  //
    "kkoccccoccccokgk",  //
    "kkoooooooooookgk",  //
    "kkoccccoccccokgk",  //
    "kkoooooooooookgk",  //
    "kkoccccoccccokgk",  //
    "kkoooooooooookgk",  //
    "kkoccccoccccokgk",  //
    "kkoooooooooookgk",  //
    "kkoccccoccccokgk",  //
    "kkoooooooooookgk",  //
    "kkkkkkkkkkkkkkgk",  //
    "kkgggggggggggggk",  //
    "kkkkkkkkkkkkkkkk",
};
