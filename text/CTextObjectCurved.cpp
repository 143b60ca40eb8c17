// Text set letter by letter along an arc, a semicircle or a circle inscribed in the frame.
#include "text/CTextObject.h"

#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <algorithm>
#include <cmath>

// Returns one place per letter, or an empty list when there is no letter or the shape is unknown;
// that early exit also keeps the divisions by count valid. The path has radius r around (ox + r,
// oy + r) and starts at its leftmost point. In a 200 by 200 frame at the origin, r is 90 and the
// centre is (100, 100). Four letters of shape 5 then stand at (10, 100), (100, 10), (190, 100) and
// (100, 190), turned -90, 0, 90 and 180 degrees.
std::vector<CurvedLetter> CTextObject::PlaceCurvedLetters(int32_t shape, const Gdiplus::RectF& rect, int32_t count)
{
    std::vector<CurvedLetter> letters;
    if (count <= 0 || shape < 1 || shape > 6)
        return letters;
    const float X = rect.X, Y = rect.Y, W = rect.Width, H = rect.Height;
    const float r = std::min(W, H) * 0.9f * 0.5f;
    const float ox = X + W * 0.1f * 0.5f, oy = Y + H * 0.1f * 0.5f;
    const float n = float(count);
    // Odd shapes run from the left over the top, even shapes from the left through the bottom.
    const bool clockwise = shape % 2 == 1;
    // A frame without width or height has no radius: every letter stands at the origin.
    const float arcStep = r != 0.0f ? 2.0f * W / r / n : 0.0f;
    const int32_t semicircleDegrees = 180 / count;
    const int32_t circleDegrees = 360 / count;
    letters.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        float theta = 0.0f, turn = 0.0f;
        switch (shape) {
        case 1:
        case 2:
            // The whole arc spans 2 * W / r radians, so it depends on the frame's proportions:
            // about 4.44 for a square frame, shared out evenly over the letters.
            theta = float(i) * arcStep;
            turn = float(i) * arcStep * 180.0f / 3.1415925f;
            break;
        case 3:
        case 4:
            // The step is a full half turn divided by the count, so the last letter stops one step
            // before the far end: four letters stand at 0, 45, 90 and 135 degrees.
            theta = float(i) * 3.1415926f / n;
            turn = float(int64_t(i) * semicircleDegrees);
            break;
        default:
            // Stopping one step short of the full turn keeps the last letter from landing on the
            // first.
            theta = float(i) * 6.2831852f / n;
            turn = float(int64_t(i) * circleDegrees);
            break;
        }
        CurvedLetter letter;
        letter.pt.X = ox + (1.0f - std::cos(theta)) * r;
        // Y grows downward, so subtracting the sine moves a letter up and adding it moves it down.
        letter.pt.Y = clockwise ? oy + (1.0f - std::sin(theta)) * r : oy + (1.0f + std::sin(theta)) * r;
        // Both directions leave a letter upright a quarter turn along, at the top for odd shapes
        // and at the bottom for even ones.
        letter.fAngle = clockwise ? turn - 90.0f : 90.0f - turn;
        letters.push_back(letter);
    }
    return letters;
}

void CTextObject::DrawCurvedText(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& graphics = *pGraphics;
    const Gdiplus::Font font(m_strFontFace.ToQString(), float(m_nFontSize), TextFontStyle(false), Gdiplus::UnitPixel);
    const Gdiplus::SolidBrush brush(Gdiplus::Color(OpaqueColor(m_clrLine)));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    Gdiplus::RectF rect(float(m_rcBounds.left), float(m_rcBounds.top), float(m_rcBounds.Width()),
                        float(m_rcBounds.Height()));
    if (m_nEffect == 2) {
        // The shadow is the flat text in the frame.
        DrawFlatShadow(graphics, font, format, rect);
        // The shadow keeps the frame's position and the letters move away from it by the offset.
        // With the frame at (10, 20) and offsets 4 and 3, the letters are laid out from (6, 17).
        // Only the local rectangle shifts; m_rcBounds is untouched.
        rect.X -= float(m_nShadowOffsetX);
        rect.Y -= float(m_nShadowOffsetY);
    }
    switch (m_nWrapTextShape) {
    case 1:
    case 2: DrawTextOnArc(rect, graphics, font, brush); break;
    case 3:
    case 4: DrawTextOnSemicircle(rect, graphics, font, brush); break;
    case 5:
    case 6: DrawTextOnCircle(rect, graphics, font, brush); break;
    default: break;
    }
}

void CTextObject::DrawTextOnArc(const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                                const Gdiplus::Brush& brush)
{
    DrawCurvedLetters(m_nWrapTextShape == 2 ? 2 : 1, rect, graphics, font, brush);
}

void CTextObject::DrawTextOnSemicircle(const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics,
                                       const Gdiplus::Font& font, const Gdiplus::Brush& brush)
{
    DrawCurvedLetters(m_nWrapTextShape == 4 ? 4 : 3, rect, graphics, font, brush);
}

void CTextObject::DrawTextOnCircle(const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics, const Gdiplus::Font& font,
                                   const Gdiplus::Brush& brush)
{
    DrawCurvedLetters(m_nWrapTextShape == 6 ? 6 : 5, rect, graphics, font, brush);
}

void CTextObject::DrawCurvedLetters(int32_t shape, const Gdiplus::RectF& rect, Gdiplus::Graphics& graphics,
                                    const Gdiplus::Font& font, const Gdiplus::Brush& brush)
{
    const QString text = m_strText.ToQString();
    // The list is never longer than the text, so indexing the text by letter position below stays
    // in range.
    const std::vector<CurvedLetter> letters =
        PlaceCurvedLetters(shape, rect, int32_t(std::min<qsizetype>(text.size(), INT32_MAX)));
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    for (size_t i = 0; i < letters.size(); ++i) {
        graphics.ResetTransform();
        // GDI+ prepends by default, so the rotation added next acts first, about the letter's own
        // origin, and the translation then carries it to its place. Swapping the two calls would
        // swing the letter around the page origin.
        graphics.TranslateTransform(letters[i].pt.X, letters[i].pt.Y);
        graphics.RotateTransform(letters[i].fAngle);
        // A layout rectangle of zero size sets no limit for wrapping, and centre alignment puts
        // the middle of the letter's width on the computed point.
        graphics.DrawString(QString(text.at(qsizetype(i))), &font, Gdiplus::RectF(0, 0, 0, 0), &format, &brush);
        graphics.ResetTransform();
    }
}
