#pragma once
// With ZELTO_SCREENSHOT_DIR set, a dialog under test is shown and saved there as a picture,
// for checking it by eye; otherwise nothing happens.
#include <QApplication>
#include <QString>
#include <QWidget>

inline void SaveDialogScreenshot(QWidget& dialog, const char* name)
{
    const QString folder = qEnvironmentVariable("ZELTO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(folder + QLatin1Char('/') + QLatin1String(name));
    dialog.hide();
}
