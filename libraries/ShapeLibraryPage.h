#pragma once
// The pages of the shape library: a (group, page id) pair with its caption, its number of
// pictures and the bitmap strips they are cut from. For pages of shapes the page id is the
// category new shapes get.
#include <cstdint>
#include <span>

struct ShapeLibraryPage {
    static constexpr int32_t kAnyPage = -1;
    static constexpr int kMaxStrips = 5;
    int32_t nGroup;
    int32_t nPage;            // kAnyPage: the group shows one page whatever the id
    const char16_t* pszTitle; // the pane caption; null: the page has no name list
    int32_t nItems;           // pictures in the strips
    int32_t anStrips[kMaxStrips]; // bitmap strips in order; 0 ends the list
};

std::span<const ShapeLibraryPage> ShapeLibraryPages();
// The row of (group, page); null when the pair is not a page of the library.
const ShapeLibraryPage* FindShapeLibraryPage(int32_t group, int32_t page);
// The strips of (group, page) in order; a pair not in the table shows the Curve strip.
std::span<const int32_t> ShapeLibraryStrips(int32_t group, int32_t page);

// Every picture is a square of this side, on magenta where the picture is transparent.
constexpr int kLibraryPictureSize = 40;
constexpr uint32_t kLibraryStripKey = 0xFF00FF;
constexpr int32_t kCurveStrip = 1363;
