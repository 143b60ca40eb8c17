#pragma once
// "Animated GIF Generator": the user collects pictures in frame order, each shown as a
// numbered 100 x 100 thumbnail, reorders and removes them, chooses the GIF file and one frame
// delay in milliseconds, and writes the animation (it loops forever).
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <QPixmap>
#include <QStringList>

#include <vector>

class CSpinButtonCtrl;
class QLineEdit;
class QListWidget;
class QPushButton;

class CAnimatedGIFDlg : public CDialog {
public:
    static constexpr int IDD = 1475;
    enum ControlId {
        kList = 1917,
        kAdd = 33060,
        kRemove = 1918,
        kMoveLeft = 1919,
        kMoveRight = 1920,
        kDelay = 1925,
        kDelaySpin = 1189,
        kTarget = 1133,
        kBrowse = 1922,
        kGenerate = 1924,
        kClose = 2,
    };
    static constexpr int kThumbnailSize = 100;
    static constexpr int kMinDelay = 10;
    static constexpr int kMaxDelay = 1000;

    explicit CAnimatedGIFDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // Add: a picture file chosen and appended as the last frame.
    void OnAdd();
    // Remove: the selected frame goes; the items are numbered afresh either way.
    void OnRemove();
    // The selected frame changes places with its neighbour; the selection stays where it is.
    void OnMoveLeft();
    void OnMoveRight();
    // "...": the GIF file to write.
    void OnBrowse();
    // Generate: every frame in order into the target file.
    void OnGenerate();
    void OnDeltaPosDelay(int pos);

    // Appends a picture as Add does once its file is chosen; false, with a message and
    // nothing changed, for a file that cannot be read as a picture.
    bool AddFile(const CString& path);
    // The writer's delay in hundredths of a second for a delay in milliseconds, rounded; a
    // delay outside 0..655,350 ms is taken at the nearer end.
    static int32_t DelayHundredths(int32_t milliseconds);

    QListWidget* FileList() const { return m_listFiles; }
    QLineEdit* DelayEdit() const { return m_pDelayEdit; }
    QLineEdit* TargetEdit() const { return m_pTargetEdit; }
    CSpinButtonCtrl* DelaySpin() const { return m_pDelaySpin; }
    QPushButton* Button(int id) const;
    // The thumbnail of frame i as the list shows it.
    QPixmap Thumbnail(int i) const;

    CString m_strTargetFile;
    QStringList m_astrFiles;
    int m_nDelay = 50;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Frame i's thumbnail made again from its file: 100 x 100, transparent parts cyan.
    void MakeThumbnail(int index);
    void RebuildItems();
    int SelectedIndex() const;

    QListWidget* m_listFiles;
    QLineEdit* m_pDelayEdit;
    CSpinButtonCtrl* m_pDelaySpin;
    QLineEdit* m_pTargetEdit;
    std::vector<QPixmap> m_pImageList;
};
