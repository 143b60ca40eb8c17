// Saving where a save can go wrong: onto a device or a FIFO of the document's name, and onto
// a disk that fills up. Nothing is replaced, the message gives the system's reason, and the
// old file and the modified flag stay.
#include "CommandFixture.h"
#include "MountedDisk.h"

#include "resources/CommandIds.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

bool IsCharDevice(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

bool IsFifo(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

TEST_F(DocumentCommands, ASaveOntoADeviceOrFifoIsRefusedAndTheNodeStays)
{
    const QString fifo = m_profile.Path("pipe.qzp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    std::vector<QString> targets = {fifo};
    // A device node can be made by root only; the writer must not replace it.
    const QString device = m_profile.Path("device.qzp");
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        targets.push_back(device);
    for (const QString& target : targets) {
        AddShape(0);
        m_doc->SetModifiedFlag(TRUE);
        const size_t asked = m_profile.m_asked.size();
        m_files.push_back(target);
        m_tabs->SendCommand(ID_FILE_SAVE_AS);
        EXPECT_TRUE(m_doc->IsModified()) << target.toStdString();
        ASSERT_EQ(m_profile.m_asked.size(), asked + 1);
        EXPECT_TRUE(Asked(asked).startsWith("Cannot save")) << Asked(asked).toStdString();
        EXPECT_TRUE(Asked(asked).contains("Not a regular file")) << Asked(asked).toStdString();
        EXPECT_TRUE(target == fifo ? IsFifo(target) : IsCharDevice(target)) << target.toStdString();
    }
    QString error;
    EXPECT_FALSE(m_doc->WriteDocumentFile(CString("/dev/null"), &error));
    EXPECT_EQ(error, "Not a regular file");
    EXPECT_TRUE(IsCharDevice("/dev/null"));
}

TEST_F(DocumentCommands, ASaveOnAFullDiskNamesTheReasonAndKeepsTheOldFileAndTheModifiedFlag)
{
    MountedDisk disk(m_profile.Path("small"));
    if (!disk.mounted)
        GTEST_SKIP() << "a small file system can be mounted by root only";
    const QString path = disk.path + "/plan.qzp";
    AddShape(0);
    m_files.push_back(path);
    m_tabs->SendCommand(ID_FILE_SAVE_AS);
    ASSERT_FALSE(m_doc->IsModified());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    // Thirty shapes more do not fit the disk.
    for (int i = 0; i < 30; ++i)
        AddShape(0);
    m_doc->SetModifiedFlag(TRUE);
    const size_t asked = m_profile.m_asked.size();
    m_tabs->SendCommand(ID_FILE_SAVE);
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_EQ(m_profile.m_asked.size(), asked + 1);
    EXPECT_TRUE(Asked(asked).contains("No space left on device")) << Asked(asked).toStdString();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    // The half-written new file is gone.
    EXPECT_EQ(QDir(disk.path).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(DocumentCommands, DocumentsOfOneNameInDifferentFoldersKeepSeparateBackups)
{
    ASSERT_TRUE(QDir().mkpath(m_profile.Path("a")) && QDir().mkpath(m_profile.Path("b")));
    QString backups[2];
    for (int i = 0; i < 2; ++i) {
        AddShape(0);
        m_files.push_back(m_profile.Path(i == 0 ? "a/plan.qzp" : "b/plan.qzp"));
        m_tabs->SendCommand(ID_FILE_SAVE_AS);
        ASSERT_TRUE(m_doc->AutoSave());
        backups[i] = m_profile.Path("auto/" + m_doc->AutoSaveFileName());
    }
    EXPECT_NE(backups[0], backups[1]);
    // The first backup holds one shape, the second two.
    EXPECT_EQ(QFileInfo(backups[0]).size(), 8 + 6324 + (4 + 3364));
    EXPECT_EQ(QFileInfo(backups[1]).size(), 8 + 6324 + 2 * (4 + 3364));
    // The same document keeps the same backup name.
    EXPECT_EQ(m_profile.Path("auto/" + m_doc->AutoSaveFileName()), backups[1]);
}
