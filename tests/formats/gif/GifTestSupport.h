#pragma once
// Pictures to write and a reader for what was written: GIF files decoded with giflib.
#include "platform/gdiplus/Bitmap.h"
#include "platform/mfc/AfxMessageBox.h"

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gif_lib.h>
#include <memory>
#include <vector>

namespace gif_test {

inline Gdiplus::Bitmap* BitmapOf(const QImage& image) { return new Gdiplus::Bitmap(image); }

// Red from left to right, green from top to bottom, blue half on: tens of thousands of
// colours for 256 entries.
inline QImage Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / std::max(w - 1, 1), y * 255 / std::max(h - 1, 1), 128));
    return image;
}

// A 4 x 4 chequer of 16 distinct colours, `cell` pixels each.
inline QImage SixteenColours(int cell)
{
    QImage image(4 * cell, 4 * cell, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int k = (y / cell) * 4 + x / cell;
            image.setPixel(x, y, qRgb((k * 53) % 256, (k * 97 + 40) % 256, (k * 151 + 7) % 256));
        }
    return image;
}

// One decoded frame: its size and its pixels as opaque colours.
struct Frame {
    int left = 0, top = 0, width = 0, height = 0;
    int delay = -1;
    QImage pixels;
};
struct Decoded {
    bool ok = false;
    int width = 0, height = 0;
    int loop = -1;        // NETSCAPE2.0 repeat count, -1 without the extension
    std::vector<Frame> frames;
};

inline Decoded DecodeWithGiflib(const QString& path)
{
    Decoded out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif)
        return out;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return out;
    }
    out.ok = true;
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        Frame f;
        f.left = image.ImageDesc.Left;
        f.top = image.ImageDesc.Top;
        f.width = image.ImageDesc.Width;
        f.height = image.ImageDesc.Height;
        GraphicsControlBlock gcb;
        if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK)
            f.delay = gcb.DelayTime;
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& b = image.ExtensionBlocks[e];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0) {
                const ExtensionBlock& sub = image.ExtensionBlocks[e + 1];
                if (sub.ByteCount >= 3)
                    out.loop = sub.Bytes[1] | (sub.Bytes[2] << 8);
            }
        }
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        f.pixels = QImage(f.width, f.height, QImage::Format_RGB32);
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * f.width + x]];
                f.pixels.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
        out.frames.push_back(std::move(f));
    }
    DGifCloseFile(gif, &error);
    return out;
}

// The mean over pixels and channels of the absolute difference.
inline double MeanError(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Records the message boxes shown while it lives.
class MessageLog {
public:
    MessageLog()
    {
        m_previous = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            texts << r.text.ToQString();
            return IDOK;
        });
    }
    ~MessageLog() { SetMessageBoxSink(m_previous); }
    QStringList texts;

private:
    MessageBoxSink m_previous;
};

} // namespace gif_test
