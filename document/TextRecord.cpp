#include "document/TextRecord.h"

#include "document/ObjectRecordCodec.h"
#include "document/RecordFields.h"
#include "document/StoredFieldLimits.h"
#include "text/CTextObject.h"

namespace {

// The offset of every stored field. Bytes 24 to 543, 8816 to 8827 and 8848 to 8851 are
// unused; the reserved fields and the border flag are not stored.
template <class Io, class Text>
void MapTextRecord(Io& io, Text& s)
{
    io.Rect(0, s.m_rcBounds);
    io.Int(16, s.m_nPage);
    io.Int(20, s.m_nLayer);
    io.Int(8736, s.m_nRotation);
    io.Int(8740, s.m_nWrapTextShape);
    io.Int(8744, s.m_nTextMode);
    io.Int(8812, s.m_nFontSize);
    io.Int(8828, s.m_bLocked);
    io.Color(8832, s.m_clrLine);
    io.Int(8836, s.m_bBold);
    io.Int(8840, s.m_bItalic);
    io.Int(8844, s.m_bUnderline);
    io.Int(8852, s.m_bBullets);
    io.Int(8856, s.m_nBulletKind);
    io.Int(8860, s.m_nBulletStyle);
    io.Int(8864, s.m_bVertical);
    io.Float(8868, s.m_fLineSpacing);
    io.Float(8872, s.m_fParagraphSpacing);
    io.Int(8876, s.m_bParagraphIndent);
    io.Int(8880, s.m_nParagraphIndent);
    io.Int(8884, s.m_nFirstLineIndent);
    io.Int(8888, s.m_bFirstLineIndent);
    io.Int(8892, s.m_bParagraphSpacing);
    io.Int(8896, s.m_nWrapPicture);
    io.Rect(8900, s.m_rcWrapPicture);
    io.Int(8916, s.m_bHyphenate);
    io.Int(8920, s.m_nDropCapRows);
    io.Color(8924, s.m_clrDropCap);
    io.Int(8928, s.m_bDropCapBold);
    io.Int(8932, s.m_nDropCapSizeDelta);
    io.Int(8936, s.m_nDropCapOffsetX);
    io.Int(8940, s.m_nDropCapOffsetY);
    io.Int(8944, s.m_nDropCapGap);
    io.Int(8948, s.m_nAlign);
    io.Int(8952, s.m_bGrouped);
    io.Rect(8956, s.m_rcGroup);
}

constexpr qsizetype kTextOffset = 544;
constexpr qsizetype kFaceOffset = 8748;

using namespace StoredRange;

// Font sizes and the drop cap's added size: a glyph a hundred inches high at most.
constexpr StoredFieldLimit FontSizes(int32_t offset) { return {offset, 1, StoredNumber::Int32, -1.0e4, 1.0e4}; }

// The stored numbers the layout is driven by, with their ranges, in the layout's order. The
// drop cap sinks into at most five rows.
static constexpr StoredFieldLimit kTextLimits[] = {
    Coordinates(0, 4),                         // m_rcBounds
    FontSizes(8812),                           // m_nFontSize
    Factors(8868, 2),                          // m_fLineSpacing, m_fParagraphSpacing
    Sizes(8880, 2, StoredNumber::Int32),       // m_nParagraphIndent, m_nFirstLineIndent
    Coordinates(8900, 4),                      // m_rcWrapPicture
    {8920, 1, StoredNumber::Int32, 0.0, 5.0},  // m_nDropCapRows
    FontSizes(8932),                           // m_nDropCapSizeDelta
    Sizes(8936, 3, StoredNumber::Int32),       // m_nDropCapOffsetX, m_nDropCapOffsetY, m_nDropCapGap
    Coordinates(8956, 4),                      // m_rcGroup
};

}

namespace TextRecord {

void Write(const CTextObject& text, RecordWriter& record)
{
    RecordOut out{record};
    MapTextRecord(out, text);
    out.Text(kTextOffset, text.m_strText, kTextChars);
    out.Text(kFaceOffset, text.m_strFontFace, kFaceChars);
}

std::span<const StoredFieldLimit> FieldLimits() { return kTextLimits; }

bool Read(const RecordView& record, CTextObject& text, QString& error)
{
    return ReadRecordFields(record, kSize, "text", error, [&](RecordIn& in) {
        MapTextRecord(in, text);
        in.Text(kTextOffset, text.m_strText, kTextChars);
        in.Text(kFaceOffset, text.m_strFontFace, kFaceChars);
    });
}

}
