#include "platform/mfc/Profile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini"))); }
    void TearDown() override { SetProfileFile(QString()); }
    QTemporaryDir m_dir;
};

TEST_F(ProfileTest, MissingKeysGiveTheDefault)
{
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("UNDOSTEPS"), 10), 10);
    EXPECT_EQ(GetProfileString(QStringLiteral("SETTING"), QStringLiteral("AUTOSAVEPATH"), QStringLiteral("x")),
              QStringLiteral("x"));
}

TEST_F(ProfileTest, ValuesRoundTripWithoutCase)
{
    ASSERT_TRUE(WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("UndoSteps"), -7));
    ASSERT_TRUE(WriteProfileString(QStringLiteral("General"), QStringLiteral("a/b"), QStringLiteral("C:\\x y")));
    EXPECT_EQ(GetProfileInt(QStringLiteral("setting"), QStringLiteral("UNDOSTEPS"), 10), -7);
    EXPECT_EQ(GetProfileString(QStringLiteral("GENERAL"), QStringLiteral("A/B")), QStringLiteral("C:\\x y"));
    // "a/b" stays one key, not a group.
    EXPECT_EQ(GetProfileString(QStringLiteral("General"), QStringLiteral("a")), QString());

    FlushProfile();
    // Read as the next run reads it: Qt keeps a file it read for the process, so a copy.
    const QString copy = m_dir.filePath(QStringLiteral("next-run.ini"));
    ASSERT_TRUE(QFile::copy(m_dir.filePath(QStringLiteral("profile.ini")), copy));
    SetProfileFile(copy);
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("UNDOSTEPS"), 10), -7);
    // The INI format writes a section named General apart from its top level, and reads it
    // back in its own case.
    EXPECT_EQ(GetProfileString(QStringLiteral("General"), QStringLiteral("A/B")), QStringLiteral("C:\\x y"));
}

TEST_F(ProfileTest, TextThatIsNotAnIntegerGivesTheDefault)
{
    WriteProfileString(QStringLiteral("SETTING"), QStringLiteral("GRID"), QStringLiteral("12px"));
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("GRID"), 3), 3);
    WriteProfileString(QStringLiteral("SETTING"), QStringLiteral("BIG"), QStringLiteral("99999999999"));
    EXPECT_EQ(GetProfileInt(QStringLiteral("SETTING"), QStringLiteral("BIG"), 4), 4);
}
