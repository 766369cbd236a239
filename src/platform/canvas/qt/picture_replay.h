#pragma once

class QPainter;
class QPicture;

// Draws APicture at (0, 0) of the painter's current coordinates, one unit of the picture to one unit of the painter,
// on any device. QPicture's replay scales what it draws by the device's logical resolution over the default screen
// resolution: on a printer of 1200 dpi a page picture came out twelve and a half times too large (one corner of it on
// the paper, its text beyond the edge) and on a high-resolution screen twice too large. This takes that factor out.
void DrawPictureOneToOne(QPainter& APainter, const QPicture& APicture);
