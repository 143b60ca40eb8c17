#pragma once
// The application profile: integers and strings by section and key over QSettings (INI).
// Names are case-insensitive as in the registry; a missing key or one holding text that is
// not an integer gives the caller's default.
#include <QString>
#include <cstdint>

// Chooses the profile: organisation (the "registry key") and application name.
void SetRegistryKey(const QString& organisation, const QString& application);
// Points the profile at an explicit INI file (tests use a temporary one); empty restores the default.
void SetProfileFile(const QString& iniPath);

int32_t GetProfileInt(const QString& section, const QString& key, int32_t defaultValue);
QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue = {});
bool WriteProfileInt(const QString& section, const QString& key, int32_t value);
bool WriteProfileString(const QString& section, const QString& key, const QString& value);
// Removes a whole section (used when a list is rewritten).
void DeleteProfileSection(const QString& section);
// Writes pending changes to storage.
void FlushProfile();
