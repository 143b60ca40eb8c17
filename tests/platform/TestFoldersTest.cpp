// The test programs run in a home of their own: what the editor writes for the user (profile,
// data folders, autosave copies) must never land in the real home folder.
#include "core/AppFolder.h"
#include "platform/mfc/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

QString RealHome()
{
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? QDir(QString::fromLocal8Bit(user->pw_dir)).canonicalPath() : QString();
}

bool Below(const QString& path, const QString& folder)
{
    const QString f = QDir(folder).absolutePath() + QLatin1Char('/');
    return QDir(path).absolutePath().startsWith(f);
}

} // namespace

// The runtime folder sits beside the home, in the same temporary folder.
TEST(TestFoldersTest, EveryUserFolderLiesInTheTestsOwnHome)
{
    const QString home = QDir::homePath();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_NE(QDir(home).canonicalPath(), RealHome());
    const QStandardPaths::StandardLocation kLocations[] = {
        QStandardPaths::GenericDataLocation, QStandardPaths::AppDataLocation, QStandardPaths::GenericConfigLocation,
        QStandardPaths::AppConfigLocation,   QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation,
    };
    for (QStandardPaths::StandardLocation location : kLocations) {
        const QString path = QStandardPaths::writableLocation(location);
        EXPECT_TRUE(Below(path, QFileInfo(home).absolutePath())) << path.toStdString();
    }
    EXPECT_FALSE(Below(AppPathForWrite(QStringLiteral("\\backup\\Untitled.qzp")), RealHome()));
    const QSettings profile(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications", "Zelto");
    EXPECT_TRUE(Below(profile.fileName(), home)) << profile.fileName().toStdString();
}
