// Damaged copies of a valid document file: every cut and many flipped bytes must read
// without a crash or a hang, and whatever is refused leaves the open document as it was.
#include "DocumentFixture.h"
#include "DocumentSamples.h"
#include "document/CZeltoDoc.h"
#include "document/ObjectSupplements.h"
#include "document/PageImage.h"
#include "tools/SeedDocuments.h"
#include "view/CZeltoView.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <vector>

using Status = DocumentReadResult::Status;

namespace {

void ExpectReadKeepsOpenDocumentWhole(const QByteArray& data, const char* what, qsizetype n)
{
    CZeltoDoc open;
    open.GetPage(0)->m_strPageName = CString("Open");
    const DocumentReadResult r = open.ReadDocumentData(data);
    if (r.status != Status::Ok) {
        ASSERT_FALSE(r.bReplacedDocument) << what << " " << n;
        ASSERT_EQ(open.GetPageCount(), 1) << what << " " << n;
        ASSERT_EQ(open.GetPage(0)->m_strPageName.ToQString(), "Open") << what << " " << n;
    } else {
        ASSERT_TRUE(r.bReplacedDocument);
        ASSERT_GE(open.GetPageCount(), 1);
    }
}

}

TEST(DocumentMutation, EveryCutOfAFileReadsSafely)
{
    const QByteArray valid = samples::MixedDocument()->BuildDocumentData();
    // Record ends: the header, three page records, then each shape entry (tag and record).
    std::vector<qsizetype> ends = {8};
    for (int k = 1; k <= 3; ++k)
        ends.push_back(8 + 6324 * k);
    while (ends.back() + 4 + 3364 <= valid.size())
        ends.push_back(ends.back() + 4 + 3364);
    ASSERT_EQ(ends.back(), valid.size());
    auto nearEnd = [&ends](qsizetype n) {
        for (qsizetype e : ends)
            if (n >= e - 4 && n <= e + 5)
                return true;
        return false;
    };
    // Every length through the first fields and around every record's end; a stride
    // through the rest.
    for (qsizetype n = 0; n < valid.size(); ++n)
        if (n < 64 || n % 61 == 0 || nearEnd(n))
            ExpectReadKeepsOpenDocumentWhole(valid.left(n), "cut at", n);
}

TEST(DocumentMutation, FlippedBytesReadSafely)
{
    const QByteArray valid = samples::MixedDocument()->BuildDocumentData();
    QRandomGenerator random(20261221);
    for (int i = 0; i < 1500; ++i) {
        QByteArray damaged = valid;
        const qsizetype at = qsizetype(random.bounded(quint32(valid.size())));
        damaged[at] = char(damaged[at] ^ char(1 + random.bounded(255)));
        ExpectReadKeepsOpenDocumentWhole(damaged, "flip at", at);
    }
}

TEST(DocumentMutation, DamagedWordsReadSafely)
{
    // Extreme values in every word of the header and of each page record's counted fields.
    const QByteArray valid = samples::MixedDocument()->BuildDocumentData();
    const uint32_t values[] = {0u, 1u, 10u, 11u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
    const qsizetype words[] = {0, 4, 8 + 20, 8 + 28, 8 + 1064, 8 + 6324 + 1064};
    for (qsizetype at : words)
        for (uint32_t v : values) {
            QByteArray damaged = valid;
            fixture::Put32(damaged, at, v);
            ExpectReadKeepsOpenDocumentWhole(damaged, "word at", at);
        }
}

TEST(DocumentMutation, FlippedBytesOfTheFuzzSeedsReadAndPaintSafely)
{
    // The fuzzer's seeds: 3D models rebuilt on reading, pattern, texture and gradient fills,
    // effects and images. A flipped byte may land in any field the reader builds from.
    QRandomGenerator random(20261227);
    for (const seeds::SeedDocument& seed : seeds::All()) {
        for (int i = 0; i < 120; ++i) {
            QByteArray damaged = seed.data;
            const qsizetype at = qsizetype(random.bounded(quint32(damaged.size())));
            damaged[at] = char(damaged[at] ^ char(1 + random.bounded(255)));
            ExpectReadKeepsOpenDocumentWhole(damaged, seed.name, at);
            CZeltoDoc doc;
            if (doc.ReadDocumentData(damaged).status != Status::Ok)
                continue;
            CZeltoView& page = *doc.GetPage(0);
            page.m_rcPageClip = CRect(0, 0, 64, 64);
            ASSERT_FALSE(RenderPageImage(page).isNull()) << seed.name << " " << at;
        }
    }
}

TEST(DocumentMutation, DamagedKeptObjectDetailsReadSafely)
{
    // The block after the last object in every seed that has one: each cut inside it, a flip
    // of each of its bytes and extreme values in each of its words.
    const uint32_t values[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
    int blocks = 0;
    for (const seeds::SeedDocument& seed : seeds::All()) {
        const QByteArray& valid = seed.data;
        const qsizetype at = valid.lastIndexOf(QByteArray("SUPP", 4));
        if (at < 0 || at + ObjectSupplements::kHeaderSize > valid.size() ||
            RecordView(valid.constData() + at, valid.size() - at).Int32(8) != valid.size() - at - ObjectSupplements::kHeaderSize)
            continue;
        ++blocks;
        for (qsizetype n = at; n < valid.size(); ++n) {
            ExpectReadKeepsOpenDocumentWhole(valid.left(n), seed.name, n);
            QByteArray damaged = valid;
            damaged[n] = char(damaged[n] ^ 0x5A);
            ExpectReadKeepsOpenDocumentWhole(damaged, seed.name, n);
        }
        for (qsizetype w = at; w + 4 <= valid.size(); w += 4)
            for (uint32_t v : values) {
                QByteArray damaged = valid;
                fixture::Put32(damaged, w, v);
                ExpectReadKeepsOpenDocumentWhole(damaged, seed.name, w);
            }
    }
    EXPECT_GE(blocks, 2) << "the chart and calendar seeds keep details after their objects";
}
