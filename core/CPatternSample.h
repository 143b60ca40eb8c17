#pragma once
// A rectangle page object that exists only to show a pattern: the pictures of the pattern
// selection dialog and the ribbon's pattern gallery are painted with it.
#include "core/CDiagramObject.h"

#include <algorithm>
#include <memory>

namespace Gdiplus {
class Bitmap;
}

class CPatternSample : public CDiagramObject {
public:
    // A sample of `size` x `size` units showing `pattern` on the tile the ribbon gallery gives
    // it (20 x 20 up to pattern 18, 40 x 40 above).
    CPatternSample(int32_t pattern, int32_t size);

    void Draw(CDC*) override {}
    void BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF rect, float fParam) override;

    // The sample painted into a new 32-bit bitmap of its size, or null when the bitmap cannot
    // be made. Pattern 53 shows its symbol only when a symbol file and id are set first.
    std::unique_ptr<Gdiplus::Bitmap> Render();

    // A 42 x 42 picture of `pattern` in the given colours (outline, Front1, Front2, Back).
    static std::unique_ptr<Gdiplus::Bitmap> Thumbnail(int32_t pattern, COLORREF line, COLORREF front1,
                                                      COLORREF front2, COLORREF back);
};
