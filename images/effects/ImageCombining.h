#pragma once
// Operations on more than one image (the mix and combine commands).
#include "platform/mfc/WinTypes.h"

#include <QString>

#include <cstdint>

class CImageObject;

// Mixes `second`'s picture, moved by (ox, oy), into `first`'s by the operation's name ("OpAvg",
// "OpAdd", "OpSub", "OpAnd", "OpXor", "OpOr", "OpMask", "OpSrcCopy", "OpDstCopy", "OpScreen",
// "OpSrcBlend"); another name changes nothing. Without `useAlpha` the pixels written are opaque.
void MixImages(CImageObject& first, const CImageObject* second, const QString& operation, int32_t ox, int32_t oy,
               BOOL useAlpha);
// A new picture for `output` of the largest source's size, red, green and blue (and alpha, or
// opaque) each from its own source, scaled to that size where it differs.
void CombineChannels(CImageObject& output, const CImageObject* red, const CImageObject* green,
                     const CImageObject* blue, const CImageObject* alpha);
