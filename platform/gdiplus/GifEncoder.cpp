#include "platform/gdiplus/GifEncoder.h"

#include <gif_lib.h>

#include <array>
#include <unordered_map>
#include <vector>

namespace Gdiplus {

namespace {

constexpr int kCubeLevels = 6;
constexpr int kCubeStep = 51;
constexpr int kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels; // 216
constexpr int kGreyCount = GifEncoder::kTransparentIndex - kCubeSize; // 39

int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int count)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    const qint64 n = device->write(reinterpret_cast<const char*>(bytes), count);
    return n == count ? count : 0;
}

struct GifCloser {
    GifFileType* gif;
    ~GifCloser()
    {
        if (gif) {
            int error = 0;
            EGifCloseFile(gif, &error);
        }
    }
};

} // namespace

QRgb GifEncoder::PaletteColor(int index)
{
    if (index < 0 || index >= kTransparentIndex)
        return qRgb(0, 0, 0);
    if (index < kCubeSize)
        return qRgb(index / 36 * kCubeStep, index / 6 % 6 * kCubeStep, index % 6 * kCubeStep);
    const int v = (index - kCubeSize + 1) * 255 / (kGreyCount + 1);
    return qRgb(v, v, v);
}

int GifEncoder::NearestIndex(QRgb color)
{
    const int r = qRed(color), g = qGreen(color), b = qBlue(color);
    int best = 0, bestDistance = INT32_MAX;
    for (int i = 0; i < kTransparentIndex; ++i) {
        const QRgb p = PaletteColor(i);
        const int dr = r - qRed(p), dg = g - qGreen(p), db = b - qBlue(p);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

bool GifEncoder::Write(const QImage& image, QIODevice* device)
{
    if (image.isNull() || !device || image.width() > 65535 || image.height() > 65535)
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width(), height = argb.height();

    std::array<GifColorType, kPaletteSize> colors{};
    for (int i = 0; i < kPaletteSize; ++i) {
        const QRgb c = PaletteColor(i);
        colors[size_t(i)] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }

    // Index every pixel first, so that transparency is known before the header goes out.
    std::vector<GifByteType> indices(size_t(width) * size_t(height));
    std::unordered_map<QRgb, GifByteType> cache;
    bool anyTransparent = false;
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        GifByteType* out = indices.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) < 128) {
                out[x] = kTransparentIndex;
                anyTransparent = true;
                continue;
            }
            const QRgb rgb = row[x] | 0xFF000000u;
            auto it = cache.find(rgb);
            if (it == cache.end())
                it = cache.emplace(rgb, GifByteType(NearestIndex(rgb))).first;
            out[x] = it->second;
        }
    }

    int error = 0;
    GifCloser closer{EGifOpen(device, WriteToDevice, &error)};
    GifFileType* gif = closer.gif;
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(kPaletteSize, colors.data());
    if (!map)
        return false;
    const int screenOk = EGifPutScreenDesc(gif, width, height, 8, 0, map);
    GifFreeMapObject(map);
    if (screenOk == GIF_ERROR)
        return false;
    if (anyTransparent) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = kTransparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_ERROR)
            return false;
    }
    if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR)
        return false;
    for (int y = 0; y < height; ++y) {
        if (EGifPutLine(gif, indices.data() + size_t(y) * size_t(width), width) == GIF_ERROR)
            return false;
    }
    closer.gif = nullptr;
    return EGifCloseFile(gif, &error) != GIF_ERROR;
}

} // namespace Gdiplus
