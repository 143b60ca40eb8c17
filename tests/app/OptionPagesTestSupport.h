/*
 * Lets a test drive a settings page's DoModal() without a user and puts the settings back
 * afterwards. SetUp creates the profile and then copies the globals; Run installs a dialog runner,
 * opens the page and returns what DoModal() gave; TearDown removes the runner, drops the profile
 * and writes the copied globals back. A derived fixture that overrides SetUp or TearDown has to
 * call these, or its changes reach the next test.
 */
#pragma once
// A temporary profile (message boxes answered and recorded), the settings globals saved and restored, and a dialog runner that
// fills a page in and presses OK or Cancel.
#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/Profile.h"
#include "core/ViewSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_profile = std::make_unique<TestProfile>();
        m_saved = Globals::Save();
    }
    void TearDown() override
    {
        SetDialogRunner(nullptr);
        m_profile.reset();
        m_saved.Restore();
    }

    // Runs `page` modally; `fill` edits it, then OK (or Cancel) is pressed.
    template <class Page>
    int Run(Page& page, std::function<void(Page&)> fill, bool ok = true)
    {
        // Captures `fill` and `ok` by reference, so the runner has to be cleared before Run
        // returns. Whatever dialog opens meanwhile is cast to Page, so `fill` must not open
        // another one.
        SetDialogRunner([&](CDialog& dlg) {
            auto& p = static_cast<Page&>(dlg);
            if (fill)
                fill(p);
            if (ok)
                p.accept();
            else
                p.reject();
        });
        const int result = page.DoModal();
        SetDialogRunner(nullptr);
        return result;
    }

    struct Globals {
        int undo, pasteX, pasteY, ruler, scale, smooth, wall, autosave, arrowW, arrowH, screenAngle, screenDistance;
        BOOL afterChange, autoConnector, dynamic;
        CString autosavePath;
        SeriesColor series[kSeriesColorCount];
        static Globals Save()
        {
            // Filled by position: the values must follow the order in which the fields are
            // declared. The colour array cannot be copied this way, so it starts empty and the
            // loop fills it.
            Globals g{g_nUndoSteps, g_nPasteOffsetX, g_nPasteOffsetY, g_nRulerType, g_nScale, g_nBrushSmooth,
                      g_nWallThickness, g_nAutoSaveMinutes, g_nArrowHeadWidth, g_nArrowHeadHeight, g_nScreenAngle,
                      g_nScreenDistance, g_bAutoSaveAfterChange, g_bAutoConnector, g_bDynamicGuideline,
                      g_strAutoSavePath, {}};
            for (int i = 0; i < kSeriesColorCount; ++i)
                g.series[i] = g_aSeriesColors[i];
            return g;
        }
        void Restore() const
        {
            g_nUndoSteps = undo, g_nPasteOffsetX = pasteX, g_nPasteOffsetY = pasteY, g_nRulerType = ruler;
            g_nScale = scale, g_nBrushSmooth = smooth, g_nWallThickness = wall, g_nAutoSaveMinutes = autosave;
            g_nArrowHeadWidth = arrowW, g_nArrowHeadHeight = arrowH, g_nScreenAngle = screenAngle;
            g_nScreenDistance = screenDistance, g_bAutoSaveAfterChange = afterChange;
            g_bAutoConnector = autoConnector, g_bDynamicGuideline = dynamic, g_strAutoSavePath = autosavePath;
            for (int i = 0; i < kSeriesColorCount; ++i)
                g_aSeriesColors[i] = series[i];
        }
    };

    std::unique_ptr<TestProfile> m_profile;
    Globals m_saved{};
};
