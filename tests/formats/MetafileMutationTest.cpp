// Damaged and hostile variants of the EMF and WMF fixtures: every one is detected, read,
// built, drawn on the page and played as a picture without a crash, a hang or a leak (the
// sanitizers watch), and an import counts one step whatever it yields.
#include "FileMutations.h"
#include "document/ImportMetafileFile.h"
#include "document/PageImage.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Metafile.h"
#include "platform/mfc/AfxMessageBox.h"
#include "view/CZeltoView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sizes and counts that probe the readers' limits, written over a 32-bit field.
constexpr uint32_t kHostile[] = {0, 1, 4, 7, 8, 9, 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000u,
                                 0xFFFFFFFFu, 0x3FFFFFFF};

QByteArray Mutate(const QByteArray& in, Lcg& rng)
{
    QByteArray s = in;
    switch (rng.Below(5)) {
    case 0: ApplyMutation(CommonMutation::FlipBytes, s, rng); break;
    case 1: ApplyMutation(CommonMutation::CutShort, s, rng); break;
    case 2: ApplyMutation(CommonMutation::RepeatPiece, s, rng); break;
    default: {
        // Fields of records are 4-byte aligned in EMF and 2-byte aligned in WMF.
        for (int k = 0; k < 1 + rng.Below(3) && s.size() >= 8; ++k) {
            const int at = rng.Below(int(s.size()) - 4) & ~1;
            const uint32_t v = kHostile[rng.Below(int(std::size(kHostile)))];
            for (int b = 0; b < 4; ++b)
                s[at + b] = char(v >> (8 * b));
        }
        break;
    }
    }
    return s;
}

} // namespace

TEST(MetafileMutation, DamagedFixturesNeverCrashOrHang)
{
    const MessageBoxSink previous =
        SetMessageBoxSink([](const MessageBoxRequest& r) { return DefaultMessageBoxAnswer(r.flags); });
    const QDir data(QCoreApplication::applicationDirPath() + QStringLiteral("/data/formats"));
    const QStringList files = data.entryList({QStringLiteral("*.emf"), QStringLiteral("*.wmf")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 4);
    QTemporaryDir dir;
    Lcg rng{7331};
    int built = 0;
    for (const QString& name : files) {
        QFile f(data.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        for (int i = 0; i < 40; ++i) {
            const QString path = dir.filePath(QStringLiteral("variant.") + QFileInfo(name).suffix());
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(Mutate(original, rng));
            out.close();
            CZeltoView page;
            page.SetPageSize(200, 150);
            page.m_clrBackground = RGB(255, 255, 255);
            ImportMetafileInto(page, CString(path));
            EXPECT_EQ(page.GetUndoIndex(), 1) << name.toStdString() << " " << i;
            built += int(page.m_objects.GetCount());
            EXPECT_FALSE(RenderPageArea(page, CRect(0, 0, 200, 150)).isNull());
            Gdiplus::Metafile picture(path);
            Gdiplus::Bitmap canvas(40, 30);
            Gdiplus::Graphics g(&canvas);
            g.DrawImage(&picture, 0, 0, 40, 30);
        }
    }
    EXPECT_GT(built, 0);
    SetMessageBoxSink(previous);
}
