#pragma once
// What the text tests share: a fixed-advance measurer (10 units a character unless the table
// below says otherwise, 20 high, no padding), installed while alive, and the DrawString calls
// of one paint.
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "text/CTextObject.h"

#include <QString>

#include <functional>
#include <vector>

namespace textfixture {

inline float Advance(QChar c)
{
    switch (c.unicode()) {
    case u'W': return 40.0f;
    default: return 10.0f;
    }
}

inline Gdiplus::RectF FixedAdvance(Gdiplus::Graphics&, const QString& text, const Gdiplus::Font&,
                                   const Gdiplus::RectF& rect, const Gdiplus::StringFormat&)
{
    float width = 0.0f;
    for (QChar c : text)
        width += Advance(c);
    return Gdiplus::RectF(rect.X, rect.Y, width, 20.0f);
}

struct FixedMeasurer {
    FixedMeasurer() { SetTextMeasurer(&FixedAdvance); }
    ~FixedMeasurer() { SetTextMeasurer(nullptr); }
};

// The calls of one paint, or only those with the given name.
inline std::vector<Gdiplus::GraphicsCall> Record(const std::function<void(Gdiplus::Graphics*)>& paint,
                                                 const QString& name = {})
{
    Gdiplus::GraphicsRecorder recorder;
    {
        Gdiplus::Graphics graphics(&recorder, 1000, 1000);
        paint(&graphics);
    }
    return name.isEmpty() ? recorder.Calls() : recorder.Named(name);
}

// One drawn string: its text and where its layout rectangle starts.
struct Drawn {
    QString text;
    float x;
    float y;
    bool operator==(const Drawn&) const = default;
};

inline std::vector<Drawn> DrawnStrings(CTextObject& text)
{
    std::vector<Drawn> drawn;
    for (const Gdiplus::GraphicsCall& call : Record([&](Gdiplus::Graphics* g) { text.DrawParagraphText(g); },
                                                    "DrawString"))
        drawn.push_back({call.text, call.layout.X, call.layout.Y});
    return drawn;
}

}
