/*
 * Turns thirteen digits into an EAN-13 picture and writes such a picture to disk. SetDigits has to
 * come first; BuildPicture then recomputes the last digit, fills the lookup tables and draws the
 * parts from left to right on a white bitmap. The tables map a digit and a set letter to seven
 * modules of two pixels each, and the first digit, which has no bars of its own, picks the letters
 * for the left half. The parts start at fixed x positions, so their widths have to keep adding up.
 * SaveEanPicture needs only the finished image.
 */
#include "images/barcode/EanSymbol.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Font.h"
#include "platform/gdiplus/FontFamily.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/StringFormat.h"
#include "platform/io/AtomicFileWriter.h"

#include <QFileInfo>
#include <QRawFont>

#include <string_view>

namespace {

// First-digit parity of digits 2 to 7, by first digit.
constexpr const char* kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                     "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// Number set A by digit; set C is its complement and set B set C read backwards.
constexpr const char* kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};

constexpr Gdiplus::ARGB kBlack = 0xFF000000;
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;

// Digit 0 in set A, 0001101, becomes 1110010, its set C pattern.
QString Complement(const QString& modules)
{
    QString out = modules;
    for (QChar& c : out)
        c = c == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    return out;
}

// Digit 0 in set C, 1110010, becomes 0100111, its set B pattern.
QString Reversed(const QString& modules)
{
    QString out;
    for (auto it = modules.crbegin(); it != modules.crend(); ++it)
        out += *it;
    return out;
}

// Dark and light modules of a guard, the dark ones running down to the bottom edge.
void DrawGuard(Gdiplus::Graphics& graphics, const char* modules, int x)
{
    // Light modules move x on as well, so 01010 from x 108 puts its bars at 110 and 114.
    for (const char* m = modules; *m; ++m, x += 2) {
        if (*m == '1')
            DrawEanDarkModule(graphics, x, EanSymbol::kGuardBarEnd);
        else
            DrawEanLightModule(graphics, x, 0);
    }
}

void DrawQuietZone(Gdiplus::Graphics& graphics, int x)
{
    for (int i = 0; i < 9; ++i, x += 2)
        DrawEanLightModule(graphics, x, 0);
}

} // namespace

void EanSymbol::BuildEanTables()
{
    for (int d = 0; d < 10; ++d)
        m_astrEanParity[d] = CString(kParity[d]);
    m_mapEanElements.RemoveAll();
    for (int d = 0; d < 10; ++d) {
        const QString a = QString::fromLatin1(kSetA[d]);
        const QString c = Complement(a);
        // The key is the digit followed by the set letter, such as 7B; both halves build their
        // lookups in the same form.
        const QString digit = QString(QChar(char16_t(u'0' + d)));
        m_mapEanElements.SetAt(CString(digit + QLatin1Char('A')), CString(a));
        m_mapEanElements.SetAt(CString(digit + QLatin1Char('B')), CString(Reversed(c)));
        m_mapEanElements.SetAt(CString(digit + QLatin1Char('C')), CString(c));
    }
}

// Short input is filled up with zeros and characters past the thirteenth are ignored. The
// thirteenth digit stored here lasts only until BuildPicture puts the computed check digit over
// it.
void EanSymbol::SetDigits(const QString& code)
{
    for (int i = 0; i < 13; ++i)
        m_anEanDigits[i] = i < code.size() ? int32_t(code.at(i).unicode()) - int32_t('0') : 0;
}

// Weights alternate 1 and 3 from the left. For 400638133393 the sum is 89, so the check digit is
// 10 - 9 = 1.
void EanSymbol::ComputeEanCheckDigit()
{
    int32_t sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += m_anEanDigits[i] * (i % 2 == 0 ? 1 : 3);
    // The outer remainder turns the 10 that a sum ending in 0 would give into 0.
    m_anEanDigits[12] = (10 - sum % 10) % 10;
}

// x is shared with the caller, so the next digit starts where this one ended, 14 pixels further
// on.
void EanSymbol::DrawPattern(Gdiplus::Graphics& graphics, const CString& pattern, int& x) const
{
    for (QChar c : pattern.ToQString()) {
        if (c == QLatin1Char('1'))
            DrawEanDarkModule(graphics, x, kDataBarEnd);
        else
            DrawEanLightModule(graphics, x, 0);
        x += 2;
    }
}

void EanSymbol::DrawEanLeftHalf(Gdiplus::Graphics& graphics) const
{
    const int32_t first = m_anEanDigits[0];
    // The first digit is used as an array index, so a value outside 0 to 9 gets an empty parity
    // and the loop below draws nothing. The same happens before BuildEanTables has run.
    const QString parity = first >= 0 && first < 10 ? m_astrEanParity[first].ToQString() : QString();
    // The start guard's three modules fill x 18 to 22. Six digits of 14 pixels then lead from 24
    // to 108, where the centre guard begins.
    int x = 24;
    for (int i = 0; i < 6 && i < parity.size(); ++i) {
        CString modules;
        // With first digit 4 the parity is ABAABB, so a second digit 0 is looked up as 0A and a
        // third digit 0 as 0B.
        const QString key = QString::number(m_anEanDigits[i + 1]) + parity.at(i);
        if (m_mapEanElements.Lookup(CString(key), modules))
            DrawPattern(graphics, modules, x);
    }
}

void EanSymbol::DrawEanRightHalf(Gdiplus::Graphics& graphics) const
{
    // Five centre modules from 108 end before 118, and six digits from here end at 202, the start
    // of the end guard.
    int x = 118;
    for (int i = 7; i < 13; ++i) {
        CString modules;
        if (m_mapEanElements.Lookup(CString(QString::number(m_anEanDigits[i]) + QLatin1Char('C')), modules))
            DrawPattern(graphics, modules, x);
    }
}

QImage EanSymbol::BuildPicture()
{
    // This precedes the drawing because both the right half and the printed text read the
    // thirteenth digit.
    ComputeEanCheckDigit();
    BuildEanTables();
    Gdiplus::Bitmap bitmap(kWidth, kHeight, Gdiplus::PixelFormat24bppRGB);
    {
        // The inner scope ends the Graphics before the image is taken from the bitmap.
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(Gdiplus::Color(kWhite));
        DrawEanStartGuard(graphics);
        DrawEanLeftHalf(graphics);
        DrawEanCentreGuard(graphics);
        DrawEanRightHalf(graphics);
        DrawEanEndGuard(graphics);
        DrawEanDigits(graphics, m_anEanDigits);
    }
    return *bitmap.GetNativeImage();
}

void DrawEanDarkModule(Gdiplus::Graphics& graphics, int x, int bottom)
{
    // A 2-pixel pen on the column x covers the pixel columns x - 1 and x.
    Gdiplus::SolidBrush black{Gdiplus::Color(kBlack)};
    // The rectangle starts at y 0, so bottom serves directly as its height.
    graphics.FillRectangle(&black, x - 1, 0, 2, bottom);
}

void DrawEanLightModule(Gdiplus::Graphics& graphics, int x, int y)
{
    (void)graphics;
    (void)x;
    (void)y;
}

void DrawEanStartGuard(Gdiplus::Graphics& graphics)
{
    DrawQuietZone(graphics, 0);
    DrawGuard(graphics, "101", 18);
}

void DrawEanCentreGuard(Gdiplus::Graphics& graphics) { DrawGuard(graphics, "01010", 108); }

void DrawEanEndGuard(Gdiplus::Graphics& graphics)
{
    DrawGuard(graphics, "101", 202);
    DrawQuietZone(graphics, 208);
}

void DrawEanDigits(Gdiplus::Graphics& graphics, const int32_t digits[13])
{
    // A font asked for 20 pixels high (the cell) and 10 wide (the average character) has its
    // em at 20 over the face's cell and is stretched across to that average width.
    const Gdiplus::FontFamily family(QStringLiteral("Times New Roman"));
    const QRawFont design = family.DesignRawFont(Gdiplus::FontStyleRegular);
    // Without a usable face the symbol keeps its bars but gets no printed digits; the test also
    // keeps a zero em out of the divisions below.
    if (!design.isValid() || design.unitsPerEm() <= 0)
        return;
    const qreal cell = design.ascent() + design.descent();
    const Gdiplus::REAL em = Gdiplus::REAL(20 * design.unitsPerEm() / cell);
    const qreal average = design.averageCharWidth() > 0 ? design.averageCharWidth() : design.unitsPerEm() / 2.0;
    // With 2048 units per em, a cell of 2560 and an average width of 1024, em is 16 and the
    // average character 8 pixels wide, so the stretch is 1.25.
    const Gdiplus::REAL stretch = Gdiplus::REAL(10 * design.unitsPerEm() / (average * em));
    const Gdiplus::Font font(&family, em, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::SolidBrush black{Gdiplus::Color(kBlack)};
    Gdiplus::SolidBrush white{Gdiplus::Color(kWhite)};
    const Gdiplus::StringFormat* format = Gdiplus::StringFormat::GenericTypographic();
    struct Run {
        int first, end, x;
    };
    // Each run is a half-open range of digit indexes and the x of its left edge.
    static constexpr Run kRuns[] = {{0, 1, 4}, {1, 7, 30}, {7, 13, 122}};
    for (const Run& run : kRuns) {
        QString text;
        for (int i = run.first; i < run.end; ++i)
            text += QChar(char16_t(u'0' + (digits[i] >= 0 && digits[i] <= 9 ? digits[i] : 0)));
        Gdiplus::RectF box;
        graphics.MeasureString(text, &font, Gdiplus::RectF(0, 0, 0, 0), format, &box);
        // Saving the state lets each run start from untransformed coordinates instead of adding to
        // the previous shift and stretch.
        const Gdiplus::GraphicsState state = graphics.Save();
        graphics.TranslateTransform(Gdiplus::REAL(run.x), 122);
        graphics.ScaleTransform(stretch, 1);
        // The white box goes down before the text, which it would otherwise cover. Its measured
        // width is unstretched, because the transform widens box and text alike.
        graphics.FillRectangle(&white, 0.0f, 0.0f, box.Width, 20.0f);
        graphics.DrawString(text, &font, Gdiplus::PointF(0, 0), format, &black);
        graphics.Restore(state);
    }
}

bool SaveEanPicture(const QImage& picture, const QString& path, QString* error)
{
    struct Format {
        const char* extension;
        const char* format;
    };
    static constexpr Format kFormats[] = {{"bmp", "BMP"}, {"jpg", "JPG"}, {"jpeg", "JPG"}, {"png", "PNG"}};
    // Only the part after the last dot counts, in lower case, so a.b.PNG is saved as PNG.
    const QString extension = QFileInfo(path).suffix().toLower();
    const char* format = nullptr;
    for (const Format& f : kFormats)
        if (extension == QLatin1String(f.extension))
            format = f.format;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Rejecting the name before the writer is opened means an unsupported extension touches no
    // file.
    if (!format)
        return fail(QStringLiteral("The file name must end in .bmp, .jpg or .png"));
    AtomicFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The string_view compares characters where two plain pointers would compare addresses. JPEG
    // is written at quality 95, and -1 leaves the other formats at Qt's default.
    if (!picture.save(&file, format, format == std::string_view("JPG") ? 95 : -1)) {
        // The reason is read before Cancel, so that cancelling cannot change it.
        const QString why = file.errorString();
        file.Cancel();
        return fail(why.isEmpty() ? QStringLiteral("The picture could not be encoded") : why);
    }
    if (!file.Commit())
        return fail(file.errorString());
    return true;
}
