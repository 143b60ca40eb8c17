/*
 * Holds a picture as shared EMF records, or records one. The reading constructors fill m_emf at
 * once; the recording ones go through InitRecording, which makes m_device instead. BeginRecording
 * then lends the device out, and EndRecording turns what was drawn into bytes, writes them to the
 * named file if there is one, and parses them into m_emf. Until m_emf is set the size is 0 and
 * Play fails.
 */
#include "platform/gdiplus/Metafile.h"

#include "platform/gdi/EmfPlayer.h"
#include "platform/gdi/EmfRecordingDevice.h"
#include "platform/gdi/WmfTranslation.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/io/AtomicFileWriter.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

// Pixels of the 96-dpi recording device per frame unit.
double PixelsPerUnit(MetafileFrameUnit unit)
{
    // Example: 2 inches give 192 pixels, as do 144 points. The default covers
    // MetafileFrameUnitGdi, 2540 to the inch, and also values outside the enum.
    switch (unit) {
    case MetafileFrameUnitPixel: return 1.0;
    case MetafileFrameUnitPoint: return 96.0 / 72.0;
    case MetafileFrameUnitInch: return 96.0;
    case MetafileFrameUnitDocument: return 96.0 / 300.0;
    case MetafileFrameUnitMillimeter: return 96.0 / 25.4;
    default: return 96.0 / 2540.0;
    }
}

// Clamped before rounding, so a reversed frame gives 0 and the result fits a 32-bit long.
UINT WholePixels(double v) { return UINT(std::lround(std::clamp(v, 0.0, 2147483647.0))); }

} // namespace

Metafile::Metafile(const QString& fileName)
{
    m_type = ImageTypeMetafile;
    // A missing path or a directory is told apart from a file whose content is not understood,
    // which gets UnknownImageFormat below.
    if (!QFileInfo(fileName).isFile()) {
        SetImageStatus(Win32Error);
        return;
    }
    std::unique_ptr<Emf::EnhMetaFile> emf = Emf::LoadMetafileFile(fileName);
    if (!emf) {
        SetImageStatus(UnknownImageFormat);
        return;
    }
    m_emf = std::move(emf);
}

Metafile::Metafile(const QByteArray& bytes)
{
    m_type = ImageTypeMetafile;
    std::unique_ptr<Emf::EnhMetaFile> emf = Emf::EnhMetaFile::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (!emf) {
        SetImageStatus(UnknownImageFormat);
        return;
    }
    m_emf = std::move(emf);
}

// The reference DC, type and description are unnamed and have no effect, here and in the other
// recording constructors.
Metafile::Metafile(HDC, EmfType, const char16_t*) { InitRecording(QString(), nullptr, MetafileFrameUnitGdi); }

Metafile::Metafile(HDC, const RectF& frameRect, MetafileFrameUnit frameUnit, EmfType, const char16_t*)
{
    InitRecording(QString(), &frameRect, frameUnit);
}

Metafile::Metafile(const QString& fileName, HDC, EmfType, const char16_t*)
{
    InitRecording(fileName, nullptr, MetafileFrameUnitGdi);
}

Metafile::Metafile(const QString& fileName, HDC, const RectF& frameRect, MetafileFrameUnit frameUnit, EmfType,
                   const char16_t*)
{
    InitRecording(fileName, &frameRect, frameUnit);
}

// The records are const and shared, not copied. The device, file name and flags stay at their
// defaults, so only the original can finish a recording and write its file.
Metafile::Metafile(const Metafile& other) : Image(other), m_emf(other.m_emf) {}

// Defined here because destroying the unique_ptr needs the complete EmfRecordingDevice, which the
// header only declares.
Metafile::~Metafile() = default;

void Metafile::InitRecording(const QString& fileName, const RectF* frame, MetafileFrameUnit unit)
{
    m_type = ImageTypeMetafile;
    m_fileName = fileName;
    int w = 0, h = 0;
    // Converting NaN to int is undefined, so a frame with a non-finite extent counts as none and
    // the device gets 0 x 0. The frame's X and Y are not used.
    if (frame && std::isfinite(frame->Width) && std::isfinite(frame->Height)) {
        const double k = PixelsPerUnit(unit);
        // Rounded up so a part pixel is still covered: 1000 Gdi units are 37.8 pixels, hence 38.
        w = int(std::clamp(std::ceil(double(frame->Width) * k), 0.0, 1.0e6));
        h = int(std::clamp(std::ceil(double(frame->Height) * k), 0.0, 1.0e6));
    }
    m_device = std::make_unique<Emf::EmfRecordingDevice>(w, h);
}

Image* Metafile::Clone() const { return new Metafile(*this); }

// The frame's physical size in pixels of a 96-dpi screen, whatever device recorded it: a
// drawing made at 1200 dpi is as large on the page as one made on the screen. Worked in
// doubles, since a frame may span all an int holds.
UINT Metafile::GetWidth() const
{
    // Example: a frame from 0 to 2540 is one inch, so 96 pixels.
    return m_emf ? WholePixels((double(m_emf->Frame().right) - m_emf->Frame().left) * 96.0 / 2540.0) : 0;
}

UINT Metafile::GetHeight() const
{
    return m_emf ? WholePixels((double(m_emf->Frame().bottom) - m_emf->Frame().top) * 96.0 / 2540.0) : 0;
}

std::vector<uint8_t> Metafile::GetEmfBytes() const { return m_emf ? m_emf->Bytes() : std::vector<uint8_t>(); }

Status Metafile::Play(Graphics* graphics, const RectF& dest) const
{
    if (!graphics || !m_emf)
        return SetStatus(InvalidParameter);
    return Emf::PlayEnhMetaFile(graphics, *m_emf, dest);
}

Image* Metafile::GetThumbnailImage(UINT width, UINT height, void*, void*)
{
    // Made before any check, so the caller gets a bitmap object even when there is nothing to
    // play; that failure shows in this metafile's status.
    auto* thumbnail = new Bitmap(INT(width), INT(height), PixelFormat32bppARGB);
    if (!m_emf) {
        SetStatus(InvalidParameter);
        return thumbnail;
    }
    if (!thumbnail->IsValid())
        return thumbnail;
    Graphics g(thumbnail);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    Play(&g, RectF(0, 0, REAL(width), REAL(height)));
    return thumbnail;
}

QPaintDevice* Metafile::BeginRecording()
{
    // The device is lent out once; a second call gets null.
    if (!m_device || m_recordingBegun)
        return nullptr;
    m_recordingBegun = true;
    return m_device.get();
}

void Metafile::EndRecording()
{
    if (!m_device)
        return;
    // Finish must come before the device goes. Once m_device is null, a repeated call returns at
    // the top.
    std::vector<uint8_t> bytes = m_device->Finish();
    m_device.reset();
    if (!m_fileName.isEmpty()) {
        AtomicFileWriter file(m_fileName);
        // The chain stops at the first failure, so Commit is reached only after every byte was
        // accepted.
        m_written = file.open(QIODevice::WriteOnly) &&
                    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size()) &&
                    file.Commit();
        if (!m_written)
            SetStatus(Win32Error);
    }
    // Comes last because it moves the bytes away, which the file needed first. It runs after a
    // failed write too, so the picture can still play from memory.
    m_emf = Emf::EnhMetaFile::FromBytes(std::move(bytes));
}

} // namespace Gdiplus
