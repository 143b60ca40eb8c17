#include "app/CZeltoApp.h"

#include "core/AppFolder.h"
#include "platform/mfc/Profile.h"

CZeltoApp* g_pApp = nullptr;

CZeltoApp::CZeltoApp()
{
    g_pApp = this;
}

bool CZeltoApp::InitInstance(const QStringList& arguments)
{
    Q_UNUSED(arguments);
    SetRegistryKey(QString::fromLatin1(kRegistryKey), QString::fromLatin1(kAppName));
    InitAppFolders();
    return true;
}

int CZeltoApp::ExitInstance()
{
    FlushProfile();
    return 0;
}
