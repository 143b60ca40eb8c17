#include "document/ImageRecord.h"

#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "images/CImageObject.h"
#include "platform/io/PathUtil.h"

#include <memory>

namespace {

// The offset of every stored field. The image's own words the layout names by number are
//   own word 6 (1160) m_nBorderStyle        own word 8 (1116) m_bTornEdgeMode
//   own words 13, 14 (1172, 1176)           m_nTornEdgeType, m_nTornEdgeSize
//   own word 16 (1136) m_bTornEdge          own word 17 (1144) m_bImageShadow
//   own words 19, 20 (1236, 1240)           m_nImageShadowDir, m_nImageShadowSize
//   own word 23 (1212) m_nEdgeFadeType      own word 38 (1060) m_nClipShape
// and the base fields named by position: 1068 next after m_nPerspective m_fReflectionSlant,
// 1152 next after m_strId m_bFlipY, 1272 next after m_pTextureBrush m_nKindValue. The path
// (16) and the extension (1072) are own words 2 and 1. Bytes 536 to 1059 and 1082 to 1083 are
// unused. m_bPngGif is not stored: the reader derives it from the extension.
template <class Io, class Image>
void MapImageRecord(Io& io, Image& s)
{
    io.Rect(0, s.m_rcBounds);
    io.Int(528, s.m_nPage);
    io.Int(532, s.m_nLayer);
    io.Int(1060, s.m_nClipShape);
    io.Int(1064, s.m_nPerspective);
    io.Float(1068, s.m_fReflectionSlant);
    io.TruncatedPoints(1084, s.m_ptPerspective, 4);
    io.Int(1116, s.m_bTornEdgeMode);
    io.Int(1120, s.m_nRotation);
    io.Byte(1124, s.m_byFillAlpha);
    io.Color(1128, s.m_clrShadow);
    io.Int(1132, s.m_bBeveled);
    io.Int(1136, s.m_bTornEdge);
    io.Int(1140, s.m_bCircleFade);
    io.Int(1144, s.m_bImageShadow);
    io.Int(1148, s.m_bGrayscale);
    io.Int(1152, s.m_bFlipY);
    io.Int(1156, s.m_bFlipX);
    io.Int(1160, s.m_nBorderStyle);
    io.FloatAsInt(1164, s.m_fLineWidth);
    io.Color(1168, s.m_clrLine);
    io.Int(1172, s.m_nTornEdgeType);
    io.Int(1176, s.m_nTornEdgeSize);
    io.Float(1180, s.m_fGammaR);
    io.Float(1184, s.m_fGammaG);
    io.Float(1188, s.m_fGammaB);
    io.Int(1192, s.m_edgeFade.nLeft);
    io.Int(1196, s.m_edgeFade.nTop);
    io.Int(1200, s.m_edgeFade.nRight);
    io.Int(1204, s.m_edgeFade.nBottom);
    io.Int(1208, s.m_edgeFade.nDepth);
    io.Int(1212, s.m_nEdgeFadeType);
    io.Int(1216, s.m_nBrightness);
    io.Int(1220, s.m_nContrast);
    io.Int(1224, s.m_nSaturation);
    io.Int(1228, s.m_nImageType);
    io.Int(1232, s.m_bLocked);
    io.Int(1236, s.m_nImageShadowDir);
    io.Int(1240, s.m_nImageShadowSize);
    io.Byte(1244, s.m_byShadowAlpha);
    io.Int(1248, s.m_nEffect);
    io.Int(1252, s.m_bGrouped);
    io.Rect(1256, s.m_rcGroup);
    io.Int(1272, s.m_nKindValue);
}

constexpr qsizetype kPathOffset = 16;
constexpr qsizetype kExtensionOffset = 1072;
constexpr qsizetype kExtensionChars = 5;

using StoredRange::Coordinates;
using StoredRange::Factors;
using StoredRange::LineWidth;
using StoredRange::Sizes;

// The stored numbers the painters and the effects are driven by, with their ranges, in the
// layout's order. The soft shadow and the feather lay at most CImageObject::kMaxStrokes
// strokes whatever size is stored.
static constexpr StoredFieldLimit kImageLimits[] = {
    Coordinates(0, 4),                           // m_rcBounds
    Factors(1068, 1),                            // m_fReflectionSlant
    Coordinates(1084, 8),                        // m_ptPerspective
    LineWidth(1164, StoredNumber::Int32),        // m_fLineWidth (as an integer)
    Sizes(1176, 1, StoredNumber::Int32),         // m_nTornEdgeSize
    Factors(1180, 3),                            // m_fGammaR, m_fGammaG, m_fGammaB
    Sizes(1208, 1, StoredNumber::Int32),         // m_edgeFade.nDepth
    Sizes(1240, 1, StoredNumber::Int32),         // m_nImageShadowSize
    Coordinates(1256, 4),                        // m_rcGroup
};

}

namespace ImageRecord {

void Write(const CImageObject& image, RecordWriter& record)
{
    RecordOut out{record};
    MapImageRecord(out, image);
    // The extension is the last three characters of the path, whatever its length.
    out.Text(kPathOffset, image.m_strFilePath, kPathChars);
    out.Text(kExtensionOffset, CString(image.m_strFilePath.ToQString().right(3)), kExtensionChars);
}

std::span<const StoredFieldLimit> FieldLimits() { return kImageLimits; }

bool Read(const RecordView& record, CImageObject& image, QString& error)
{
    if (record.Size() < kSize) {
        error = QString("the image record is %1 bytes long").arg(record.Size());
        return false;
    }
    RecordIn in{record, {}};
    MapImageRecord(in, image);
    in.Text(kPathOffset, image.m_strFilePath, kPathChars);
    in.Text(kExtensionOffset, image.m_strExtension, kExtensionChars);
    image.m_bPngGif = image.m_bPngGif || image.m_strExtension.ToQString().compare("png", Qt::CaseInsensitive) == 0;
    return true;
}

bool WriteObject(const CDiagramObject& object, RecordWriter& record, RecordWriter&)
{
    const auto* image = dynamic_cast<const CImageObject*>(&object);
    if (!image)
        return false;
    Write(*image, record);
    return true;
}

CDiagramObject* ReadObject(const RecordView& record, RecordReader&, const ObjectReadContext& context, QString& error)
{
    auto image = std::make_unique<CImageObject>();
    if (!Read(record, *image, error))
        return nullptr;
    const QString stored = image->m_strFilePath.ToQString();
    if (!stored.isEmpty()) {
        const CString path(RelinkStoredPath(stored, context.documentFolder));
        image->LoadImageFile(path);
        image->m_strFilePath = path;
        image->m_strTextureFile = path;
    }
    if (stored.contains('\\') || stored.contains('/'))
        image->m_strName = CString(FileNameOf(stored));
    return image.release();
}

}
