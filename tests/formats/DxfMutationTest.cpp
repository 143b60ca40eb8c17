// Damaged and hostile variants of the DXF fixtures: every one is read, built and drawn
// without a crash, a hang or a leak (the sanitizers watch), whatever it yields.
#include "document/ImportDxfFile.h"
#include "document/PageImage.h"
#include "formats/dxf/CDxfReader.h"
#include "view/CZeltoView.h"
#include "FileMutations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Values that probe the readers' limits, put in place of a value line.
const char* const kHostile[] = {"1e39",  "-1e39", "nan",      "inf",    "1e30",   "-1e30", "99999999999",
                                "-2147483649", "", "0.0",     "EOF",    "ENDSEC", "SEQEND", "VERTEX",
                                "BLOCK", "INSERT", "HATCH",   "DIMENSION", "32", "\xff\xfe", "-1"};

QByteArray Mutate(const QByteArray& in, Lcg& rng)
{
    QByteArray s = in;
    switch (rng.Below(7)) {
    case 0: ApplyMutation(CommonMutation::FlipBytes, s, rng); break;
    case 1: ApplyMutation(CommonMutation::CutShort, s, rng); break;
    case 2: { // a hostile value in place of a line
        const int at = int(s.indexOf('\n', rng.Below(int(s.size()))));
        const int end = at < 0 ? -1 : int(s.indexOf('\n', at + 1));
        if (end > at)
            s.replace(at + 1, end - at - 1, kHostile[rng.Below(int(std::size(kHostile)))]);
        break;
    }
    case 3: ApplyMutation(CommonMutation::RepeatPiece, s, rng); break;
    case 4:   // every line end another kind
        s.replace("\r\n", rng.Below(2) ? "\r" : "\n");
        break;
    case 5: { // drop a line, so codes and values change places
        const int at = int(s.indexOf('\n', rng.Below(int(s.size()))));
        const int end = at < 0 ? -1 : int(s.indexOf('\n', at + 1));
        if (end > at)
            s.remove(at + 1, end - at);
        break;
    }
    default: ApplyMutation(CommonMutation::LongNumber, s, rng); break;
    }
    return s;
}

TEST(DxfMutation, DamagedFixturesNeverCrashOrHang)
{
    const QDir data(QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats"));
    const QStringList files = data.entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 10);
    Lcg rng{4242};
    int built = 0;
    for (const QString& name : files) {
        QFile f(data.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        for (int i = 0; i < 30; ++i) {
            CDxfReader reader(800, 1100, 0);
            reader.ReadBytes(Mutate(original, rng));
            CZeltoView page;
            page.SetPageSize(200, 150);
            page.m_clrBackground = RGB(255, 255, 255);
            BuildDxfDrawing(page, reader);
            EXPECT_LE(page.m_nLayers, 10);
            built += int(page.m_objects.GetCount());
            EXPECT_FALSE(RenderPageArea(page, CRect(0, 0, 200, 150)).isNull());
        }
    }
    EXPECT_GT(built, 0);
}

} // namespace
