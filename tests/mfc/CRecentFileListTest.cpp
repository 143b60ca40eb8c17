/*
 * Checks a most-recently-used file list in memory and through its round trip to a profile file.
 * Add, Remove and the index operator work on the list alone; only WriteList and ReadList touch the
 * stored entries, which are numbered from File1 for the top of the list.
 */
#include "platform/mfc/CRecentFileList.h"
#include "platform/mfc/Profile.h"
#include "mfc/QtPrinters.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Gives each test its own profile file in a temporary directory, so entries written by one test
// can't show up in another. TearDown changes the profile path while m_dir still exists.
class CRecentFileListTest : public ::testing::Test {
protected:
    void SetUp() override { SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini"))); }
    void TearDown() override { SetProfileFile(QString()); }
    QTemporaryDir m_dir;
};

TEST_F(CRecentFileListTest, AddPutsOnTopWithoutCaseDuplicates)
{
    CRecentFileList list(1, u"Recent Files", u"File%d", 4);
    list.Add(u"/docs/a.qzp");
    list.Add(u"/docs/b.qzp");
    list.Add(u"/docs/c.qzp");
    list.Add(u"/docs/A.QZP"); // the same entry without case: moves to the top
    EXPECT_EQ(list.Entries(), (QStringList{"/docs/A.QZP", "/docs/c.qzp", "/docs/b.qzp"}));
    list.Add(u"/docs/d.qzp");
    list.Add(u"/docs/e.qzp");
    EXPECT_EQ(list.GetCount(), 4);
    // The size is 4, so the fifth distinct path pushes out the oldest, b.qzp.
    EXPECT_EQ(list.Entries(), (QStringList{"/docs/e.qzp", "/docs/d.qzp", "/docs/A.QZP", "/docs/c.qzp"}));
    // A blank path is ignored and does not take a place.
    list.Add(u"  ");
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list[0], u"/docs/e.qzp");
    EXPECT_EQ(list[4], u"");
    EXPECT_TRUE(list.Remove(1));
    // Three entries remain after the first removal, so the last valid index is 2.
    EXPECT_FALSE(list.Remove(3));
    EXPECT_EQ(list.Entries(), (QStringList{"/docs/e.qzp", "/docs/A.QZP", "/docs/c.qzp"}));
}

TEST_F(CRecentFileListTest, WrittenListIsReadBack)
{
    CRecentFileList list(1, u"Recent Files", u"File%d", 4);
    for (const char16_t* p : {u"/1.qzp", u"/2.qzp", u"/3.qzp"})
        list.Add(p);
    list.WriteList();
    EXPECT_EQ(GetProfileString(QStringLiteral("Recent Files"), QStringLiteral("File1")), QStringLiteral("/3.qzp"));
    EXPECT_EQ(GetProfileString(QStringLiteral("Recent Files"), QStringLiteral("File3")), QStringLiteral("/1.qzp"));

    list.Remove(0);
    list.WriteList(); // no stale File3 left behind
    EXPECT_EQ(GetProfileString(QStringLiteral("Recent Files"), QStringLiteral("File3")), QString());

    // A gap in the stored entries is skipped; entries past the size are not read.
    WriteProfileString(QStringLiteral("Recent Files"), QStringLiteral("File4"), QStringLiteral("/4.qzp"));
    WriteProfileString(QStringLiteral("Recent Files"), QStringLiteral("File5"), QStringLiteral("/5.qzp"));
    CRecentFileList again(1, u"Recent Files", u"File%d", 4);
    again.ReadList();
    // File3 was cleared by the second write and File5 lies past the size of 4, so File1, File2 and
    // File4 are what is read.
    EXPECT_EQ(again.Entries(), (QStringList{"/2.qzp", "/1.qzp", "/4.qzp"}));
    CRecentFileList other(1, u"Other", u"File%d", 4);
    other.ReadList();
    EXPECT_EQ(other.GetCount(), 0);
}
