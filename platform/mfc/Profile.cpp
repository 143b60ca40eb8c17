#include "platform/mfc/Profile.h"

#include "platform/mfc/NumberText.h"

#include <QSettings>
#include <memory>

namespace {
struct ProfileState {
    QString organisation = QStringLiteral("Local AppWizard-Generated Applications");
    QString application = QStringLiteral("Zelto");
    QString iniPath;
    std::unique_ptr<QSettings> settings;
};

ProfileState& State()
{
    static ProfileState state;
    return state;
}

QSettings& Settings()
{
    ProfileState& s = State();
    if (!s.settings) {
        if (s.iniPath.isEmpty())
            s.settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, s.organisation,
                                                     s.application);
        else
            s.settings = std::make_unique<QSettings>(s.iniPath, QSettings::IniFormat);
    }
    return *s.settings;
}

// Registry names ignore case and may hold '/', which QSettings reads as a group separator.
QString Name(const QString& name)
{
    QString n = name.toUpper();
    n.replace(QLatin1Char('%'), QLatin1String("%25"));
    n.replace(QLatin1Char('/'), QLatin1String("%2F"));
    n.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return n;
}

// The INI format writes any section named General as "[%General]" and reads it back as
// "General", whatever its case was: spelt so, it is found again in the next run.
QString Group(const QString& section)
{
    const QString group = Name(section);
    return group == QLatin1String("GENERAL") ? QStringLiteral("General") : group;
}

QString Key(const QString& section, const QString& key)
{
    return Group(section) + QLatin1Char('/') + Name(key);
}
}

void SetRegistryKey(const QString& organisation, const QString& application)
{
    ProfileState& s = State();
    s.organisation = organisation;
    s.application = application;
    s.settings.reset();
}

void SetProfileFile(const QString& iniPath)
{
    ProfileState& s = State();
    if (s.settings)
        s.settings->sync();
    s.iniPath = iniPath;
    s.settings.reset();
}

int32_t GetProfileInt(const QString& section, const QString& key, int32_t defaultValue)
{
    const QVariant v = Settings().value(Key(section, key));
    if (!v.isValid())
        return defaultValue;
    int32_t n = 0;
    if (!ParseWholeInt32(v.toString(), n))
        return defaultValue;
    return n;
}

QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue)
{
    const QVariant v = Settings().value(Key(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

bool WriteProfileInt(const QString& section, const QString& key, int32_t value)
{
    Settings().setValue(Key(section, key), QString::number(value));
    return Settings().status() == QSettings::NoError;
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    Settings().setValue(Key(section, key), value);
    return Settings().status() == QSettings::NoError;
}

void DeleteProfileSection(const QString& section)
{
    Settings().remove(Group(section));
}

void FlushProfile()
{
    Settings().sync();
}
