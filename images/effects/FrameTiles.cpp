/*
 * Builds the Qt resource path from the tile number and loads it.
 */
#include "images/effects/FrameTiles.h"

QImage FrameTile(int resourceId)
{
    if (resourceId < kFirstFrameTile || resourceId > kLastFrameTile)
        return {};
    return QImage(QStringLiteral(":/frames/%1.png").arg(resourceId));
}
