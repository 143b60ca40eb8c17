// Text on a curved baseline: letter positions and angles on the arc, semicircle and circle,
// and a frame without width or height.
#include "TextLayoutFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace textfixture;

TEST(CurvedText, LettersStandWhereTheShapesPutThem)
{
    // A square frame of 100 at the origin: radius 45, origin (5, 5).
    const Gdiplus::RectF square(0, 0, 100, 100);
    // Each row gives the shape, the number of letters, the letter looked at and where it belongs.
    // For the arc the step is 200 / 45 / 10 = 0.4444 radians or 25.46 degrees, so letter 1 stands
    // at about (9.37, 30.65), turned by -64.5. Semicircles and circles cut the step to whole
    // degrees before multiplying: 180 / 7 gives 25, so letter 2 has 50 - 90 = -40, and 180 / 200
    // gives 0, so the angle never changes although the positions move on.
    struct Case {
        const char* name;
        int shape;
        int count;
        int letter;
        float x, y, angle;
    } cases[] = {
        {"arc starts at the left", 1, 10, 0, 5, 50, -90},
        {"arc letter 1 turns by s = 2W / r / n", 1, 10, 1, 5 + (1 - std::cos(0.4444444f)) * 45,
         5 + (1 - std::sin(0.4444444f)) * 45, 0.4444444f * 180 / 3.1415925f - 90},
        {"anticlockwise arc mirrors downwards", 2, 10, 1, 5 + (1 - std::cos(0.4444444f)) * 45,
         5 + (1 + std::sin(0.4444444f)) * 45, 90 - 0.4444444f * 180 / 3.1415925f},
        {"semicircle midpoint on top", 3, 200, 100, 50, 5, -90},
        {"semicircle of 200 letters keeps -90 degrees", 3, 200, 199,
         5 + (1 - std::cos(199 * 3.1415926f / 200)) * 45, 5 + (1 - std::sin(199 * 3.1415926f / 200)) * 45, -90},
        {"anticlockwise semicircle of 200 keeps 90 degrees", 4, 200, 100, 50, 95, 90},
        {"semicircle of 7 turns in whole degrees (25)", 3, 7, 2, 5 + (1 - std::cos(2 * 3.1415926f / 7)) * 45,
         5 + (1 - std::sin(2 * 3.1415926f / 7)) * 45, 2 * 25 - 90},
        {"circle quarter", 5, 4, 1, 50, 5, 0},
        {"circle half", 5, 4, 2, 95, 50, 90},
        {"anticlockwise circle quarter", 6, 4, 1, 50, 95, 0},
        {"circle of 7 turns in whole degrees (51)", 5, 7, 3, 5 + (1 - std::cos(3 * 6.2831852f / 7)) * 45,
         5 + (1 - std::sin(3 * 6.2831852f / 7)) * 45, 3 * 51 - 90},
    };
    for (const Case& c : cases) {
        const std::vector<CurvedLetter> letters = CTextObject::PlaceCurvedLetters(c.shape, square, c.count);
        // This has to stop the test on a mismatch, because the letter is then taken by its index.
        ASSERT_EQ(int(letters.size()), c.count) << c.name;
        const CurvedLetter& l = letters[size_t(c.letter)];
        EXPECT_NEAR(l.pt.X, c.x, 1e-3) << c.name;
        EXPECT_NEAR(l.pt.Y, c.y, 1e-3) << c.name;
        EXPECT_NEAR(l.fAngle, c.angle, 1e-3) << c.name;
    }
}

TEST(CurvedText, AnArcSweepsTheSameWhateverTheLength)
{
    // n letters step by 2W / r / n, so the whole sweep is 2W / (0.45 W) = 4.44 radians; a
    // wider frame of the same height sweeps further.
    for (int n : {3, 10, 57}) {
        const auto letters = CTextObject::PlaceCurvedLetters(1, Gdiplus::RectF(0, 0, 100, 100), n);
        // The first letter stands at -90 degrees, so adding 90 to the angle of the second leaves
        // one step, turned back into radians here. This needs at least two letters.
        const float step = (letters[1].fAngle + 90) * 3.1415925f / 180;
        EXPECT_NEAR(step * float(n), 4.4444f, 1e-3) << n;
    }
    const auto wide = CTextObject::PlaceCurvedLetters(1, Gdiplus::RectF(0, 0, 200, 100), 10);
    // 2 x 200 / 45 = 8.8889: the width in the formula has doubled while the radius is still 45.
    EXPECT_NEAR((wide[1].fAngle + 90) * 3.1415925f / 180 * 10, 8.8889f, 1e-3);
}

TEST(CurvedText, AFrameWithoutWidthOrHeightPutsEveryLetterAtTheOrigin)
{
    for (const Gdiplus::RectF& rect : {Gdiplus::RectF(10, 20, 0, 50), Gdiplus::RectF(10, 20, 50, 0)}) {
        for (int shape = 1; shape <= 6; ++shape) {
            const auto letters = CTextObject::PlaceCurvedLetters(shape, rect, 5);
            // The inset of 5 percent still applies to the side that is not zero: the first frame
            // gives (10, 22.5) and the second (12.5, 20).
            const float ox = rect.X + rect.Width * 0.05f, oy = rect.Y + rect.Height * 0.05f;
            for (const CurvedLetter& l : letters) {
                EXPECT_EQ(l.pt.X, ox) << shape;
                EXPECT_EQ(l.pt.Y, oy) << shape;
                // The arc's step divides by the radius, which is zero here, so an unguarded
                // division would show up as an infinite or undefined angle.
                EXPECT_TRUE(std::isfinite(l.fAngle)) << shape;
            }
        }
    }
}

TEST(CurvedText, EachLetterIsDrawnTurnedAtItsPointAndTheShadowIsFlat)
{
    CTextObject t;
    t.m_strText = CString("abc");
    t.m_strFontFace = CString("Arial");
    t.m_nTextMode = 2;
    t.m_nWrapTextShape = 5;
    t.m_rcBounds = CRect(0, 0, 100, 100);
    t.m_nEffect = 2;
    t.m_nShadowOffsetX = 4;
    t.m_nShadowOffsetY = 6;
    const auto calls = Record([&](Gdiplus::Graphics* g) { t.DrawToGraphics(g); }, "DrawString");
    // One call for the flat shadow, which comes first, and one for each of the three letters.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].text, "abc") << "the shadow is the flat text in the frame";
    EXPECT_EQ(calls[0].layout, Gdiplus::RectF(0, 0, 100, 100));
    // The letters go round the frame moved up and left by the shadow offset.
    const auto letters = CTextObject::PlaceCurvedLetters(5, Gdiplus::RectF(-4, -6, 100, 100), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[size_t(i + 1)].text, QString(QChar(u"abc"[i])));
        // A letter is drawn at the zero point, and its place and turn come from the transform
        // alone. Mapping (0, 0) therefore gives the point on the circle; for the first letter that
        // is (1, 44) in the moved frame.
        EXPECT_EQ(calls[size_t(i + 1)].layout, Gdiplus::RectF(0, 0, 0, 0));
        const QPointF at = calls[size_t(i + 1)].worldToDevice.map(QPointF(0, 0));
        EXPECT_NEAR(at.x(), letters[size_t(i)].pt.X, 1e-3);
        EXPECT_NEAR(at.y(), letters[size_t(i)].pt.Y, 1e-3);
    }
}
