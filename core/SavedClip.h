#pragma once
// The clip a painter found when it started, kept so that a fill which clips to its own
// outline can hand the caller's clip back (a cropped page, a clip group) instead of leaving
// the Graphics unclipped.
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Region.h"

namespace Gdiplus {
class Graphics;
}

class SavedClip {
public:
    // Takes the current clip of `graphics` (infinite when it has none).
    explicit SavedClip(Gdiplus::Graphics& graphics);
    SavedClip(const SavedClip&) = delete;
    SavedClip& operator=(const SavedClip&) = delete;

    // Narrows the clip to the path within the kept clip.
    void ClipTo(const Gdiplus::GraphicsPath* pPath);
    // Puts the kept clip back, whatever world transform is in force now.
    void Restore();

private:
    Gdiplus::Graphics& m_graphics;
    Gdiplus::Region m_region;
    Gdiplus::Matrix m_world;
};
