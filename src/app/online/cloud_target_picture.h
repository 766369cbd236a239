#pragma once

#include <cstdint>

#include <QImage>

// The picture the Open button and File > Open... carry while the session works on a database other than production:
// 16 × 16 on a transparent ground, an open folder with a letter badge, amber with "S" for staging (1) and red with
// "T" for test (2). Every other database has none (a null image): the commands keep their normal look.
QImage CloudTargetPicture(int32_t ATargetDB);
