#pragma once
// Byte layout of the native document file (.qzp): a header of two words, one page record per
// page, then the object entries (a kind tag and the kind's record) until the end of the file.
// Records are written field by field at these offsets; nothing relies on C++ struct layout.
#include <cstdint>

namespace DocFile {

// Header.
constexpr int32_t kHeaderSize = 8;
constexpr int32_t kPageCountOffset = 0;
constexpr int32_t kActivePageOffset = 4;

// Page record (6,324 bytes).
constexpr int32_t kPageRecordSize = 6324;
constexpr int32_t kPageWidth = 0;
constexpr int32_t kPageHeight = 4;
constexpr int32_t kPaperSize = 8;
constexpr int32_t kScrollX = 12;
constexpr int32_t kScrollY = 16;
constexpr int32_t kPageIndex = 20;
constexpr int32_t kLandscape = 24;
constexpr int32_t kCurrentLayer = 28;
constexpr int32_t kCurrentLayerName = 32;
constexpr int32_t kCurrentLayerNameWidth = 260;
constexpr int32_t kPageName = 552;
constexpr int32_t kPageNameWidth = 256;
constexpr int32_t kLayerCount = 1064;
constexpr int32_t kLayerSlotsOffset = 1068;
constexpr int32_t kLayerSlotsStored = 10;
constexpr int32_t kClipRect = 6308;

// Layer record (524 bytes), slot j at kLayerSlotsOffset + kLayerRecordSize * j.
constexpr int32_t kLayerRecordSize = 524;
constexpr int32_t kLayerName = 0;
constexpr int32_t kLayerNameWidth = 256;
constexpr int32_t kLayerInUse = 512;
constexpr int32_t kLayerVisible = 516;
constexpr int32_t kLayerLocked = 520;

// The largest page width or height a file may give, in hundredths of an inch (1,000
// inches): three pages of it, at the largest zoom, still fit the scroll range.
constexpr int32_t kMaxPageSide = 100000;

// An object's layer index lies in the layers a page record can hold.
constexpr int32_t kMaxObjectLayer = kLayerSlotsStored - 1;

static_assert(kLayerSlotsOffset + kLayerRecordSize * kLayerSlotsStored == kClipRect);
static_assert(kClipRect + 16 == kPageRecordSize);

// Object kind tags and the size of each kind's fixed record.
struct ObjectKindRecord {
    int32_t tag;
    int32_t recordSize;
    bool hasArrays;   // further records follow the fixed one
};

static constexpr ObjectKindRecord kObjectKinds[] = {
    {1, 1276, false},   // image
    {2, 8972, false},   // text
    {3, 1848, false},   // calendar
    {4, 3364, false},   // shape
    {5, 3424, true},    // curve
    {6, 15004, false},  // chart
    {7, 3252, true},    // table
    {8, 2128, true},    // symbol
    {9, 3208, false},   // text art
    {10, 612, true},    // mesh
    {11, 1408, false},  // connector
};

// The kind's row, or null for a tag no kind has.
constexpr const ObjectKindRecord* FindObjectKind(int32_t tag)
{
    for (const ObjectKindRecord& k : kObjectKinds)
        if (k.tag == tag)
            return &k;
    return nullptr;
}

}
