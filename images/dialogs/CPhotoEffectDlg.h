#pragma once
// "Photo Effects": fifteen ready-made effects as thumbnails of the current picture, each
// already showing its effect; choosing one applies it to the picture on the page, always
// starting again from the unchanged picture.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CStringArray.h"

#include <functional>
#include <memory>

class CImageObject;
class QListWidget;

class CPhotoEffectDlg : public CDialog {
public:
    static constexpr int IDD = 1533;
    enum ControlId { kList = 1095 };
    static constexpr int kEffectCount = 15;
    static constexpr int kThumbWidth = 80;
    static constexpr int kThumbHeight = 60;

    // One effect of the list: its label and what it does to an image; `onPage` is set when
    // the picture on the page takes it (the stored counters follow there only).
    struct Effect {
        const char* label;
        void (*apply)(CImageObject& image, bool onPage);
    };
    static const Effect kEffects[kEffectCount];

    explicit CPhotoEffectDlg(QWidget* parent = nullptr);
    ~CPhotoEffectDlg() override;

    // The fifteen 80 x 60 thumbnails with their effects, and the names; nothing without an
    // unchanged copy holding a picture.
    void BuildPreviews();
    BOOL OnInitDialog() override;
    // The first selected item's effect onto the page's image, from the unchanged picture.
    void OnSelectionChanged();

    QListWidget* EffectList() const { return m_pList; }

    CStringArray m_astrNames;
    CImageObject* m_pBackup = nullptr;   // not owned: the unchanged copy
    std::unique_ptr<CImageObject> m_apPreviews[kEffectCount];
    // The image on the page the choices change, and what repaints it.
    CImageObject* m_pTarget = nullptr;
    std::function<void()> onChanged;

private:
    QListWidget* m_pList;
};
