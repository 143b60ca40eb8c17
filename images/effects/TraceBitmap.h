#pragma once
// The one-bit bitmap the tracer hands to potrace: rows top first, each row a whole number of
// potrace's native words, the leftmost pixel of a word in its most significant bit. A pixel
// is set (foreground) when its red byte is not 255.
#include <potracelib.h>

#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

class QImage;

class TraceBitmap {
public:
    static constexpr int kBitsPerWord = int(sizeof(potrace_word) * 8);
    // Most pixels a traced picture may have: potrace needs several times the bitmap again.
    static constexpr int64_t kMaxPixels = int64_t(1) << 27;

    // A cleared bitmap of w x h pixels; none when a side is below 1 or the size is past
    // kMaxPixels or the memory cannot be had.
    static std::optional<TraceBitmap> Cleared(int w, int h);
    // The bitmap of a picture of `size`: a pixel is set when its red byte is not 255, and a
    // pixel `pixels` does not hold (past its width or height) counts as set. None as above.
    static std::optional<TraceBitmap> FromPixels(const QImage& pixels, QSize size);

    int Width() const { return m_w; }
    int Height() const { return m_h; }
    int WordsPerRow() const { return m_dy; }
    // Outside the bitmap reads clear.
    bool Get(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_w || y >= m_h)
            return false;
        return (Row(y)[x / kBitsPerWord] & Mask(x)) != 0;
    }
    // Outside the bitmap does nothing.
    void Set(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < m_w && y < m_h)
            RowMut(y)[x / kBitsPerWord] |= Mask(x);
    }
    // Outside the bitmap does nothing.
    void Clear(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < m_w && y < m_h)
            RowMut(y)[x / kBitsPerWord] &= ~Mask(x);
    }
    // Sets pixels x0..x1 of row y (both included, clipped to the bitmap).
    void SetRun(int y, int x0, int x1);
    // The words of row y.
    const potrace_word* Row(int y) const { return m_words.data() + size_t(y) * size_t(m_dy); }
    // The view potrace reads; valid while this bitmap lives and is not moved.
    potrace_bitmap_t View();

    static potrace_word Mask(int x) { return potrace_word(1) << (kBitsPerWord - 1 - x % kBitsPerWord); }

private:
    TraceBitmap(int w, int h, int dy) : m_w(w), m_h(h), m_dy(dy) {}
    potrace_word* RowMut(int y) { return m_words.data() + size_t(y) * size_t(m_dy); }

    int m_w = 0, m_h = 0, m_dy = 0;
    std::vector<potrace_word> m_words;
};
