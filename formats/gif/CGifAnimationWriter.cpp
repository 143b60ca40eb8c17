/*
 * Streams an animation to disk frame by frame. Start opens the sink and writes the signature,
 * AddFrame turns a picture into RGB bytes, then palette indexes, then GIF blocks, and Finish adds
 * the trailer and commits. The first frame also brings out the screen descriptor, the global
 * palette and the optional loop extension, so size and repeat count must be settled before it. A
 * write failure stays recorded in the sink, and AddFrame and Finish check for it.
 */
#include "formats/gif/CGifAnimationWriter.h"

#include "formats/gif/CGifColorQuantizer.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/io/AtomicFileWriter.h"
#include "platform/mfc/AfxMessageBox.h"

#include <QImage>

#include <algorithm>
#include <new>

namespace {
constexpr int32_t kDefaultWidth = 320;
constexpr int32_t kDefaultHeight = 240;
// Bytes gathered before they go to the file.
constexpr size_t kBufferSize = 64 * 1024;
// The colour the unused transparent index byte names the nearest used entry of.
constexpr int32_t kReference[3] = {0, 0, 0};
}

// The file being written, through a buffer; once a write fails it takes nothing more.
class CGifAnimationWriter::FileSink : public GifByteSink {
public:
    explicit FileSink(const QString& path) : m_file(path) { m_buffer.reserve(kBufferSize); }

    bool Open() { return m_file.open(QIODevice::WriteOnly); }
    bool Failed() const { return m_bFailed; }

    void Put(const uint8_t* data, size_t size) override
    {
        if (m_bFailed)
            return;
        // Makes room before adding: with 65,000 bytes waiting, a 768-byte palette would pass
        // 65,536, so the waiting bytes go out first.
        if (m_buffer.size() + size > kBufferSize && !Flush())
            return;
        // A block this large skips the buffer. The buffer is empty by now, since anything in it
        // would have forced the flush above, so the bytes stay in order.
        if (size >= kBufferSize) {
            Write(data, size);
            return;
        }
        m_buffer.insert(m_buffer.end(), data, data + size);
    }

    bool Flush()
    {
        if (!m_bFailed && !m_buffer.empty())
            Write(m_buffer.data(), m_buffer.size());
        // Emptied after a failed write too; the sink accepts nothing further, so those bytes are
        // dropped.
        m_buffer.clear();
        return !m_bFailed;
    }

    // The file takes its place only when every byte reached it.
    bool Commit()
    {
        if (!Flush()) {
            m_file.Cancel();
            return false;
        }
        if (!m_file.Commit())
            m_bFailed = true;
        return !m_bFailed;
    }

private:
    void Write(const uint8_t* data, size_t size)
    {
        // A short write counts as a failure just like an error, because a gap would spoil all that
        // follows.
        if (m_file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            m_bFailed = true;
    }

    AtomicFileWriter m_file;
    std::vector<uint8_t> m_buffer;
    bool m_bFailed = false;
};

CGifAnimationWriter::CGifAnimationWriter() = default;

// A writer dropped before Finish leaves no file behind.
CGifAnimationWriter::~CGifAnimationWriter() = default;

void CGifAnimationWriter::Fail()
{
    // AddFrame and Finish can both meet the same failed write; the flag, cleared by Start, limits
    // that to one message.
    if (m_bReported)
        return;
    m_bReported = true;
    AfxMessageBox(CString("Fail to create Gif file!"), MB_OK);
}

bool CGifAnimationWriter::Start(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_bStarted = false;
    m_bReported = false;
    auto file = std::make_unique<FileSink>(path);
    if (!file->Open()) {
        Fail();
        return false;
    }
    // The sink must be in place before the signature, because WriteBytes drops its bytes when
    // there is no file.
    m_pFile = std::move(file);
    WriteBytes(reinterpret_cast<const uint8_t*>("GIF89a"), 6);
    m_bCloseFile = true;
    m_bStarted = true;
    return true;
}

bool CGifAnimationWriter::SetSize(int32_t width, int32_t height)
{
    // After the first frame the size already stands in the screen descriptor and can no longer
    // change.
    if (m_bStarted && !m_bFirstFrame)
        return false;
    if (width > kMaxSide || height > kMaxSide)
        return false;
    m_nWidth = width < 1 ? kDefaultWidth : width;
    m_nHeight = height < 1 ? kDefaultHeight : height;
    m_bSizeSet = true;
    return true;
}

bool CGifAnimationWriter::AddFrame(Gdiplus::Image* picture)
{
    // Takes ownership before any check, so the picture is freed on every way out, including the
    // early refusals.
    std::unique_ptr<Gdiplus::Image> image(picture);
    if (!image || !m_bStarted || m_pFile->Failed())
        return false;
    if (!m_bSizeSet) {
        // The cap keeps a huge unsigned size from turning negative, which SetSize would take as a
        // request for the default; capped, it is refused as too large. An unreadable first picture
        // counts as 0 x 0 and so fixes the size at 320 x 240.
        const int32_t w = image->IsValid() ? int32_t(std::min<UINT>(image->GetWidth(), INT32_MAX)) : 0;
        const int32_t h = image->IsValid() ? int32_t(std::min<UINT>(image->GetHeight(), INT32_MAX)) : 0;
        if (!SetSize(w, h))
            return false;
    }
    bool ok = false;
    // Everything here happens before the frame's first byte is written, so running out of memory
    // loses this frame but leaves the file at a frame boundary.
    try {
        ok = ReadFramePixels(image.get());
        if (ok)
            QuantizeFrame();
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // The pixels are in our own buffers by now, so the picture's memory can go before coding
    // starts.
    image.reset();
    if (!ok) {
        ReleaseFrame();
        return false;
    }
    if (m_bFirstFrame) {
        WriteScreenDescriptor();
        WritePalette();
        if (m_nRepeat >= 0)
            WriteLoopExtension();
    }
    WriteGraphicControl();
    WriteImageDescriptor();
    if (!m_bFirstFrame)
        WritePalette();
    WritePixels();
    // Cleared only here, because the image descriptor and the palette choice above still depend on
    // it.
    m_bFirstFrame = false;
    ReleaseFrame();
    if (m_pFile->Failed()) {
        Fail();
        return false;
    }
    return true;
}

bool CGifAnimationWriter::Finish()
{
    if (!m_bStarted)
        return false;
    m_bStarted = false;
    const uint8_t trailer = 0x3B;
    WriteBytes(&trailer, 1);
    bool ok = false;
    if (m_bCloseFile && m_pFile) {
        ok = m_pFile->Commit();
        if (!ok)
            Fail();
    }
    m_pFile.reset();
    m_nTransIndex = 0;
    ReleaseFrame();
    m_bCloseFile = false;
    // Makes the next file begin with its own screen descriptor and global palette.
    m_bFirstFrame = true;
    return ok;
}

void CGifAnimationWriter::ReleaseFrame()
{
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<uint8_t>().swap(m_pPixels);
    std::vector<uint8_t>().swap(m_pIndexedPixels);
}

bool CGifAnimationWriter::ReadFramePixels(Gdiplus::Image* image)
{
    // A picture of exactly the frame size is read in place; any other goes through a canvas. An
    // unreadable one draws nothing on it, which makes the frame black.
    const QImage* native = image->IsValid() ? image->GetNativeImage() : nullptr;
    std::unique_ptr<Gdiplus::Bitmap> canvas;
    if (!native || native->width() != m_nWidth || native->height() != m_nHeight) {
        // Drawn at its natural size from the top-left corner: a larger picture is cut off at
        // the right and bottom, a smaller one padded there with black.
        canvas = std::make_unique<Gdiplus::Bitmap>(m_nWidth, m_nHeight, Gdiplus::PixelFormat32bppARGB);
        if (!canvas->IsValid())
            return false;
        if (native && !native->isNull()) {
            Gdiplus::Graphics graphics(canvas.get());
            graphics.DrawImage(image, 0, 0);
        }
        native = canvas->GetNativeImage();
    }
    QImage converted;
    // Both of these formats store a pixel as one QRgb, which the loop below reads directly; any
    // other is converted first.
    if (native->format() != QImage::Format_ARGB32 && native->format() != QImage::Format_RGB32) {
        converted = native->convertToFormat(QImage::Format_ARGB32);
        if (converted.isNull())
            return false;
        native = &converted;
    }
    const size_t width = size_t(m_nWidth);
    const size_t height = size_t(m_nHeight);
    m_pPixels.resize(width * height * 3);
    uint8_t* out = m_pPixels.data();
    // Alpha is left out: the colour of each pixel as it is stored.
    for (size_t y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(native->constScanLine(int(y)));
        for (size_t x = 0; x < width; ++x) {
            *out++ = uint8_t(qRed(row[x]));
            *out++ = uint8_t(qGreen(row[x]));
            *out++ = uint8_t(qBlue(row[x]));
        }
    }
    return true;
}

void CGifAnimationWriter::QuantizeFrame()
{
    const size_t count = m_pPixels.size() / 3;
    m_pIndexedPixels.resize(count);
    CGifColorQuantizer quantizer(m_pPixels.data(), m_pPixels.size(), m_nSample);
    quantizer.Process();
    quantizer.GetColorMap(m_aColorTable);
    std::fill(std::begin(m_abUsedEntry), std::end(m_abUsedEntry), false);
    const uint8_t* p = m_pPixels.data();
    // Colours seen lately are looked up once: a small table of the last answers by colour.
    constexpr uint32_t kCacheBits = 13;
    std::vector<uint64_t> cache(size_t(1) << kCacheBits, 0);
    for (size_t i = 0; i < count; ++i, p += 3) {
        // Colour plus one, so that an empty slot (0) matches none.
        const uint32_t colour = (uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]) + 1;
        // The product wraps at 32 bits and its top 13 bits pick one of the 8192 slots; black,
        // stored as 1, lands in slot 5062. Colours sharing a slot replace each other, which costs
        // another lookup but never gives a wrong index. White plus one needs 25 bits, hence the
        // 64-bit slots.
        uint64_t& slot = cache[(colour * 2654435761u) >> (32 - kCacheBits)];
        if ((slot >> 8) != colour) {
            const int32_t index = quantizer.Map(p[0], p[1], p[2]);
            // Marking on a miss is enough: an index served from the cache was marked when it was
            // stored.
            m_abUsedEntry[index] = true;
            slot = uint64_t(colour) << 8 | uint64_t(index);
        }
        m_pIndexedPixels[i] = uint8_t(slot & 0xFF);
    }
    m_nColorDepth = 8;
    m_nPaletteSizeBits = 7;
    // Readers ignore this byte (no transparency flag): the used entry nearest a fixed colour.
    int64_t best = INT64_MAX;
    m_nTransIndex = 0;
    for (int32_t i = 0; i < 256; ++i) {
        if (!m_abUsedEntry[i])
            continue;
        int64_t d = 0;
        for (int32_t c = 0; c < 3; ++c) {
            const int64_t diff = int64_t(m_aColorTable[3 * i + c]) - kReference[c];
            d += diff * diff;
        }
        // Compares squared distances, and a tie keeps the lower index. Of used entries (10, 0, 0)
        // and (5, 5, 5), at 100 and 75, the second wins.
        if (d < best) {
            best = d;
            m_nTransIndex = i;
        }
    }
}

void CGifAnimationWriter::WriteBytes(const uint8_t* data, size_t size)
{
    if (m_pFile)
        m_pFile->Put(data, size);
}

void CGifAnimationWriter::WriteShort(int32_t value)
{
    // Low byte first, as GIF requires: 320 becomes 0x40, 0x01.
    const uint8_t bytes[2] = {uint8_t(value & 0xFF), uint8_t((value >> 8) & 0xFF)};
    WriteBytes(bytes, 2);
}

void CGifAnimationWriter::WriteScreenDescriptor()
{
    WriteShort(m_nWidth);
    WriteShort(m_nHeight);
    // Global table present, 8-bit colour resolution, not sorted, 2^(7+1) entries.
    const uint8_t rest[3] = {uint8_t(0x80 | 0x70 | m_nPaletteSizeBits), 0, 0};
    // The packed byte comes to 0xF7; the two zeros are the background colour index and the pixel
    // aspect ratio.
    WriteBytes(rest, 3);
}

void CGifAnimationWriter::WritePalette()
{
    // The 768 bytes are 256 entries of three, which must agree with the size bits in the
    // descriptors.
    WriteBytes(m_aColorTable, size_t(m_nColorTableLength));
}

void CGifAnimationWriter::WriteLoopExtension()
{
    // 0x0B counts the eleven identifier characters, and 0x03 counts the 0x01 plus the two-byte
    // loop count that follows.
    static constexpr uint8_t kHead[] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01};
    WriteBytes(kHead, sizeof kHead);
    WriteShort(m_nRepeat);
    const uint8_t terminator = 0;
    WriteBytes(&terminator, 1);
}

void CGifAnimationWriter::WriteGraphicControl()
{
    // The disposal method sits in bits 2 to 4, so 2 would become 8; a negative setting writes 0.
    // Bit 0, the transparency flag, stays clear.
    const uint8_t disposal = m_nDispose >= 0 ? uint8_t((m_nDispose & 7) << 2) : 0;
    const uint8_t head[4] = {0x21, 0xF9, 0x04, disposal};
    WriteBytes(head, 4);
    // Without the clamp, WriteShort would keep only the low 16 bits and turn 65,536 into 0.
    WriteShort(std::clamp(m_nDelay, 0, kMaxDelay));
    const uint8_t tail[2] = {uint8_t(m_nTransIndex), 0};
    WriteBytes(tail, 2);
}

void CGifAnimationWriter::WriteImageDescriptor()
{
    const uint8_t separator = 0x2C;
    WriteBytes(&separator, 1);
    // Each frame starts at the top-left corner and covers the whole screen.
    WriteShort(0);
    WriteShort(0);
    WriteShort(m_nWidth);
    WriteShort(m_nHeight);
    // The first frame uses the global table; every later one brings its own of 256 entries.
    const uint8_t packed = m_bFirstFrame ? 0 : uint8_t(0x80 | m_nPaletteSizeBits);
    WriteBytes(&packed, 1);
}

void CGifAnimationWriter::WritePixels()
{
    CGifLzwCoder coder(m_nWidth, m_nHeight, m_pIndexedPixels.data(), m_nColorDepth);
    // The coder writes straight into the sink, past the null check in WriteBytes, so a file must
    // be open here.
    coder.Encode(*m_pFile);
}
