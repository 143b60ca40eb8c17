/*
 * Checks the id text from NewGuidString and the counter it falls back to when UUID generation
 * fails. Tests install a stub generator with SetUuidGenerator, request ids and compare their text;
 * the last counter value is also read back from the profile. Generator and profile path outlive a
 * single test, so the fixture sets a temporary profile first and resets both afterwards.
 */
#include "core/ObjectId.h"

#include "platform/mfc/Guid.h"
#include "platform/mfc/Profile.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ObjectIdTest : public ::testing::Test {
protected:
    void SetUp() override { SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini"))); }
    void TearDown() override
    {
        // The test of real GUIDs installs no generator, so a stub left over from an earlier test
        // would reach it.
        SetUuidGenerator({});
        SetProfileFile(QString());
    }
    QTemporaryDir m_dir;
};

UuidGenerator Fixed(const UUID& value, RPC_STATUS status = RPC_S_OK)
{
    // Captured by value, because callers pass temporaries such as UUID{} that are gone before the
    // generator runs. The value is written even when the status reports failure.
    return [value, status](UUID* out) {
        *out = value;
        return status;
    };
}

} // namespace

TEST_F(ObjectIdTest, GuidTextHasTheFieldsInStorageOrder)
{
    struct Case {
        UUID guid;
        const char* text;
    };
    // The first two bytes of the last field form the fourth group and the other six the fifth:
    // 0x01, 0x23 give 0123, then 456789ABCDEF.
    const Case cases[] = {
        {{0x1234ABCDu, 0x00EF, 0x0A0B, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
         "{1234ABCD-00EF-0A0B-0123-456789ABCDEF}"},
        // A first field below 65,536 prints as four digits, a mid-sized one with as many as it needs.
        {{0x0000002Au, 0xFFFF, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0}}, "{002A-FFFF-0000-0000-000000000000}"},
        {{0x000BEEFu, 0x1, 0x2, {0xFF, 0, 0, 0, 0, 0, 0, 0x0F}}, "{BEEF-0001-0002-FF00-00000000000F}"},
        {{0x00ABCDEFu, 0x1, 0x2, {0, 0, 0, 0, 0, 0, 0, 0}}, "{ABCDEF-0001-0002-0000-000000000000}"},
        {{0x00010000u, 0x1, 0x2, {0, 0, 0, 0, 0, 0, 0, 0}}, "{10000-0001-0002-0000-000000000000}"},
        {{0xFFFFFFFFu, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
         "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
    };
    for (const Case& c : cases) {
        SetUuidGenerator(Fixed(c.guid));
        EXPECT_EQ(NewGuidString().ToQString(), QString::fromLatin1(c.text));
    }
}

TEST_F(ObjectIdTest, RealGuidsAreRandomVersionFourUpperCaseAndDistinct)
{
    const QRegularExpression form(QStringLiteral(
        "^\\{[0-9A-F]{4,8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = NewGuidString().ToQString();
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        // Two braces, four dashes and 28 digits make 34; a first group of eight digits instead of
        // four makes 38.
        EXPECT_GE(id.size(), 34);
        EXPECT_LE(id.size(), 38);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200);
}

TEST_F(ObjectIdTest, AnyStatusButSuccessFallsBackToTheCounter)
{
    // Local-only, no address, and a status whose low word alone is non-zero all count as failure.
    const RPC_STATUS failures[] = {RPC_S_UUID_LOCAL_ONLY, RPC_S_UUID_NO_ADDRESS, 0x00010001};
    const UUID any{0x12345678u, 1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};

    SetUuidGenerator(Fixed(any, failures[0]));
    // Earlier tests in the same process may have advanced the counter, so later values are checked
    // relative to this one. GUID text would convert to 0 and fail the assertion.
    const int first = NewGuidString().ToQString().toInt();
    ASSERT_GE(first, 1);
    for (int i = 1; i < 3; ++i) {
        SetUuidGenerator(Fixed(any, failures[i]));
        EXPECT_EQ(NewGuidString().ToQString(), QString::number(first + i));
    }
    // The profile holds the last number issued, not the next one.
    EXPECT_EQ(GetProfileInt(QStringLiteral("General"), QStringLiteral("GlobalObjectID"), -1), first + 2);

    // A status with only high bits set is success by the low-word test.
    SetUuidGenerator(Fixed(any, 0x00050000));
    EXPECT_EQ(NewGuidString().ToQString(), QStringLiteral("{12345678-0001-0002-0102-030405060708}"));
    // The counter was not touched by the success.
    EXPECT_EQ(NewGlobalObjectId().ToQString(), QString::number(first + 3));
}

TEST_F(ObjectIdTest, NullUuidArgumentIsHarmless)
{
    EXPECT_EQ(UuidCreate(nullptr), RPC_S_OK);
}

TEST_F(ObjectIdTest, CounterStartsAtOneInEveryProcess)
{
    // A re-executed child runs only this test, so its counter is fresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code, and && keeps the three calls in order before the
    // profile is read.
    EXPECT_EXIT(
        {
            SetUuidGenerator(Fixed(UUID{}, RPC_S_UUID_NO_ADDRESS));
            const bool ok = NewGuidString() == "1" && NewGuidString() == "2" && NewGuidString() == "3"
                && GetProfileInt(QStringLiteral("General"), QStringLiteral("GlobalObjectID"), 0) == 3;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
