// Pictures from more than one picture: mixing a second image into a first, channels from up
// to four images, a grayscale texture blended in, and a background colour made transparent.
#include "images/effects/ImageCombining.h"

#include "core/AppFolder.h"
#include "core/ColorHelpers.h"
#include "images/CImageObject.h"
#include "images/effects/PixelEffect.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/io/AtomicFileWriter.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <memory>

using namespace PixelEffect;

namespace {

constexpr QRgb kOpaqueBlack = 0xFF000000;

// A read-only straight-ARGB view of another image's picture; null when it has none.
QImage StraightPixels(const CImageObject& image)
{
    const Gdiplus::Bitmap* bitmap = image.GetBitmap();
    const QImage* native = bitmap ? bitmap->GetNativeImage() : nullptr;
    if (!native || native->isNull())
        return {};
    return native->format() == QImage::Format_ARGB32 ? *native : native->convertToFormat(QImage::Format_ARGB32);
}

bool ReadAt(const QImage& image, int64_t x, int64_t y, QRgb& out)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    out = reinterpret_cast<const QRgb*>(image.constScanLine(int(y)))[x];
    return true;
}

QRgb ReadOr(const QImage& image, int64_t x, int64_t y, QRgb otherwise)
{
    QRgb p = otherwise;
    ReadAt(image, x, y, p);
    return p;
}

// The colour rule per channel and the alpha rule, for the operations that combine channel by channel.
struct ChannelOp {
    const char* name;
    int (*combine)(int a, int b);
};

constexpr ChannelOp kChannelOps[] = {
    {"OpAvg", [](int a, int b) { return (a + b) / 2; }},
    {"OpAdd", [](int a, int b) { return std::min(a + b, 255); }},
    {"OpSub", [](int a, int b) { return std::max(a - b, 0); }},
    {"OpAnd", [](int a, int b) { return a & b; }},
    {"OpXor", [](int a, int b) { return a ^ b; }},
    {"OpOr", [](int a, int b) { return a | b; }},
};

QRgb Whole(QRgb p, bool useAlpha) { return useAlpha ? p : (p | 0xFF000000); }

// A file name beside `wanted` (or in the user's picture folder when its folder cannot be
// written) that names no file yet: never the source, never a file already there.
QString FreshPictureName(const QString& wanted, const QString& source)
{
    const QFileInfo info(wanted);
    // A name without a folder has no place of its own: the working folder is not one.
    const QStringList folders = PictureFoldersFor(info.isAbsolute() ? info.absolutePath() : QString());
    const QString base = info.completeBaseName(), suffix = info.suffix();
    for (const QString& folder : folders)
        for (int n = 0; n < 1000; ++n) {
            const QString name = n == 0 ? base + QLatin1Char('.') + suffix
                                        : QStringLiteral("%1_%2.%3").arg(base).arg(n).arg(suffix);
            const QString path = QDir(folder).filePath(name);
            if (!QFileInfo::exists(path) && QFileInfo(path).absoluteFilePath() != QFileInfo(source).absoluteFilePath())
                return path;
        }
    return {};
}

} // namespace

void MixImages(CImageObject& first, const CImageObject* second, const QString& operation, int32_t ox, int32_t oy,
               BOOL useAlpha)
{
    if (!second)
        return;
    const QImage b = StraightPixels(*second);
    QImage* a = Pixels(first, Op::Mix);
    if (b.isNull() || !a)
        return;
    const ChannelOp* channelOp = nullptr;
    for (const ChannelOp& op : kChannelOps)
        if (operation == QLatin1String(op.name))
            channelOp = &op;
    static const QStringList kWholeOps = {QStringLiteral("OpMask"), QStringLiteral("OpSrcCopy"), QStringLiteral("OpDstCopy"),
                                          QStringLiteral("OpScreen"), QStringLiteral("OpSrcBlend")};
    const qsizetype whole = kWholeOps.indexOf(operation);
    if (!channelOp && whole < 0)
        return;
    // Compared unsigned: an offset beyond the second picture gives the first's size.
    const uint32_t wA = uint32_t(a->width()), hA = uint32_t(a->height());
    const uint32_t W = wA <= uint32_t(b.width()) - uint32_t(ox) ? wA : uint32_t(b.width()) - uint32_t(ox);
    const uint32_t H = hA <= uint32_t(b.height()) - uint32_t(oy) ? hA : uint32_t(b.height()) - uint32_t(oy);
    const QRgb key = ReadOr(*a, 0, 0, kOpaqueBlack);
    for (uint32_t y = 0; y < H; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(a->scanLine(int(y)));
        for (uint32_t x = 0; x < W; ++x) {
            const QRgb pa = row[x];
            const int64_t bx = int64_t(x) + ox, by = int64_t(y) + oy;
            const QRgb pb = ReadOr(b, bx, by, pa);
            QRgb out;
            if (channelOp) {
                auto c = [&](int shift) { return channelOp->combine(int((pa >> shift) & 0xFF), int((pb >> shift) & 0xFF)); };
                out = Argb(useAlpha ? c(24) : 255, c(16), c(8), c(0));
            } else {
                const QRgb p = ReadOr(b, x, y, kOpaqueBlack);
                const QRgb q = ReadOr(b, bx, by, kOpaqueBlack);
                switch (whole) {
                case 0: // OpMask
                    out = Whole((pb & 0xFFFFFF) == 0 ? key : pa, useAlpha);
                    break;
                case 1: // OpSrcCopy
                    out = Whole(qAlpha(p) == 0 ? pb : pa, useAlpha);
                    break;
                case 2: // OpDstCopy
                    out = Whole(qAlpha(q) == 0 ? pa : pb, useAlpha);
                    break;
                case 3: { // OpScreen
                    const int v = qAlpha(q);
                    auto c = [&](int shift) {
                        const int ca = int((pa >> shift) & 0xFF), cb = int((pb >> shift) & 0xFF);
                        return v == 0 ? ca : v == 255 ? cb : (ca * (255 - v) + cb * v) / 255;
                    };
                    out = Argb(useAlpha ? qAlpha(pa) * v / 255 : 255, c(16), c(8), c(0));
                    break;
                }
                default: { // OpSrcBlend
                    if (qAlpha(p) == 0) {
                        out = Whole(pb, useAlpha);
                        break;
                    }
                    const int d = (std::abs(qRed(pa) - qRed(key)) + std::abs(qGreen(pa) - qGreen(key)) +
                                   std::abs(qBlue(pa) - qBlue(key))) / 3;
                    if (d >= 17) {
                        out = Whole(pa, useAlpha);
                        break;
                    }
                    auto c = [&](int ca, int cb) {
                        return Clamp255(int(std::trunc(double(ca) * d / 16.0 + double(cb) * (16 - d) / 16.0)));
                    };
                    // A blended pixel keeps the first picture's alpha.
                    out = Argb(useAlpha ? qAlpha(pa) : 255, c(qRed(pa), qRed(pb)), c(qGreen(pa), qGreen(pb)),
                               c(qBlue(pa), qBlue(pb)));
                    break;
                }
                }
            }
            row[x] = out;
        }
    }
}

void CombineChannels(CImageObject& output, const CImageObject* red, const CImageObject* green,
                     const CImageObject* blue, const CImageObject* alpha)
{
    if (!red || !green || !blue)
        return;
    const CImageObject* sources[4] = {red, green, blue, alpha};
    int W = 0, H = 0;
    for (const CImageObject* s : sources)
        if (s && s->GetBitmap()) {
            W = std::max(W, int(s->GetBitmap()->GetWidth()));
            H = std::max(H, int(s->GetBitmap()->GetHeight()));
        }
    if (W <= 0 || H <= 0)
        return;
    // One scaler for every source that is not of the final size.
    QImage channels[4];
    for (int i = 0; i < 4; ++i) {
        const CImageObject* s = sources[i];
        Gdiplus::Bitmap* bitmap = s ? s->GetBitmap() : nullptr;
        if (!bitmap)
            continue;
        if (int(bitmap->GetWidth()) == W && int(bitmap->GetHeight()) == H) {
            channels[i] = StraightPixels(*s);
            continue;
        }
        std::unique_ptr<Gdiplus::Image> scaled(bitmap->GetThumbnailImage(UINT(W), UINT(H)));
        const QImage* pixels = scaled ? scaled->GetNativeImage() : nullptr;
        if (pixels)
            channels[i] = pixels->convertToFormat(QImage::Format_ARGB32);
    }
    IntoNewBitmap(output, QSize(W, H), [&](QImage& out) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // A failed read takes the value read from the previous source.
                int value = 0;
                int parts[4] = {0, 0, 0, 255};
                for (int i = 0; i < 4; ++i) {
                    if (i == 3 && !alpha)
                        break;
                    QRgb p;
                    if (ReadAt(channels[i], x, y, p))
                        value = i == 0 ? qRed(p) : i == 1 ? qGreen(p) : i == 2 ? qBlue(p) : qAlpha(p);
                    parts[i] = value;
                }
                Put(out, x, y, Argb(parts[3], parts[0], parts[1], parts[2]));
            }
    });
    output.m_nImageType = 1;
}

void CImageObject::BlendTexture(const CString& file, float fStrength)
{
    QImage* pixels = Pixels(*this, Op::Mix);
    if (!pixels)
        return;
    CImageObject texture(file);
    texture.m_nImageType = 1;
    texture.ConvertToGrayscale();
    const QImage tile = StraightPixels(texture);
    // An empty or unreadable texture leaves the picture as it is.
    if (tile.isNull() || tile.width() <= 0 || tile.height() <= 0)
        return;
    const int tw = tile.width(), th = tile.height();
    const double f = fStrength;
    InPlace(*pixels, [&](QRgb& p, int x, int y) {
        const int t = qRed(reinterpret_cast<const QRgb*>(tile.constScanLine(y % th))[x % tw]);
        auto c = [&](int value) { return Clamp255(int(std::trunc(t * f / 2 + value * (1 - f / 2)))); };
        p = Argb(255, c(qRed(p)), c(qGreen(p)), c(qBlue(p)));
    });
}

void CImageObject::RemoveBackground()
{
    QImage* pixels = Pixels(*this, Op::Mix);
    if (!pixels)
        return;
    const QRgb k = ReadOr(*pixels, 4, 4, kOpaqueBlack);
    const COLORREF upper = RGB(qRed(k), qGreen(k), qBlue(k));
    const int32_t hls = RGBToHLS(int32_t(k & 0xFFFFFF));
    const int32_t darker = (hls & ~0xFF) | ((hls - 30) & 0xFF);
    const QRgb lowerRgb = QRgb(HLSToRGB(darker));
    const COLORREF lower = RGB(qRed(lowerRgb), qGreen(lowerRgb), qBlue(lowerRgb));
    QImage keyed(pixels->size(), QImage::Format_ARGB32);
    for (int y = 0; y < pixels->height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(pixels->constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < pixels->width(); ++x) {
            const COLORREF c = RGB(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
            out[x] = (in[x] & 0xFFFFFF) | (lower <= c && c <= upper ? 0 : 0xFF000000u);
        }
    }
    // The PNG goes beside the source under a name of its own: neither the source nor any file
    // already there is written over.
    const QString source = m_strFilePath.ToQString();
    // A pasted picture has no source: it is named as a new picture.
    const QString wanted = source.isEmpty() ? QStringLiteral("picture.png")
                                            : source.left(std::max<qsizetype>(source.size() - 3, 0)) + QStringLiteral("png");
    const QString path = FreshPictureName(wanted, source);
    if (path.isEmpty())
        return;
    AtomicFileWriter file(path);
    if (!file.open(QIODevice::WriteOnly) || !keyed.save(&file, "PNG") || !file.Commit())
        return;
    delete m_pImage;
    m_pImage = new Gdiplus::Bitmap(path);
    // The pixels now come from the new file, not from the recorded source.
    m_bImageModified = TRUE;
}
