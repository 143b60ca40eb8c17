#pragma once
// The application object: start-up in the fixed order, the profile, shutdown.
#include <QString>
#include <QStringList>

class CZeltoApp {
public:
    CZeltoApp();
    // Runs start-up as far as the shell exists; FALSE ends the program.
    bool InitInstance(const QStringList& arguments);
    int ExitInstance();

    static constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
    static constexpr const char* kAppName = "Zelto";
};

extern CZeltoApp* g_pApp;
