#pragma once
// What the page view's image commands share: the guards on the current image and the
// recorded edit around one change.
#include "images/CImageObject.h"
#include "view/CZeltoView.h"

#include <cstdint>

namespace image_steps {

// Guard letters on the current object; every command needs an image (kind 1).
enum Guard : uint8_t {
    kImage = 0,
    kPicture = 1,       // it holds a picture
    kNotMetafile = 2,
    kNotPngGif = 4,
    kSelecting = 8,     // the image-selection tool is on
    kBitmap = 16,       // the picture is a bitmap (image type 1)
};

inline CImageObject* CurrentImage(const CZeltoView& view)
{
    return view.m_pCurrent && view.m_pCurrent->m_nKind == OBJ_IMAGE ? dynamic_cast<CImageObject*>(view.m_pCurrent)
                                                                    : nullptr;
}

// The current image when it passes `guard`, else null.
inline CImageObject* GuardedImage(const CZeltoView& view, uint8_t guard)
{
    CImageObject* image = CurrentImage(view);
    if (!image)
        return nullptr;
    if ((guard & kPicture) && !image->m_pImage)
        return nullptr;
    if ((guard & kNotMetafile) && image->m_nImageType == 2)
        return nullptr;
    if ((guard & kNotPngGif) && image->m_bPngGif)
        return nullptr;
    if ((guard & kSelecting) && !view.m_bImageSelect)
        return nullptr;
    if ((guard & kBitmap) && image->m_nImageType != 1)
        return nullptr;
    return image;
}

// One undo step of `action` around `change` of `object`, counted; then a repaint.
template <class Change>
void RecordedEdit(CZeltoView& view, CDiagramObject& object, int32_t action, Change change)
{
    view.BeginUndoStep();
    view.m_pUndoObject = &object;
    view.m_nUndoAction = action;
    view.RecordUndoBefore(&object, action, FALSE);
    change();
    view.RecordUndoAfter(&object);
    view.EndUndoStep();
    view.InvalidateClient();
}

} // namespace image_steps

namespace image_steps {
// The fade type of the selective fade for a level: half of it truncated, kept in 1 to 4.
int32_t SelectiveFadeType(float level);
}

// `path` when no file has that name, else the first of "name_1.ext", "name_2.ext" and on that
// is free; empty when none is.
CString FreshPictureName(const CString& path);
