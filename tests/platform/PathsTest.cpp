#include "platform/io/LayeredFolder.h"
#include "platform/io/PathUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}
}

TEST(PathUtil, JoinUnderStaysInsideTheBase)
{
    struct Case { const char* base; const char* rel; const char* expected; };
    const Case cases[] = {
        {"/opt/z", "\\Symbols\\MyCreation.sbm", "/opt/z/Symbols/MyCreation.sbm"},
        {"/opt/z/", "Images\\temp\\", "/opt/z/Images/temp"},
        {"/opt/z", "..\\..\\etc\\passwd", "/opt/z/etc/passwd"},
        {"/opt/z", "\\Svg\\..\\..\\x.svg", "/opt/z/x.svg"},
        {"/opt/z", ".\\a\\.\\b", "/opt/z/a/b"},
        {"/opt/z", "", "/opt/z"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinUnder(QString::fromUtf8(c.base), QString::fromUtf8(c.rel)), QString::fromUtf8(c.expected))
            << c.rel;
    EXPECT_EQ(FileNameOf(QStringLiteral("C:\\pics/a\\b.png")), QStringLiteral("b.png"));
}

TEST(PathUtil, RelinkFindsAMissingFileBesideTheDocument)
{
    QTemporaryDir dir;
    Touch(dir.filePath(QStringLiteral("photo.png")));
    EXPECT_EQ(RelinkStoredPath(QStringLiteral("C:\\Users\\me\\photo.png"), dir.path()),
              dir.filePath(QStringLiteral("photo.png")));
    // A path that exists is kept (separators converted).
    const QString native = dir.filePath(QStringLiteral("photo.png"));
    QString stored = native;
    stored.replace(QLatin1Char('/'), QLatin1Char('\\'));
    EXPECT_EQ(RelinkStoredPath(stored, QStringLiteral("/nowhere")), native);
    // Found nowhere: the converted path, for the caller to fail on.
    EXPECT_EQ(RelinkStoredPath(QStringLiteral("C:\\x\\gone.png"), dir.path()), QStringLiteral("C:/x/gone.png"));
}

TEST(LayeredFolder, ReadsPreferTheUserLayerAndWritesGoThere)
{
    QTemporaryDir program, user;
    Touch(program.filePath(QStringLiteral("Symbols/Basic.sbm")));
    Touch(program.filePath(QStringLiteral("Symbols/Arrows.sbm")));
    Touch(user.filePath(QStringLiteral("Symbols/basic.sbm")));
    Touch(user.filePath(QStringLiteral("Symbols/MyCreation.sbm")));
    const LayeredFolder f(program.path(), user.path());

    EXPECT_EQ(f.ResolveRead(QStringLiteral("\\Symbols\\Arrows.sbm")), program.filePath(QStringLiteral("Symbols/Arrows.sbm")));
    EXPECT_EQ(f.ResolveRead(QStringLiteral("\\Symbols\\MyCreation.sbm")), user.filePath(QStringLiteral("Symbols/MyCreation.sbm")));
    // Case-insensitive fallback when the exact name is absent.
    EXPECT_EQ(f.ResolveRead(QStringLiteral("\\SYMBOLS\\arrows.SBM")), program.filePath(QStringLiteral("Symbols/Arrows.sbm")));

    const QString w = f.ResolveWrite(QStringLiteral("\\backup\\auto.qzp"));
    EXPECT_EQ(w, user.filePath(QStringLiteral("backup/auto.qzp")));
    EXPECT_TRUE(QFileInfo(user.filePath(QStringLiteral("backup"))).isDir());

    const QStringList names = f.ListFiles(QStringLiteral("\\Symbols"), {QStringLiteral("*.sbm")});
    EXPECT_EQ(names, (QStringList{QStringLiteral("Arrows.sbm"), QStringLiteral("basic.sbm"), QStringLiteral("MyCreation.sbm")}));
}
