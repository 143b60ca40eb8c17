#include "libraries/CSampleCharacterButton.h"

#include "core/LibraryRecordFiles.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

CSampleCharacterButton::CSampleCharacterButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("1008"));
}

void CSampleCharacterButton::SetFontName(const CString& face)
{
    m_strFontName = face;
    update();
}

void CSampleCharacterButton::SetCharacter(int32_t code)
{
    m_nChar = code;
    update();
}

bool CSampleCharacterButton::DrawSample(Gdiplus::Graphics* graphics)
{
    const float w = float(width()), h = float(height());
    const Gdiplus::FontFamily family(m_strFontName.ToQString());
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentCenter);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    const char16_t ch = char16_t(m_nChar & 0xFFFF);
    Gdiplus::GraphicsPath glyph;
    glyph.AddString(&ch, 1, &family, Gdiplus::FontStyleRegular, std::max(std::min(w, h), 6.0f),
                    Gdiplus::RectF(0.0f, 0.0f, w, h), &format);
    const int32_t n = glyph.GetPointCount();
    if (n >= kMaxOutlinePoints)
        return false;
    g_symbolRecord.count = n;
    std::copy(glyph.Points().begin(), glyph.Points().end(), g_symbolRecord.points);
    std::copy(glyph.Types().begin(), glyph.Types().end(), g_symbolRecord.types);
    if (graphics) {
        graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        graphics->FillPath(&black, &glyph);
    }
    return n > 0;
}

void CSampleCharacterButton::paintEvent(QPaintEvent*)
{
    {
        QPainter frame(this);
        frame.fillRect(rect(), Qt::white);
        frame.setPen(QColor(160, 160, 160));
        frame.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    Gdiplus::Graphics g(this, true);
    DrawSample(&g);
}
