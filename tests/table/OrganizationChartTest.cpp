// The organisation charts: photo-card insets, default and styled texts, the photo through its
// path (Windows names, missing and changed files, transparency kept), the text boxes, and the
// branch levels' positions from the first row's height and their arrowheads.
#include "tests/table/ChartFixture.h"
#include "table/templates/business/OrganizationPhotoCards.h"

#include "core/AppFolder.h"
#include "platform/gdiplus/AdjustableArrowCap.h"
#include "support/PixelAt.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using Gdiplus::GraphicsCall;

namespace {

using Box = charts::Bounds;

Box BoxOf(const GraphicsCall& call) { return charts::BoundsOf(call); }

// Writes straight into the fixed szText array of column 0. CellAt's result is used unchecked, so
// the row has to exist: a test that needs particular rows calls ResizeArrays before this.
void SetText(CTableObject& t, int row, const QString& text)
{
    CopyToFixed(t.CellAt(row, 0)->szText, text);
}

// A picture of w x h: the left half transparent, the right half `color`.
QString WritePhoto(const QTemporaryDir& dir, const QString& name, QRgb color, int w = 40, int h = 40)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Columns from w / 2 on get the colour: with the default 40 x 40 these are 20 to 39. An odd
    // width gives the middle column to the coloured half, since the division rounds down.
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixel(x, y, color);
    const QString path = dir.filePath(name);
    // The name may carry a subfolder, as "Photos/Ada.png" does, and QImage::save does not create
    // missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // EXPECT and not ASSERT, because gtest's fatal assertions only compile in functions returning
    // void. A failed save is reported and the path is returned all the same.
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// The table's own program and user folders for one test; the defaults come back after it.
struct OwnFolders {
    QTemporaryDir program, user;
    OwnFolders() { InitAppFolders(program.path(), user.path()); }
    // The destructor body runs before the members are destroyed, so the defaults are back in place
    // before QTemporaryDir removes the two folders.
    ~OwnFolders() { InitAppFolders(); }
};

} // namespace

TEST(OrganizationPhotoCards, PhotoSquareInsetsByHeight)
{
    // "Greater than": 40 gives 4 and 30 gives 2.
    const struct {
        // The heights sit on both sides of each limit: 41 and 40 around the step from 8 to 4, 31
        // and 30 around the step from 4 to 2.
        int height;
        float inset;
    } cases[] = {{70, 8}, {41, 8}, {40, 4}, {31, 4}, {30, 2}, {20, 2}};
    // The photo cell is left as Placed makes it, so the cards fall back on head.png of the program
    // folder. Without that file no DrawImage would be recorded and the count below would fail.
    OwnFolders folders;
    WritePhoto(folders.program, "head.png", qRgb(0, 255, 0));
    for (int32_t kind : {903, 904, 907, 908})
        for (const auto& c : cases) {
            auto t = charts::Placed(kind);
            // Only the bottom edge moves, so the inset is seen to follow the height alone. For 41
            // the photo runs from 8 to 41 - 8 = 33, for 40 from 4 to 36.
            t->m_rcBounds.bottom = t->m_rcBounds.top + c.height;
            auto painted = charts::Record(*t);
            const auto images = painted->recorder.Named("DrawImage");
            ASSERT_EQ(images.size(), 1u) << kind << " draws the default head picture";
            const Box b = BoxOf(images[0]);
            EXPECT_FLOAT_EQ(b.left, c.inset) << kind << " H " << c.height;
            EXPECT_FLOAT_EQ(b.top, c.inset) << kind << " H " << c.height;
            EXPECT_FLOAT_EQ(b.bottom, float(c.height) - c.inset) << kind << " H " << c.height;
        }
}

TEST(OrganizationPhotoCards, DefaultTextsAndTheirFonts)
{
    // A null `second` stands for a card with a single text. 911 has the two defaults in the
    // opposite order, Department first.
    const struct {
        int32_t kind;
        const char* first;
        const char* second;
    } cases[] = {
        {903, "Wrtie details here", nullptr}, {904, "Name and Title", "Department"},
        {905, "Name and Title", "Department"}, {906, "Name and Title", nullptr},
        {907, "Wrtie details here", nullptr}, {908, "Name and Title", "Department"},
        {909, "Name and Title", "Department"}, {910, "Name and Title", nullptr},
        {911, "Department", "Name and Title"},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        // The row-heading and content settings get different sizes and colours, so that the checks
        // below can tell which of the two a text was drawn with.
        t->m_strRowHeadingFont = CString(QStringLiteral("Liberation Serif"));
        t->m_nRowHeadingFontSize = 17;
        t->m_nCellFontSize = 11;
        t->m_clrRowHeadingText = RGB(1, 2, 3);
        t->m_clrCellText = RGB(4, 5, 6);
        auto painted = charts::Record(*t);
        const auto texts = painted->recorder.Named("DrawString");
        // Fatal, because texts[0] and texts[1] are indexed below and a shorter list would be read
        // past its end.
        ASSERT_EQ(texts.size(), c.second ? 2u : 1u) << c.kind;
        EXPECT_EQ(texts[0].text, c.first) << c.kind;
        // 903 and 907 draw their only text with the content size and colour; the other kinds start
        // with a text in the row-heading size and colour.
        const bool details = c.kind == 903 || c.kind == 907;
        EXPECT_FLOAT_EQ(texts[0].fontSize, details ? 11.0f : 17.0f) << c.kind;
        // COLORREF keeps red in the low byte and the brush colour is ARGB: RGB(4, 5, 6) is stored
        // as 0x00060504 but has to arrive as 0xFF040506. Three different channel values expose a
        // swap of red and blue.
        EXPECT_EQ(texts[0].brushColor, details ? 0xFF040506u : 0xFF010203u) << c.kind;
        if (c.second) {
            EXPECT_EQ(texts[1].text, c.second) << c.kind;
            EXPECT_FLOAT_EQ(texts[1].fontSize, 11.0f) << c.kind << " the second text is in the content font";
            EXPECT_EQ(texts[1].brushColor, 0xFF010203u) << c.kind << " but starts from the row-heading colour";
        }
    }

    // A table short of rows shows the default texts; the cell's own style wins over the table's.
    auto t = charts::Placed(904);
    // Rows 0 and 1 remain: the photo path and the first text. Row 2, where 904 looks for its
    // second text, is gone. The arrays and m_nRows are set separately and have to agree.
    t->ResizeArrays(2, 1);
    t->m_nRows = 2;
    t->m_bCellBold = TRUE;
    TableCellRecord& cell = *t->CellAt(1, 0);
    // The cell's codes are checked through their GDI+ counterparts: style 3 becomes bold italic,
    // nAlign 0 near and nVAlign 2 far.
    cell.nStyle = 3;
    cell.bUnderline = TRUE;
    cell.nSymbolSize = 4;
    cell.clrText = RGB(200, 0, 0);
    cell.nAlign = 0;
    cell.nVAlign = 2;
    SetText(*t, 1, QStringLiteral("Ada"));
    auto painted = charts::Record(*t);
    const auto texts = painted->recorder.Named("DrawString");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Ada");
    // Bold italic is 3 and underline 4 in GDI+, so the expected flags are 7: the underline is
    // added to the style and does not replace it.
    EXPECT_EQ(texts[0].fontStyle, Gdiplus::FontStyleBoldItalic | Gdiplus::FontStyleUnderline);
    // nSymbolSize is an addition to the table's row-heading size, not a size of its own.
    EXPECT_FLOAT_EQ(texts[0].fontSize, float(t->m_nRowHeadingFontSize + 4));
    EXPECT_EQ(texts[0].brushColor, 0xFFC80000u);
    EXPECT_EQ(texts[0].alignment, Gdiplus::StringAlignmentNear);
    EXPECT_EQ(texts[0].lineAlignment, Gdiplus::StringAlignmentFar);
    EXPECT_EQ(texts[1].text, "Department") << "row 2 is missing: its default shows";
    EXPECT_EQ(texts[1].fontStyle, Gdiplus::FontStyleRegular) << "the table's bold flag is not the cards'";
}

TEST(OrganizationPhotoCards, PhotoKeepsItsTransparencyAndFollowsCellZero)
{
    QTemporaryDir dir;
    const QString red = WritePhoto(dir, "red.png", qRgb(255, 0, 0));
    const QString blue = WritePhoto(dir, "blue.png", qRgb(0, 0, 255));
    auto t = charts::Placed(903, 0, 0); // 185 x 70: the photo square (8, 8, 54, 54)
    t->m_clrFill = RGB(255, 255, 255);
    t->m_clrLine = RGB(0, 128, 0);
    t->m_nLineWidth = 2;
    SetText(*t, 0, red);
    // The first paint decodes the file and leaves the bitmap in m_hCacheBitmap; the second finds
    // it there. Comparing every pixel shows that the cached route gives the same picture as the
    // decoding one.
    auto first = charts::Paint(*t, 200, 80);
    ASSERT_NE(t->m_hCacheBitmap, nullptr);
    auto second = charts::Paint(*t, 200, 80);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(PixelAt(*first, x, y), PixelAt(*second, x, y)) << x << "," << y;
    // The 40 x 40 picture is stretched over the 54 pixel square from 8 to 62, so its opaque half
    // starts at 8 + 27 = 35. x = 50 lies in that half and x = 20 in the transparent one; y = 35 is
    // the middle of the card.
    EXPECT_EQ(PixelAt(*first, 50, 35), 0xFFFF0000u) << "the opaque half";
    EXPECT_EQ(PixelAt(*second, 20, 35), 0xFFFFFFFFu) << "the transparent half shows the box, not the line colour";

    // The cache still holds the red picture here, so blue can only appear if the changed text of
    // cell 0 makes the table decode again.
    SetText(*t, 0, blue);
    auto changed = charts::Paint(*t, 200, 80);
    EXPECT_EQ(PixelAt(*changed, 50, 35), 0xFF0000FFu) << "a new path in cell 0 shows the new photo";

    // A missing file draws box and texts, caches nothing and is tried again.
    const QString later = dir.filePath("later.png");
    SetText(*t, 0, later);
    auto missing = charts::Paint(*t, 200, 80);
    EXPECT_EQ(t->m_hCacheBitmap, nullptr);
    // The sample point that was opaque photo now shows the white fill: neither the blue picture of
    // the last paint nor a placeholder is left there.
    EXPECT_EQ(PixelAt(*missing, 50, 35), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(*missing, 0, 35), 0xFF008000u) << "the box is still drawn";
    // The file appears under the path that has just failed, and the cell text stays the same. The
    // photo can therefore only show if the failed attempt was not remembered.
    WritePhoto(dir, "later.png", qRgb(0, 0, 255));
    auto found = charts::Paint(*t, 200, 80);
    EXPECT_EQ(PixelAt(*found, 50, 35), 0xFF0000FFu);

    // A file that is no picture is treated like a missing one.
    QFile junk(dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    // Closing flushes the text to disk, so the paint meets a file that exists and has content but
    // cannot be decoded.
    junk.close();
    SetText(*t, 0, junk.fileName());
    charts::Paint(*t, 200, 80);
    EXPECT_EQ(t->m_hCacheBitmap, nullptr);

    // A copy decodes its own picture at its first paint.
    SetText(*t, 0, red);
    // Fills the original's cache before the copy is made; with an empty cache the null check on
    // the copy would prove nothing.
    charts::Paint(*t, 200, 80);
    CTableObject copy(*t);
    // The copy starts without a bitmap handle, so the two tables do not hold the same one; the
    // photo path does come across, as the red pixel below shows.
    EXPECT_EQ(copy.m_hCacheBitmap, nullptr);
    auto copied = charts::Paint(copy, 200, 80);
    EXPECT_EQ(PixelAt(*copied, 50, 35), 0xFFFF0000u);
}

TEST(OrganizationPhotoCards, PhotoPathsWrittenOnWindows)
{
    OwnFolders folders;
    // The mixed-case name on disk matters: the resolved path is compared as an exact string, so
    // "Photos\ada.PNG" has to come back in the spelling of the file, not in that of the cell.
    const QString photo = WritePhoto(folders.program, "Photos/Ada.png", qRgb(0, 0, 255));
    const QString head = WritePhoto(folders.program, "head.png", qRgb(0, 255, 0));
    const struct {
        QString stored;
        QString resolved;
    } cases[] = {
        {QStringLiteral("Photos\\ada.PNG"), photo},  // relative, either case: under the data folders
        {QStringLiteral("\\Photos\\Ada.png"), photo}, // a leading separator on a relative name stays inside
        {QStringLiteral("..\\..\\Photos\\Ada.png"), photo}, // ".." never climbs above the folders
        {QString(), head},                            // an empty cell: the default head picture
        {QStringLiteral("C:\\Photos\\a.png"), QStringLiteral("C:/Photos/a.png")},
        {photo, photo},                               // an absolute path of this system
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolvePhotoCardPath(c.stored), c.resolved) << c.stored.toStdString();

    // The same kinds of path now go through cell 0 and a paint, which shows that the drawer
    // resolves the stored text as well and does not open it as written.
    auto t = charts::Placed(903, 0, 0);
    SetText(*t, 0, QStringLiteral("Photos\\Ada.png"));
    auto painted = charts::Paint(*t, 200, 80);
    EXPECT_EQ(PixelAt(*painted, 50, 35), 0xFF0000FFu);
    SetText(*t, 0, QString());
    painted = charts::Paint(*t, 200, 80);
    EXPECT_EQ(PixelAt(*painted, 50, 35), 0xFF00FF00u) << "head.png of the program folder";
    SetText(*t, 0, QStringLiteral("C:\\Photos\\a.png"));
    painted = charts::Paint(*t, 200, 80);
    // The resolved drive path leads to no picture, so the cache filled by head.png just before has
    // to be emptied again.
    EXPECT_EQ(t->m_hCacheBitmap, nullptr);
    EXPECT_TRUE(charts::HasInk(*painted)) << "box and texts without the photo";
}

TEST(OrganizationTextBoxes, OutlineAlwaysAndFillByGradientFlags)
{
    for (int32_t kind : {912, 913, 914})
        for (bool gradient : {false, true}) {
            auto t = charts::Placed(kind);
            t->m_bStripeGradient = gradient;
            // Kept off so that only m_bStripeGradient changes between the two runs and decides the
            // brush type.
            t->m_bColumnStripeGradient = FALSE;
            // Template style 1 gives the branch charts their arrowheads, and the line style gives
            // them dashes. Both are set here to show that the text boxes take no notice of them.
            t->m_nTemplateStyle = 1;
            t->m_nVertLineStyle = 1;
            SetText(*t, 0, QStringLiteral("CEO"));
            auto painted = charts::Record(*t);
            const auto fills = painted->recorder.Named("FillPath");
            ASSERT_EQ(fills.size(), 1u) << kind;
            EXPECT_EQ(fills[0].brushType, gradient ? Gdiplus::BrushTypeLinearGradient : Gdiplus::BrushTypeSolidColor);
            const auto strokes = painted->recorder.Named("DrawPath");
            ASSERT_EQ(strokes.size(), 1u) << kind << " the text boxes always have an outline";
            EXPECT_EQ(strokes[0].dashStyle, Gdiplus::DashStyleSolid) << "no dash style";
            EXPECT_EQ(strokes[0].pen->GetCustomEndCap(), nullptr) << "no arrowheads";
            const auto texts = painted->recorder.Named("DrawString");
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, "CEO");

            // The same table is recorded again without text and fill. A photo card would now show
            // a default text; a text box stays empty.
            SetText(*t, 0, QString());
            t->m_bNoFill = TRUE;
            t->m_nFillType = 0;
            auto empty = charts::Record(*t);
            EXPECT_TRUE(empty->recorder.Named("DrawString").empty()) << "no default text";
            EXPECT_TRUE(empty->recorder.Named("FillPath").empty()) << "no background";
        }
}

TEST(OrganizationBranches, ItemPositionsFromTheFirstRowsHeight)
{
    // 100 x 40, three rows, h0 = 20.
    // 918: b = 100 / 4 = 25, items at int(37.5 i) on the bottom edge, exactly h0 high.
    // 919: e = 15, y = 40 - 20 i: tops int(y - 3), x = 33, width 66; 920 the same at x = 0.
    const struct {
        int32_t kind;
        // Left, top, right and bottom of each item. For 919 the second item has y = 40 - 20 = 20,
        // so its top is 17 and its bottom 17 + 15 = 32. The third has y = 0 and top -3: items may
        // rise above the table's top edge.
        Box boxes[3];
    } cases[] = {
        {918, {{0, 20, 25, 40}, {37, 20, 62, 40}, {75, 20, 100, 40}}},
        {919, {{33, 37, 99, 52}, {33, 17, 99, 32}, {33, -3, 99, 12}}},
        {920, {{0, 37, 66, 52}, {0, 17, 66, 32}, {0, -3, 66, 12}}},
    };
    for (const auto& c : cases) {
        auto t = charts::Placed(c.kind);
        t->m_rcBounds = CRect(0, 0, 100, 40);
        t->ResizeArrays(3, 1);
        t->m_nRows = 3;
        // Only row 0 gets a height. The other rows keep what ResizeArrays gave them, and the
        // expected steps are still 20 for all the items.
        t->m_pRows[0].fHeight = 20.0f;
        t->m_bStripeGradient = FALSE;
        auto painted = charts::Record(*t);
        const auto fills = painted->recorder.Named("FillPath");
        ASSERT_EQ(fills.size(), 3u) << c.kind;
        for (int i = 0; i < 3; ++i) {
            const Box b = BoxOf(fills[size_t(i)]);
            EXPECT_FLOAT_EQ(b.left, c.boxes[i].left) << c.kind << " item " << i;
            EXPECT_FLOAT_EQ(b.top, c.boxes[i].top) << c.kind << " item " << i;
            EXPECT_FLOAT_EQ(b.right, c.boxes[i].right) << c.kind << " item " << i;
            EXPECT_FLOAT_EQ(b.bottom, c.boxes[i].bottom) << c.kind << " item " << i;
        }
        const auto lines = painted->recorder.Named("DrawLines");
        ASSERT_EQ(lines.size(), 3u);
        if (c.kind == 918) {
            // The elbow: down to the bar halfway to the boxes, across, down to the box top.
            const auto& p = lines[2].points;
            ASSERT_EQ(p.size(), 4u);
            // The last connector turns at the table's middle, x = 50, and at half the box top, 20
            // / 2 = 10.
            EXPECT_EQ(std::pair(p[1].X, p[1].Y), std::pair(50.0f, 10.0f));
            // It ends over the middle of the box from 75 to 100: 87.5, cut to the whole number 87.
            EXPECT_EQ(std::pair(p[3].X, p[3].Y), std::pair(87.0f, 20.0f));
        } else {
            // The first connector runs along the stem: 919 from its top, 920 on up to it.
            const auto& p = lines[0].points;
            // The two kinds build this line from different numbers of points, so the end is read
            // with back() and not by a fixed index.
            ASSERT_EQ(p.size(), c.kind == 919 ? 4u : 3u);
            EXPECT_EQ(std::pair(p.back().X, p.back().Y), c.kind == 919 ? std::pair(33.0f, 41.0f) : std::pair(100.0f, 0.0f));
        }
    }
}

TEST(OrganizationBranches, SingleCircleAndNoRows)
{
    // 916 with one row: d = 0.35 H whatever the row's height, centred at b / 2 = W / 2.
    auto t = charts::Placed(916);
    t->m_rcBounds = CRect(0, 0, 100, 55);
    t->ResizeArrays(1, 1);
    t->m_nRows = 1;
    // A height unlike the expected diameter: 0.35 x 55 = 19.25, so a circle sized from the row's
    // 40 would fail.
    t->m_pRows[0].fHeight = 40.0f;
    auto painted = charts::Record(*t);
    const auto fills = painted->recorder.Named("FillPath");
    ASSERT_EQ(fills.size(), 1u);
    const Box b = BoxOf(fills[0]);
    EXPECT_NEAR(b.right - b.left, 0.35f * 55, 1e-4);
    EXPECT_NEAR(b.bottom, 55.0f, 1e-4);
    EXPECT_NEAR((b.left + b.right) / 2, 50.0f, 1e-4);

    for (int32_t kind = 915; kind <= 920; ++kind) {
        auto none = charts::Placed(kind);
        // Only the count is cleared and the arrays stay as they are, so a drawer has to go by
        // m_nRows before it touches the first row.
        none->m_nRows = 0;
        auto nothing = charts::Record(*none);
        // Looks at the call names, so that calls which put no ink on the chart, such as setting a
        // state, are still allowed.
        for (const GraphicsCall& call : nothing->recorder.Calls())
            EXPECT_FALSE(call.name.startsWith("Draw") || call.name.startsWith("Fill")) << kind << " no root, no stem";
    }
}

TEST(OrganizationBranches, ArrowheadsOnlyInModeOneAndNoOutlineWithGradient)
{
    // All five modes are run with and without gradient, and only mode 1 may put a cap on the line.
    const struct {
        int32_t mode;
        bool head;
    } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}};
    for (int32_t kind = 915; kind <= 920; ++kind)
        for (const auto& c : cases)
            for (bool gradient : {false, true}) {
                auto t = charts::Placed(kind);
                t->ResizeArrays(2, 1);
                t->m_nRows = 2;
                t->m_nTemplateStyle = c.mode;
                t->m_nVertLineStyle = 2;
                t->m_bStripeGradient = gradient;
                // The branch items take their texts from the row names, not from the cells, so two
                // named rows give two DrawString calls.
                CopyToFixed(t->m_pRows[0].szName, QStringLiteral("R1"));
                CopyToFixed(t->m_pRows[1].szName, QStringLiteral("R2"));
                auto painted = charts::Record(*t);
                const auto lines = painted->recorder.Named("DrawLines");
                ASSERT_EQ(lines.size(), 2u) << kind;
                for (const GraphicsCall& line : lines) {
                    EXPECT_EQ(line.pen->GetCustomEndCap() != nullptr, c.head) << kind << " mode " << c.mode;
                    EXPECT_EQ(line.pen->GetCustomStartCap(), nullptr) << kind << " mode " << c.mode;
                    // Line style 2 is dash-dot, and it applies in every mode, with or without
                    // arrowheads.
                    EXPECT_EQ(line.dashStyle, Gdiplus::DashStyleDashDot);
                }
                // A gradient fill drops the outline of both items; the connectors counted above
                // are drawn either way.
                EXPECT_EQ(painted->recorder.Named("DrawPath").size(), gradient ? 0u : 2u) << kind;
                const auto texts = painted->recorder.Named("DrawString");
                ASSERT_EQ(texts.size(), 2u);
                EXPECT_EQ(texts[1].alignment, Gdiplus::StringAlignmentCenter);
            }
}

TEST(OrganizationPhotoCards, ExportsPaintWhatTheViewPaints)
{
    // The metafile export paints through DrawToGraphics: the same chart drawers, with the
    // grid area the last view paint left.
    for (int32_t kind : {877, 904, 913, 918}) {
        auto t = charts::Placed(kind, 30, 40);
        // The view paint has to come first, since the export uses the grid area it leaves in the
        // table.
        auto onView = charts::Record(*t);
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics exported(&recorder, 2000, 2000);
        t->DrawToGraphics(&exported);
        // Reduces a recording to the names of its draw and fill calls, in order. Positions and
        // colours are not compared.
        auto drawn = [](const Gdiplus::GraphicsRecorder& r) {
            std::vector<QString> names;
            for (const GraphicsCall& c : r.Calls())
                if (c.name.startsWith("Draw") || c.name.startsWith("Fill"))
                    names.push_back(c.name);
            return names;
        };
        // Without this check two empty recordings would count as equal.
        EXPECT_FALSE(drawn(recorder).empty()) << kind;
        EXPECT_EQ(drawn(recorder), drawn(onView->recorder)) << kind;
    }
}
