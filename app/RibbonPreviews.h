#pragma once
// Pictures of the ribbon's gallery items drawn from the item's own data: line widths, dash
// styles and the texture files, and for the effect, gradient, quick-style, pattern and brush
// presets the preset itself applied to a sample shape or stroke. Galleries without one show
// their item numbers.
#include "platform/ui/RibbonDesc.h"

// The painter for the items of gallery `galleryId`; empty when the gallery has none.
RibbonPreviewPainter GalleryPreviewPainter(UINT galleryId);

// The file of texture gallery item `index` relative to the data folders (index 0..12 the
// granite files 1..13, 13..17 the stone files, from 18 on the marble files), empty below 0.
QString TextureGalleryFile(int index);
// `fixedItems` granite and stone items plus the marble files present from number 18 on.
int TextureGalleryItemCount(int fixedItems);
