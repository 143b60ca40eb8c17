#pragma once
// Writes a sequence of pictures as one animated GIF89a file. Each frame gets a 256-colour
// palette of its own (NeuQuant) and is LZW-coded; every frame is written at the first
// frame's size with one delay, and the file loops forever with a repeat count of 0.
//
// The file is written beside its place and put there by Finish only when every byte was
// written: a failure shows "Fail to create Gif file!" once and leaves any earlier file as it
// was.
#include "formats/gif/CGifLzwCoder.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class AtomicFileWriter;
namespace Gdiplus {
class Image;
}

class CGifAnimationWriter {
public:
    // The largest side a GIF's 16-bit fields hold.
    static constexpr int32_t kMaxSide = 65535;
    // The largest delay the 16-bit field holds, in hundredths of a second.
    static constexpr int32_t kMaxDelay = 65535;
    static constexpr int32_t kSample = 10;

    CGifAnimationWriter();
    ~CGifAnimationWriter();
    CGifAnimationWriter(const CGifAnimationWriter&) = delete;
    CGifAnimationWriter& operator=(const CGifAnimationWriter&) = delete;

    // Opens the file for writing and writes the signature. False for an empty path (no
    // message) and when the file cannot be made (the message).
    bool Start(const QString& path);
    // Fixes the logical screen size unless the first frame is written already; a side below 1
    // becomes 320 (width) or 240 (height). False, changing nothing, for a side above 65535.
    bool SetSize(int32_t width, int32_t height);
    // Writes one frame and frees the image, which the writer takes over. False when there is
    // no image, the writer is not started, the picture is too large, or writing failed.
    bool AddFrame(Gdiplus::Image* image);
    // Writes the trailer and puts the file in place; false when nothing was started or the
    // file could not be written whole. The size stays set for the next file.
    bool Finish();

    bool IsStarted() const { return m_bStarted; }
    int32_t Width() const { return m_nWidth; }
    int32_t Height() const { return m_nHeight; }
    // The palette of the frame written last (256 x red, green, blue).
    const uint8_t* ColorTable() const { return m_aColorTable; }

    // Loop count of the looping extension: -1 writes none, 0 loops forever.
    int32_t m_nRepeat = -1;
    // The delay of every frame in hundredths of a second, 0..65535.
    int32_t m_nDelay = 0;

private:
    class FileSink;

    bool ReadFramePixels(Gdiplus::Image* image);
    void QuantizeFrame();
    void WriteScreenDescriptor();
    void WritePalette();
    void WriteLoopExtension();
    void WriteGraphicControl();
    void WriteImageDescriptor();
    void WritePixels();
    void WriteShort(int32_t value);
    void WriteBytes(const uint8_t* data, size_t size);
    void ReleaseFrame();
    // Shows the message once for this file and stops writing it.
    void Fail();

    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nTransIndex = 0;
    bool m_bStarted = false;
    bool m_bReported = false; // the failure of this file has been shown
    std::unique_ptr<FileSink> m_pFile;
    std::vector<uint8_t> m_pPixels;        // red, green, blue per pixel, rows from the top
    std::vector<uint8_t> m_pIndexedPixels; // one palette index per pixel
    int32_t m_nColorDepth = 0;
    uint8_t m_aColorTable[768] = {};
    int32_t m_nColorTableLength = 768;
    bool m_abUsedEntry[256] = {};
    int32_t m_nPaletteSizeBits = 7;
    int32_t m_nDispose = -1;
    bool m_bCloseFile = false;
    bool m_bFirstFrame = true;
    bool m_bSizeSet = false;
    int32_t m_nSample = kSample;
};
