#include "core/SavedClip.h"

#include "platform/gdiplus/Graphics.h"

SavedClip::SavedClip(Gdiplus::Graphics& graphics) : m_graphics(graphics)
{
    m_graphics.GetTransform(&m_world);
    m_graphics.GetClip(&m_region);
}

void SavedClip::ClipTo(const Gdiplus::GraphicsPath* pPath)
{
    Restore();
    m_graphics.SetClip(pPath, Gdiplus::CombineModeIntersect);
}

void SavedClip::Restore()
{
    // The region was read in the world units of the transform it was taken under.
    Gdiplus::Matrix now;
    m_graphics.GetTransform(&now);
    m_graphics.SetTransform(&m_world);
    m_graphics.SetClip(&m_region, Gdiplus::CombineModeReplace);
    m_graphics.SetTransform(&now);
}
