#include "platform/gdiplus/FontFamily.h"

#include "platform/gdiplus/SymbolFaceMap.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace Gdiplus {

namespace {

// Windows faces and the installed faces that draw them: metric twins where one exists.
struct FaceSubstitute {
    const char* windowsFace;
    const char* installedFace;
    bool symbol;
};

static constexpr FaceSubstitute kSubstitutes[] = {
    {"Arial", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Courier New", "Liberation Mono", false},
    {"Microsoft Sans Serif", "Liberation Sans", false},
    {"Verdana", "DejaVu Sans", false},
    {"Tahoma", "DejaVu Sans", false},
    {"Century Gothic", "DejaVu Sans", false},
    {"MS Reference Sans Serif", "DejaVu Sans", false},
    {"Segoe UI", "DejaVu Sans", false},
    {"Georgia", "DejaVu Serif", false},
    {"Lucida Console", "DejaVu Sans Mono", false},
    {"Consolas", "DejaVu Sans Mono", false},
    {"Symbol", "DejaVu Sans", true},
    {"Wingdings", "DejaVu Sans", true},
    {"Wingdings 2", "DejaVu Sans", true},
    {"Wingdings 3", "DejaVu Sans", true},
    {"Webdings", "DejaVu Sans", true},
};

struct Resolution {
    QString family;
    bool symbol = false;
};

Resolution Resolve(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, Resolution> cache;
    const QString key = name.trimmed().toLower();
    QMutexLocker lock(&mutex);
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;

    Resolution r;
    if (!key.isEmpty()) {
        for (const FaceSubstitute& s : kSubstitutes) {
            if (key == QString::fromLatin1(s.windowsFace).toLower()) {
                r.family = QString::fromLatin1(s.installedFace);
                r.symbol = s.symbol;
                break;
            }
        }
        if (key == QLatin1String("ms shell dlg") || key == QLatin1String("ms shell dlg 2"))
            r.family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        if (r.family.isEmpty()) {
            const QStringList installed = QFontDatabase::families();
            for (const QString& f : installed) {
                if (f.compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
                    r.family = f;
                    break;
                }
            }
        }
        if (r.family.isEmpty()) {
            // Any other face: fontconfig's best match for the name.
            QFont probe(name.trimmed());
            r.family = QFontInfo(probe).family();
        }
    }
    cache.insert(key, r);
    return r;
}

QFont MakeQFont(const QString& family, INT style)
{
    QFont f(family);
    f.setBold((style & FontStyleBold) != 0);
    f.setItalic((style & FontStyleItalic) != 0);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    f.setKerning(false);
    f.setPixelSize(64);
    return f;
}

} // namespace

FontFamily::FontFamily() = default;

FontFamily::FontFamily(const QString& name) : m_name(name)
{
    const Resolution r = Resolve(name);
    m_resolved = r.family;
    m_symbol = r.symbol;
    m_valid = !m_resolved.isEmpty();
    if (!m_valid)
        SetStatus(FontFamilyNotFound);
}

FontFamily::FontFamily(const char16_t* name) : FontFamily(name ? QString::fromUtf16(name) : QString()) {}

FontFamily* FontFamily::Clone() const
{
    return new FontFamily(*this);
}

const FontFamily* FontFamily::GenericSansSerif()
{
    static const FontFamily family(QStringLiteral("Microsoft Sans Serif"));
    return &family;
}

const FontFamily* FontFamily::GenericSerif()
{
    static const FontFamily family(QStringLiteral("Times New Roman"));
    return &family;
}

const FontFamily* FontFamily::GenericMonospace()
{
    static const FontFamily family(QStringLiteral("Courier New"));
    return &family;
}

Status FontFamily::GetFamilyName(QString& name) const
{
    if (!m_valid)
        return SetStatus(InvalidParameter);
    name = m_name;
    return Ok;
}

Status FontFamily::GetFamilyName(char16_t* name, WORD) const
{
    if (!name)
        return SetStatus(InvalidParameter);
    name[0] = 0;
    if (!m_valid)
        return SetStatus(InvalidParameter);
    constexpr qsizetype kFaceSize = 32;
    const qsizetype n = std::min(m_name.size(), kFaceSize - 1);
    for (qsizetype i = 0; i < n; ++i)
        name[i] = char16_t(m_name[i].unicode());
    name[n] = 0;
    return Ok;
}

BOOL FontFamily::IsStyleAvailable(INT style) const
{
    return m_valid && RawFont(style, 16).isValid() ? TRUE : FALSE;
}

QRawFont FontFamily::RawFont(INT style, REAL pixelSize) const
{
    if (!m_valid || !(pixelSize > 0))
        return QRawFont();
    // Loading a face is slow: keep one raw font per family and style and only resize copies.
    static QMutex mutex;
    static QHash<QString, QRawFont> cache;
    const QString key = m_resolved + QLatin1Char('/') + QString::number(style & (FontStyleBold | FontStyleItalic));
    QRawFont raw;
    {
        QMutexLocker lock(&mutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd()) {
            raw = *it;
        } else {
            raw = QRawFont::fromFont(MakeQFont(m_resolved, style));
            cache.insert(key, raw);
        }
    }
    if (raw.isValid())
        raw.setPixelSize(qreal(pixelSize));
    return raw;
}

QRawFont FontFamily::DesignRawFont(INT style) const
{
    if (!m_valid)
        return QRawFont();
    // Every layout asks for it: resizing a face builds a new engine, so it is kept sized.
    static QMutex mutex;
    static QHash<QString, QRawFont> cache;
    const QString key = m_resolved + QLatin1Char('/') + QString::number(style & (FontStyleBold | FontStyleItalic));
    {
        QMutexLocker lock(&mutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return *it;
    }
    QRawFont raw = RawFont(style, 16);
    if (raw.isValid() && raw.unitsPerEm() > 0)
        raw.setPixelSize(raw.unitsPerEm());
    QMutexLocker lock(&mutex);
    cache.insert(key, raw);
    return raw;
}

uint16_t FontFamily::GetEmHeight(INT style) const
{
    const QRawFont raw = RawFont(style, 16);
    return raw.isValid() ? uint16_t(raw.unitsPerEm()) : 0;
}

uint16_t FontFamily::GetCellAscent(INT style) const
{
    QRawFont raw = RawFont(style, 16);
    if (!raw.isValid())
        return 0;
    raw.setPixelSize(raw.unitsPerEm());
    return uint16_t(qRound(raw.ascent()));
}

uint16_t FontFamily::GetCellDescent(INT style) const
{
    QRawFont raw = RawFont(style, 16);
    if (!raw.isValid())
        return 0;
    raw.setPixelSize(raw.unitsPerEm());
    return uint16_t(qRound(raw.descent()));
}

uint16_t FontFamily::GetLineSpacing(INT style) const
{
    QRawFont raw = RawFont(style, 16);
    if (!raw.isValid())
        return 0;
    raw.setPixelSize(raw.unitsPerEm());
    return uint16_t(qRound(raw.ascent() + raw.descent() + raw.leading()));
}

char32_t FontFamily::MapSymbolCode(char32_t code) const
{
    return m_symbol ? SymbolFaceMap::Map(SymbolFaceMap::FaceOf(m_name), code) : code;
}

QString FontFamily::ResolveFamilyName(const QString& name)
{
    return Resolve(name).family;
}

} // namespace Gdiplus
