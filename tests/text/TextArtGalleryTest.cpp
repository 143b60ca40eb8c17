// Every text-art style and sub-style painted on a page through the real glyph outlines: each
// cell that paints shows ink near its text and the styles without a painter show none; with
// ZELTO_TEXTART_GALLERY_PNG set, the cells are written as one sheet to look at.
#include "platform/gdi/CDC.h"
#include "support/FakePageView.h"
#include "text/CTextArtObject.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Opaque white in ARGB. InkPixels compares with exactly this value, so a cell has to be filled
// with it before painting, or its bare background would count as ink.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr int kCellW = 260, kCellH = 150;

// One cell of the sheet. The setup runs after the common settings and may override them; a null
// one leaves them as they are.
struct GalleryCase {
    std::string name;
    int32_t style;
    int32_t sub;
    std::function<void(CTextArtObject&)> setup;
};

// A pixel counts as soon as it differs from white at all, so one faint antialiased edge pixel is
// enough to fail a cell that should stay blank.
int InkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != kWhite ? 1 : 0;
    return n;
}

// The order here is the order on the sheet, left to right and then down. Styles 21 and 22 are
// listed by sub-style, the others with sub-style 0.
std::vector<GalleryCase> Cases()
{
    std::vector<GalleryCase> cases;
    for (int32_t style = 1; style <= 20; ++style)
        cases.push_back({"style " + std::to_string(style), style, 0, nullptr});
    // Near-aligned, the text starts at the curve's first end (centred, its left half would lie
    // on the curve's backward continuation).
    for (int32_t sub : {7, 8, 9, 10})
        cases.push_back({"curve " + std::to_string(sub), 21, sub, [](CTextArtObject& a) { a.m_nAlign = 0; }});
    for (int32_t sub = 11; sub <= 30; ++sub)
        cases.push_back({"warp " + std::to_string(sub), 22, sub, nullptr});
    // The inner lambda captures by value because it is stored in the case and runs long after this
    // call has returned; a reference to the parameter would dangle.
    const auto shadow = [](int32_t effect) {
        return [effect](CTextArtObject& a) {
            a.m_nEffect = effect;
            a.m_nShadowOffsetX = a.m_nShadowOffsetY = 5;
        };
    };
    cases.push_back({"soft shadow", 1, 0, shadow(1)});
    cases.push_back({"simple shadow", 1, 0, shadow(2)});
    cases.push_back({"warp 19 shadow", 22, 19, shadow(2)});
    cases.push_back({"double line", 1, 0, [](CTextArtObject& a) {
                         a.m_nEffect = 16;
                         a.m_fLineWidth = 5.0f;
                         a.m_fLine2Width = 2.0f;
                     }});
    cases.push_back({"gradient", 1, 0, [](CTextArtObject& a) { a.m_nFillType = 2; }});
    cases.push_back({"hatch 60", 1, 0, [](CTextArtObject& a) {
                         a.m_nFillType = 6;
                         a.m_nPattern = 60;
                     }});
    cases.push_back({"rotated 15", 1, 0, [](CTextArtObject& a) { a.m_nRotation = 15; }});
    cases.push_back({"tilt preset 4", 1, 0, [](CTextArtObject& a) {
                         a.m_n3DMode = 2;
                         a.m_n3DPreset = 4;
                         a.m_f3DDepth = 10.0f;
                     }});
    cases.push_back({"extruded warp 12", 22, 12, [](CTextArtObject& a) {
                         a.m_n3DMode = 1;
                         a.m_n3DAxisX = 12;
                         a.m_n3DAxisY = 8;
                         a.m_n3DScale = 10;
                         a.m_bFilled = TRUE;
                     }});
    cases.push_back({"stepped 3D", 14, 0, [](CTextArtObject& a) {
                         a.m_n3DMode = 3;
                         a.m_f3DDepth = 12.0f;
                         a.m_clrFill2 = 0x00FFFF;
                     }});
    // One offset serves both axes, and the light and shadow colour are the same for all these
    // cells, so they differ only in effect, effect style and offset.
    const auto effect = [](int32_t nEffect, int32_t nStyle, int32_t offset) {
        return [=](CTextArtObject& a) {
            a.m_nEffect = nEffect;
            a.m_nEffectStyle = nStyle;
            a.m_nShadowOffsetX = a.m_nShadowOffsetY = offset;
            a.m_nLightIntensity = 70;
            a.m_nLightAngle = 225;
            a.m_clrShadow = 0x808080;
        };
    };
    cases.push_back({"lit bevel", 1, 0, effect(8, 0, 3)});
    cases.push_back({"shaded bevel", 1, 0, effect(13, 0, 3)});
    cases.push_back({"inset bevel", 1, 0, effect(14, 0, 3)});
    cases.push_back({"blurred fill", 1, 0, effect(11, 0, 3)});
    cases.push_back({"inner glow", 1, 0, effect(12, 0, 4)});
    cases.push_back({"glow image", 1, 0, effect(3, 2, 6)});
    cases.push_back({"cast shadow 1", 1, 0, effect(4, 1, 0)});
    cases.push_back({"cast shadow 5", 1, 0, effect(4, 5, 0)});
    cases.push_back({"reflection 2", 1, 0, effect(5, 2, 0)});
    cases.push_back({"stroked outline 5", 1, 0, effect(7, 5, 8)});
    cases.push_back({"gradient frame 4", 1, 0, effect(9, 4, 4)});
    return cases;
}

} // namespace

TEST(TextArtGallery, EveryStyleAndSubStylePaintsNearItsText)
{
    FakePageView page;
    const std::vector<GalleryCase> cases = Cases();
    const int columns = 6;
    // Rounds up so that a partly filled last row gets its space: 65 cases in 6 columns give 70 / 6
    // = 11 rows, the last with 5 cells.
    const int rows = int((cases.size() + columns - 1) / columns);
    QImage sheet(columns * kCellW, rows * kCellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kWhite);
    for (size_t i = 0; i < cases.size(); ++i) {
        const GalleryCase& c = cases[i];
        // A fresh object for each case, so that no setting or measured box carries over from the
        // previous cell.
        CTextArtObject art;
        art.m_strText = CString("Zelto");
        art.m_strFontFace = CString("Liberation Sans");
        art.m_nFontSize = 56;
        // Only the corner matters here: the rectangle is empty, and painting measures the text and
        // stores the resulting size.
        art.m_rcBounds = CRect(30, 25, 30, 25);
        art.m_nArtStyle = c.style;
        art.m_nArtSubStyle = c.sub;
        art.m_nAlign = 1;
        art.m_bFilled = TRUE;
        art.m_bNoOutline = FALSE;
        // Colours are 0x00BBGGRR: this fill is red, the line below dark blue and the second fill
        // orange.
        art.m_clrFill = 0x0000FF;
        art.m_clrLine = 0x400000;
        art.m_clrFill2 = 0x40C0FF;
        if (art.m_nArtStyle == 2 || art.m_nArtStyle == 3) {
            art.m_clrLine2 = 0x000000;
            art.m_clrLine = 0x00FFFF;
            art.m_fLineWidth = 3.0f;
        }
        // Most cases carry no setup, and calling an empty std::function throws.
        if (c.setup)
            c.setup(art);
        QImage cell(kCellW, kCellH, QImage::Format_ARGB32_Premultiplied);
        cell.fill(kWhite);
        CDC dc;
        dc.AttachImage(&cell);
        art.Draw(&dc);
        // Painting ends before the cell's pixels are counted and copied to the sheet.
        dc.EndPainting();
        // These three styles have no painter. A style that gains one must leave this list, and the
        // matching one in the export test of TextArtObjectTest.cpp.
        const bool paints = c.style != 6 && c.style != 17 && c.style != 18;
        const int ink = InkPixels(cell);
        if (paints) {
            // The threshold is under one percent of the cell's 39000 pixels: it tells a painted
            // cell from a nearly empty one and says nothing about the shape.
            EXPECT_GT(ink, 300) << c.name;
        } else {
            EXPECT_EQ(ink, 0) << c.name;
        }
        // Nothing far outside the text.
        const QImage below = cell.copy(0, kCellH - 8, kCellW, 8);
        // Covers rows 142 to 149. The check reads the cell, not the sheet, so the grey frame and
        // the label drawn below cannot count as ink.
        EXPECT_EQ(InkPixels(below), 0) << c.name;
        QPainter p(&sheet);
        // Case 8 lands in column 2, row 1, at (520, 150).
        p.drawImage(int(i % columns) * kCellW, int(i / columns) * kCellH, cell);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        // A one-pixel pen draws the right and bottom edges at x + width and y + height, so one is
        // taken off to keep the frame inside its cell.
        p.drawRect(int(i % columns) * kCellW, int(i / columns) * kCellH, kCellW - 1, kCellH - 1);
        p.setPen(Qt::black);
        p.drawText(int(i % columns) * kCellW + 6, int(i / columns) * kCellH + kCellH - 10,
                   QString::fromStdString(c.name));
    }
    if (const char* file = std::getenv("ZELTO_TEXTART_GALLERY_PNG"))
        sheet.save(QString::fromLocal8Bit(file));
}
