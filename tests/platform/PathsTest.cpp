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

TEST(PathUtil, ALibraryPathFromAnotherMachineIsFoundByItsLibraryPart)
{
    const QStringList folders{QStringLiteral("Brushes"), QStringLiteral("Symbols")};
    const struct {
        const char* stored;
        const char* part; // null: no library part
    } parts[] = {
        {"C:\\Program Files\\Zelto\\Brushes\\Artistic\\Artistic.bsh", "Brushes/Artistic/Artistic.bsh"},
        {"\\Symbols\\MyCreation.sbm", "Symbols/MyCreation.sbm"},
        {"D:\\x\\symbols\\a\\b.sbm", "symbols/a/b.sbm"},
        {"C:\\Brushes.bsh", nullptr},
        {"C:\\art\\Brushes", nullptr},
        {"C:\\x\\Scatter.bsh", nullptr},
    };
    for (const auto& row : parts) {
        const QString got = LibraryPartOf(QString::fromUtf8(row.stored), folders);
        if (row.part)
            EXPECT_EQ(got, QString::fromUtf8(row.part)) << row.stored;
        else
            EXPECT_TRUE(got.isNull()) << row.stored;
    }

    QTemporaryDir program, user, document;
    Touch(program.filePath(QStringLiteral("Brushes/Artistic/Artistic.bsh")));
    Touch(program.filePath(QStringLiteral("Brushes/Scatter/Scatter.bsh")));
    Touch(user.filePath(QStringLiteral("Brushes/Scatter/Scatter.bsh")));
    Touch(document.filePath(QStringLiteral("Bristle.bsh")));
    const LayeredFolder library(program.path(), user.path());
    const struct {
        QString stored;
        QString found;
    } rows[] = {
        {QStringLiteral("C:\\Zelto\\Brushes\\Artistic\\Artistic.bsh"),
         program.filePath(QStringLiteral("Brushes/Artistic/Artistic.bsh"))},
        {QStringLiteral("C:\\Zelto\\brushes\\scatter\\scatter.bsh"),
         user.filePath(QStringLiteral("Brushes/Scatter/Scatter.bsh"))},
        // Not in the library: beside the document, else the path as converted.
        {QStringLiteral("C:\\Zelto\\Brushes\\Bristle.bsh"), document.filePath(QStringLiteral("Bristle.bsh"))},
        {QStringLiteral("C:\\Zelto\\Brushes\\Gone.bsh"), QStringLiteral("C:/Zelto/Brushes/Gone.bsh")},
        // A file that exists is taken as it is.
        {document.filePath(QStringLiteral("Bristle.bsh")), document.filePath(QStringLiteral("Bristle.bsh"))},
    };
    for (const auto& row : rows)
        EXPECT_EQ(RelinkStoredPath(row.stored, document.path(), library, folders), row.found) << row.stored.toStdString();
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
