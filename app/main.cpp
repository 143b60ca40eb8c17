#include "app/CMainFrame.h"
#include "app/CZeltoApp.h"
#include "app/ReadySignal.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(CZeltoApp::kAppName));
    CZeltoApp app;
    if (!app.InitInstance(QApplication::arguments()))
        return 1;
    ReadySignal::WatchIfAsked(app.GetMainFrame());
    const int result = QApplication::exec();
    return result == 0 ? app.ExitInstance() : result;
}
