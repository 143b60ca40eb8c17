/*
 * Every number goes through Put32, which grows the array as needed, while PutText writes only into
 * bytes that already exist. PageRecord therefore starts from a zeroed record of full size and
 * fills it in. A file is Header followed by one PageRecord per page, and Get32 and GetFloat read
 * values back from the same offsets.
 */
#pragma once
// Byte-level builder of document files for the tests: little-endian words and UTF-16 texts
// put at the offsets of the file layout by hand, independent of the writer under test.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace fixture {

inline void Put32(QByteArray& b, qsizetype at, uint32_t v)
{
    if (b.size() < at + 4)
        b.resize(at + 4, '\0');
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline void PutFloat(QByteArray& b, qsizetype at, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    Put32(b, at, v);
}

inline void PutText(QByteArray& b, qsizetype at, const QString& s)
{
    // No terminator is written; the record's zero fill supplies it. Nothing limits the length
    // either: a page name has 1064 - 552 = 512 bytes, so 255 characters still leave a zero unit
    // before the layer count.
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        b[at + 2 * i] = char(u & 0xFF);
        b[at + 2 * i + 1] = char(u >> 8);
    }
}

inline uint32_t Get32(const QByteArray& b, qsizetype at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(b[at + i])) << (8 * i);
    return v;
}

inline float GetFloat(const QByteArray& b, qsizetype at)
{
    const uint32_t v = Get32(b, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

struct Layer {
    QString name;
    bool inUse = true, visible = true, locked = false;
};

struct Page {
    int32_t width = 800, height = 1100, paper = 1, scrollX = 0, scrollY = 0, index = 0, landscape = 0;
    int32_t currentLayer = 0;
    QString currentLayerName = "Layer 1";
    QString name;
    int32_t layerCount = 1;
    Layer layers[10] = {{"Layer 1"}};
    int32_t clip[4] = {0, 0, 0, 0};
};

// One 6,324-byte page record.
inline QByteArray PageRecord(const Page& p)
{
    QByteArray r(6324, '\0');
    Put32(r, 0, p.width);
    Put32(r, 4, p.height);
    Put32(r, 8, p.paper);
    Put32(r, 12, p.scrollX);
    Put32(r, 16, p.scrollY);
    Put32(r, 20, p.index);
    Put32(r, 24, p.landscape);
    Put32(r, 28, p.currentLayer);
    PutText(r, 32, p.currentLayerName);
    PutText(r, 552, p.name);
    Put32(r, 1064, p.layerCount);
    // layerCount is stored as given, but only ten slots exist, so a count of 11 still writes ten
    // layers. The last slot ends at 1068 + 524 * 10 = 6308, where the clip begins.
    for (int j = 0; j < 10 && j < p.layerCount; ++j) {
        const qsizetype at = 1068 + 524 * j;
        PutText(r, at, p.layers[j].name);
        Put32(r, at + 512, p.layers[j].inUse);
        Put32(r, at + 516, p.layers[j].visible);
        Put32(r, at + 520, p.layers[j].locked);
    }
    for (int k = 0; k < 4; ++k)
        Put32(r, 6308 + 4 * k, p.clip[k]);
    return r;
}

inline QByteArray Header(int32_t pages, int32_t active)
{
    QByteArray b;
    Put32(b, 0, pages);
    Put32(b, 4, active);
    return b;
}

}
