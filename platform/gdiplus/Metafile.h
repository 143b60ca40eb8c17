#pragma once
// A GDI+-shaped metafile image: either a picture read from EMF or WMF bytes, which draws
// through the metafile player and is as large as its frame on a 96-dpi screen, or a
// recording: a Graphics made on it (Graphics(Image*)) draws into the EMF recording device,
// and when that Graphics is destroyed the recording ends, the file (if one was named) is
// written and the metafile plays what was drawn. A file that cannot be read leaves the
// error state (UnknownImageFormat, Win32Error).
#include "platform/gdiplus/Image.h"
#include "platform/gdi/GdiTypes.h"

#include <memory>
#include <vector>

namespace Emf {
class EnhMetaFile;
class EmfRecordingDevice;
}

namespace Gdiplus {

class Graphics;

enum EmfType : int32_t { EmfTypeEmfOnly = 3, EmfTypeEmfPlusOnly = 4, EmfTypeEmfPlusDual = 5 };
enum MetafileFrameUnit : int32_t {
    MetafileFrameUnitPixel = 2, MetafileFrameUnitPoint = 3, MetafileFrameUnitInch = 4, MetafileFrameUnitDocument = 5,
    MetafileFrameUnitMillimeter = 6, MetafileFrameUnitGdi = 7
};

class Metafile : public Image {
public:
    // An EMF or WMF file, by its content.
    explicit Metafile(const QString& fileName);
    // EMF bytes (the clipboard's "image/emf").
    explicit Metafile(const QByteArray& emf);
    // A recording in memory; without a frame the frame is the bounds of what is drawn.
    explicit Metafile(HDC referenceHdc, EmfType type = EmfTypeEmfPlusDual, const char16_t* description = nullptr);
    Metafile(HDC referenceHdc, const RectF& frameRect, MetafileFrameUnit frameUnit = MetafileFrameUnitGdi,
             EmfType type = EmfTypeEmfPlusDual, const char16_t* description = nullptr);
    // A recording written to `fileName` when it ends.
    Metafile(const QString& fileName, HDC referenceHdc, EmfType type = EmfTypeEmfPlusDual,
             const char16_t* description = nullptr);
    Metafile(const QString& fileName, HDC referenceHdc, const RectF& frameRect,
             MetafileFrameUnit frameUnit = MetafileFrameUnitGdi, EmfType type = EmfTypeEmfPlusDual,
             const char16_t* description = nullptr);
    ~Metafile() override;

    // A picture sharing the same records; a recording still open clones as an empty picture.
    Image* Clone() const override;
    // The frame in pixels at 96 dpi; 0 while recording.
    UINT GetWidth() const override;
    UINT GetHeight() const override;
    PixelFormat GetPixelFormat() const override { return 0; }
    Status RotateFlip(RotateFlipType) override { return SetStatus(NotImplemented); }
    // The picture played onto a transparent bitmap of exactly w x h.
    Image* GetThumbnailImage(UINT width, UINT height, void* callback = nullptr, void* callbackData = nullptr) override;

    // The records, null while recording or in the error state.
    const Emf::EnhMetaFile* GetEnhMetaFile() const { return m_emf.get(); }
    // The EMF bytes, empty while recording or in the error state.
    std::vector<uint8_t> GetEmfBytes() const;
    // Plays the picture with its frame on `dest` (world units of `graphics`).
    Status Play(Graphics* graphics, const RectF& dest) const;

    // For Graphics: the device to record on (null unless this is a recording not yet begun),
    // and the end of the recording when that Graphics goes.
    QPaintDevice* BeginRecording();
    void EndRecording();
    // Whether the file named for the recording was written.
    bool RecordingWritten() const { return m_written; }

private:
    Metafile(const Metafile& other);
    void InitRecording(const QString& fileName, const RectF* frame, MetafileFrameUnit unit);

    std::shared_ptr<const Emf::EnhMetaFile> m_emf;
    std::unique_ptr<Emf::EmfRecordingDevice> m_device;
    QString m_fileName;
    bool m_recordingBegun = false;
    bool m_written = false;
};

} // namespace Gdiplus
