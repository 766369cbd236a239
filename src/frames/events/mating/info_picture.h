#pragma once

class QPixmap;

// The information picture of the birth editors' notes: a blue disc with a white "i", 16 x 16 pixels.
QPixmap InfoPicture();
