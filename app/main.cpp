#include "app/CZeltoApp.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(CZeltoApp::kAppName));
    CZeltoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    // The main frame is not built yet: start-up ends after the profile and folders are ready.
    std::fprintf(stderr, "Zelto: start-up finished; the main window is not available in this build yet.\n");
    return app.ExitInstance();
}
