#pragma once
// The application object: start-up in the fixed order (splash, profile, recent files, the
// document, the main frame with its first page, command-line files), the application's own
// commands (About, Exit), opening documents, the recent-file list, shutdown.
#include "platform/mfc/CCmdTarget.h"
#include "platform/mfc/CString.h"

#include <QString>
#include <QStringList>
#include <memory>

class CMainFrame;
class CRecentFileList;
class CZeltoDoc;

class CZeltoApp : public CCmdTarget {
public:
    CZeltoApp();
    ~CZeltoApp() override;

    struct StartOptions {
        bool showSplash = true;
        bool showWindow = true;
    };
    // Runs start-up; FALSE ends the program before the event loop. `arguments` are the
    // program's (the first is the program itself); files named after it are opened.
    bool InitInstance(const QStringList& arguments, const StartOptions& options);
    bool InitInstance(const QStringList& arguments) { return InitInstance(arguments, StartOptions()); }
    int ExitInstance();

    // Opens a native document into the single document, asking first about unsaved
    // changes. Empty paths do nothing. TRUE when the file was read.
    BOOL OpenDocumentFile(const CString& path);
    // Puts the path on top of the recent-file list and stores the list.
    void AddToRecentFileList(const CString& path);
    // The ribbon's recent-document list follows the stored list.
    void ShowRecentFiles();
    QStringList RecentFiles() const;

    void ShowAboutBox();
    void OnAppExit();
    // Print Setup: the page setup of the printer that printing and previews start from.
    void OnFilePrintSetup();

    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    static const MessageMap s_messageMap;

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CZeltoDoc* GetDocument() const { return m_pDocument.get(); }
    // The files named on the command line, in order.
    static QStringList CommandLineFiles(const QStringList& arguments);

    UINT m_nLookId = 2210;
    BOOL m_bHighColorIcons = TRUE;

    static constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
    static constexpr const char* kAppName = "Zelto";
    static constexpr int kRecentFileCount = 4;

private:
    bool ProcessShellCommand();

    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CZeltoDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};

extern CZeltoApp* g_pApp;
