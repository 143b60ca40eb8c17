// Damaged and hostile variants of the fixtures: every one is read, built and drawn without a
// crash, a hang or a leak (the sanitizers watch), whatever it yields.
#include "document/PageImage.h"
#include "view/CZeltoView.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"
#include "FileMutations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Values that probe the readers' limits.
const char* const kHostile[] = {"1e39", "-1e39", "nan", "inf", "1e-45", "99999999999", "-2147483649", "",
                                "#", "url(#", "rotate(", "matrix(1e30,0,0,1e30,0,0)", "0.5.5.5e5e5", "--1",
                                "M", "A1 1 0 1 1", "z z z", "\xef\xbf\xbf"};

QByteArray Mutate(const QByteArray& in, Lcg& rng)
{
    QByteArray s = in;
    switch (rng.Below(6)) {
    case 0: ApplyMutation(CommonMutation::FlipBytes, s, rng); break;
    case 1: ApplyMutation(CommonMutation::CutShort, s, rng); break;
    case 2: { // put a hostile value in place of a quoted attribute value
        const int at = int(s.indexOf('"', rng.Below(int(s.size()))));
        const int end = at < 0 ? -1 : int(s.indexOf('"', at + 1));
        if (end > at)
            s.replace(at + 1, end - at - 1, kHostile[rng.Below(int(std::size(kHostile)))]);
        break;
    }
    case 3: ApplyMutation(CommonMutation::RepeatPiece, s, rng); break;
    case 4:   // deeply nested groups
        s.replace("<rect", QByteArray("<g transform=\"scale(1.01)\">").repeated(300) + "<rect");
        break;
    default: ApplyMutation(CommonMutation::LongNumber, s, rng); break;
    }
    return s;
}

TEST(SvgMutation, DamagedFixturesNeverCrashOrHang)
{
    const QDir data(QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats"));
    const QStringList files = data.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    Lcg rng{12345};
    int built = 0;
    for (const QString& name : files) {
        QFile f(data.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        for (int i = 0; i < 40; ++i) {
            const QByteArray bytes = Mutate(original, rng);
            CZeltoView page;
            page.SetPageSize(200, 150);
            page.m_clrBackground = RGB(255, 255, 255);
            CSvgDocument doc;
            ImportSvgDocumentFromBytes(&doc, bytes);
            BuildSvgDocument(doc, page);
            built += int(page.m_objects.GetCount());
            EXPECT_FALSE(RenderPageArea(page, CRect(0, 0, 200, 150)).isNull());
        }
    }
    EXPECT_GT(built, 0);
}

} // namespace
