// Every text layout painted with Liberation Sans through the real measurement: each cell
// shows ink inside its frame and none far below it; with ZELTO_GALLERY_PNG set, the cells are
// written as one sheet to look at.
#include "platform/gdi/CDC.h"
#include "support/FakePageView.h"
#include "text/CTextObject.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Opaque white has the same value in plain and premultiplied ARGB, so a pixel read back from a
// cell can be compared directly with the value it was filled with.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr int kCellW = 300, kCellH = 220;

const char* const kSample =
    "Zelto lays out paragraphs word by word.\r\nA second paragraph follows with hyphenation of "
    "extraordinarily long words across narrow lines.";

struct GalleryCase {
    const char* name;
    std::function<void(CTextObject&)> setup;
};

// Counts rows rather than pixels: a row in [fromY, toY) counts once if any pixel in it differs
// from pure white, so a faint antialiased edge is ink too. The range is clamped to the image, and
// an empty range gives 0.
int InkRows(const QImage& image, int fromY, int toY)
{
    int rows = 0;
    for (int y = std::max(0, fromY); y < std::min(image.height(), toY); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite) {
                // One inked pixel settles the row; without the break a row would be counted once
                // per inked pixel.
                ++rows;
                break;
            }
    return rows;
}

}

TEST(TextGallery, EveryLayoutPaintsInsideItsFrame)
{
    FakePageView page;
    // Each setup runs after the shared defaults are in place, so it states only what differs and
    // may replace the sample text. A null setup keeps the defaults.
    const GalleryCase cases[] = {
        {"left", nullptr},
        {"centre", [](CTextObject& t) { t.m_nAlign = 1; }},
        {"right", [](CTextObject& t) { t.m_nAlign = 2; }},
        {"justify", [](CTextObject& t) { t.m_nAlign = 72; }},
        {"hyphenation justify", [](CTextObject& t) { t.m_nAlign = 73; }},
        {"hyphenated left", [](CTextObject& t) { t.m_bHyphenate = TRUE; }},
        {"numbers", [](CTextObject& t) { t.m_bBullets = TRUE; t.m_nBulletKind = 1; t.m_nBulletStyle = 3; }},
        {"bullets", [](CTextObject& t) { t.m_bBullets = TRUE; t.m_nBulletKind = 2; t.m_nBulletStyle = 1; }},
        {"drop cap", [](CTextObject& t) { t.m_nDropCapRows = 2; t.m_clrDropCap = 0x0000C0; }},
        {"picture wrap", [](CTextObject& t) { t.m_nWrapPicture = 1; t.m_rcWrapPicture = CRect(10, 10, 70, 70); }},
        {"spacing", [](CTextObject& t) { t.m_fLineSpacing = 1.5f; t.m_fParagraphSpacing = 1.0f; }},
        {"shadow", [](CTextObject& t) { t.m_nEffect = 2; t.m_nShadowOffsetX = 2; t.m_nShadowOffsetY = 2; }},
        {"vertical", [](CTextObject& t) { t.m_bVertical = TRUE; }},
        {"arc", [](CTextObject& t) { t.m_nTextMode = 2; t.m_nWrapTextShape = 1; t.m_strText = CString("Text on an arc"); }},
        {"semicircle", [](CTextObject& t) { t.m_nTextMode = 2; t.m_nWrapTextShape = 3; t.m_strText = CString("Semicircle text"); }},
        {"circle", [](CTextObject& t) { t.m_nTextMode = 2; t.m_nWrapTextShape = 5; t.m_strText = CString("Round and round we go "); }},
        {"HTML", [](CTextObject& t) {
             t.m_nTextMode = 3;
             // One string mixes inline styles, a named and a numeric colour, a second face, sub-
             // and superscripts and entities, so a single cell exercises them together.
             t.m_strText = CString(QStringLiteral(
                 "<HTML><HEAD></HEAD><BODY><P>Plain, <STRONG>bold</STRONG>, <EM>italic</EM> and <U>underlined</U> "
                 "words; <FONT color=#C00000>red</FONT> and <FONT color=Navy face=\"Liberation Serif\">navy serif"
                 "</FONT> runs.</P>\r\n<P>E = mc<SUP>2</SUP>, H<SUB>2</SUB>O, &copy; &euro; &lt;tag&gt;</P>\r\n"
                 "</BODY></HTML>"));
         }},
    };
    const int columns = 4;
    // Rounds up so that a partly filled last row still gets space: 17 cases in 4 columns give (17
    // + 3) / 4 = 5 rows.
    const int rows = int((std::size(cases) + columns - 1) / columns);
    QImage sheet(columns * kCellW, rows * kCellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kWhite);
    for (size_t i = 0; i < std::size(cases); ++i) {
        CTextObject t;
        // The frame spans x 10 to 290 and y 10 to 170, which leaves 50 blank rows below it in a
        // cell 220 high.
        t.m_rcBounds = CRect(10, 10, kCellW - 10, 170);
        t.m_strText = CString(kSample);
        t.m_strFontFace = CString("Liberation Sans");
        t.m_nFontSize = 14;
        // Calling an empty std::function throws, so the case without a setup has to be skipped
        // here.
        if (cases[i].setup)
            cases[i].setup(t);
        QImage cell(kCellW, kCellH, QImage::Format_ARGB32_Premultiplied);
        cell.fill(kWhite);
        CDC dc;
        dc.AttachImage(&cell);
        t.DrawContent(&dc);
        // Painting on the cell ends before its pixels are counted and before it is copied to the
        // sheet.
        dc.EndPainting();
        // More than 8 of the 160 frame rows must hold ink. Rows 170 to 199 are not checked, so a
        // descender or a slight overrun passes, while anything from row 200 down fails.
        EXPECT_GT(InkRows(cell, 10, 170), 8) << cases[i].name;
        EXPECT_EQ(InkRows(cell, 200, kCellH), 0) << cases[i].name;
        // The painter lives for one pass of the loop, so it has let go of the sheet before the
        // next pass and before the sheet is saved.
        QPainter p(&sheet);
        // Cells fill the sheet row by row: case 5 lands in column 1, row 1, at pixel (300, 220).
        p.drawImage(int(i % columns) * kCellW, int(i / columns) * kCellH, cell);
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        // The outline and the name go on the sheet, not on the cell, so they can't be mistaken for
        // ink by the checks.
        p.drawRect(int(i % columns) * kCellW + 10, int(i / columns) * kCellH + 10, kCellW - 20, 160);
        p.setPen(Qt::black);
        p.drawText(int(i % columns) * kCellW + 10, int(i / columns) * kCellH + 200, cases[i].name);
    }
    // The sheet is written only when the variable is set; the expectations above hold or fail
    // without it.
    if (const char* file = std::getenv("ZELTO_GALLERY_PNG"))
        sheet.save(QString::fromLocal8Bit(file));
}
