#pragma once
// Item pictures of the network and direction-map pages of the Object Window, whose items
// place picture files: a small drawing of what the item's name says (a laptop, a server, a
// bus, a traffic light, a globe), 40 x 40, told apart by a tint where names repeat.
#include <QPainter>
#include <QPainterPath>
#include <QString>

// Draws the picture of item `item` named `name`; false, drawing nothing, for a name that has
// no drawing of its own (an empty one among them).
bool DrawPictureItem(QPainter& p, const QString& name, int item);
// A framed landscape: the picture of an item whose name says nothing.
void DrawPlainPicture(QPainter& p);
// An airliner seen from above, nose up, in the pictures' 40 x 40 square.
QPainterPath AirplaneOutline();
