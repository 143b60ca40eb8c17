// The effect dialogs headless: what each opener loads from the current object and hands to
// its setter on OK, the range checks, the profile defaults of the Shadow Dialog, the style and
// move buttons, the preview's pixels, "No 3D Effect" and "No Shadow" on a page, and the shape
// parameters applied as they change.
#include "AppTestSupport.h"
#include "RecordingPresetTargets.h"

#include "app/C3DEffectDlg.h"
#include "app/CPagePresetTargets.h"
#include "app/CBevelShadow.h"
#include "app/CCastShadowDlg.h"
#include "app/CEffectSettingDlg.h"
#include "app/CFancy3DDlg.h"
#include "app/CShadowSettingSampleButton.h"
#include "app/CShapeParameterDlg.h"
#include "app/EffectDialogOpeners.h"
#include "core/Mesh3D.h"
#include "core/dialogs/CObjectTransparencyDlg.h"
#include "core/ObjectStyleTypes.h"
#include "editing/EditCommands.h"
#include "platform/gdi/CDC.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/ui/CColorPickerButton.h"
#include "shapes/CDrawObject.h"
#include "support/DialogDriver.h"
#include "support/DialogScreenshot.h"
#include "support/PointerPageFixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
using Calls = std::vector<std::string>;
using Opener = std::function<bool(RecordingTargets&, const CDiagramObject*)>;

// Each field gets a value of its own where it can, so that a swapped field shows up in the
// recorded call text. The kind is set after construction, and the object belongs to the caller's
// unique_ptr, not to a page.
std::unique_ptr<CDrawObject> Fixture(int32_t kind = OBJ_SHAPE)
{
    auto o = std::make_unique<CDrawObject>(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), 10, 10, 60, 60);
    o->m_nKind = kind;
    // The fraction is deliberate: the extrude and fancy dialogs must both show "5", which holds
    // when the depth is cut to an integer and fails when it is rounded to 6.
    o->m_f3DDepth = 5.7f;
    o->m_n3DAxisX = 30;
    o->m_n3DAxisY = 40;
    o->m_n3DAxisZ = 50;
    o->m_n3DFill = 2;
    o->m_n3DPreset = 3;
    o->m_clrFill = 0x0000FF;
    o->m_clrFill2 = 0x123456;
    o->m_b3DOutline = TRUE;
    o->m_nEffect = 9;
    o->m_nEffectStyle = 3;
    o->m_nShadowOffsetX = 12;
    o->m_nShadowOffsetY = -1;
    o->m_clrShadow = 0x565656;
    o->m_nLightIntensity = 80;
    o->m_nLightAngle = 200;
    o->m_nLightGradient = 30;
    o->m_fShadowDarkness = 0.5f;
    o->m_fCastScaleX = 1.5f;
    o->m_fCastScaleY = 0.25f;
    return o;
}

// Runs `open` with `steps` in place of the user; the steps end the dialog.
bool RunOpener(const Opener& open, RecordingTargets& targets, const CDiagramObject* o, const std::function<void(CDialog&)>& steps)
{
    // The runner is global state, so the previous one is put back once the opener returns. `steps`
    // may hold references to the caller's locals and must not stay installed. The result is the
    // opener's own: true after OK, false after Cancel or when no dialog opened.
    const DialogRunner previous = SetDialogRunner(steps);
    const bool ok = open(targets, o);
    SetDialogRunner(previous);
    return ok;
}

// Enough for tests that leave the "No 3D Effect" and "No Shadow" buttons alone. The tests that
// press them build their actions with Actions() of the page fixture below.
const EffectDialogActions kNoActions;
// These wrappers bring the openers to the one Opener signature, so that a table row can hold any
// of them.
bool Extrude(RecordingTargets& t, const CDiagramObject* o) { return OpenExtrudeDialog(t, o, kNoActions); }
bool Fancy(RecordingTargets& t, const CDiagramObject* o) { return OpenFancy3DDialog(t, o, kNoActions); }
bool Bevel(RecordingTargets& t, const CDiagramObject* o) { return OpenBevelDialog(t, o); }
bool Cast(RecordingTargets& t, const CDiagramObject* o) { return OpenCastShadowDialog(t, o); }
// The two shadow wrappers differ only in the flag. With false the dialog opens even when there is
// no current object; with true it refuses a null object and a table.
bool DropShadow(RecordingTargets& t, const CDiagramObject* o) { return OpenShadowDialog(t, o, false, kNoActions); }
bool ShadowOnTarget(RecordingTargets& t, const CDiagramObject* o) { return OpenShadowDialog(t, o, true, kNoActions); }

class EffectDialogs : public ::testing::Test {
protected:
    // Collects in m_asked the messages the dialogs put up. A test that expects one has to clear
    // the list before it counts again.
    TestProfile m_profile;
    // Stands in for the page: each setter call is kept as a line of text. Take() hands over the
    // lines and leaves the list empty, so each check sees only the calls since the last one.
    RecordingTargets m_targets;
};
} // namespace

TEST_F(EffectDialogs, OpenersLoadTheObjectAndCallTheirSetterOnOkOnly)
{
    const struct {
        const char* name;
        Opener open;
        // Runs in the Cancel pass only, so whatever it changes in the dialog must not turn up in
        // the OK pass that follows.
        std::function<void(CDialog&)> check;  // what the dialog shows when opened
        const char* call;
    } rows[] = {
        {"extrude", Extrude,
         [](CDialog& d) {
             auto& x = static_cast<C3DEffectDlg&>(d);
             EXPECT_EQ(x.DepthEdit()->text(), "5");
             EXPECT_EQ(x.DepthSpin()->GetPos(), 5);
             EXPECT_EQ(x.Axis(0)->value(), 30);
             EXPECT_EQ(x.Axis(1)->value(), 40);
             EXPECT_EQ(x.Axis(2)->value(), 50);
             EXPECT_TRUE(x.Outline()->isChecked());
             EXPECT_EQ(x.SideColour()->GetColor(), 0x123456u);
             // The object's fill is 2, yet neither button shows it. OK still hands on f2, so the
             // loaded value survives as long as no fill button is clicked.
             EXPECT_FALSE(x.SideFill(1)->isChecked() || x.SideFill(2)->isChecked());
             SaveDialogScreenshot(d, "extrude-effect.png");
         },
         "Extrude 5 30,40,50 f2 p3 123456 outline"},
        {"fancy", Fancy,
         [](CDialog& d) {
             auto& x = static_cast<CFancy3DDlg&>(d);
             EXPECT_EQ(x.DepthEdit()->text(), "5");
             EXPECT_EQ(x.TopColour()->GetColor(), 0x0000FFu);
             // This choice is thrown away by the Cancel that follows. The second run of the row
             // still reports 123456, the object's own second colour.
             x.BottomColour()->ChooseColor(0x00FFFF00);
             SaveDialogScreenshot(d, "fancy-3d.png");
         },
         "Fancy 5 0000FF 123456"},
        {"bevel", Bevel,
         [](CDialog& d) {
             auto& x = static_cast<CBevelShadow&>(d);
             // The edits show the object's values; the up-downs start at their own.
             const char* shown[4] = {"12", "80", "200", "30"};
             // The order is size, intensity, angle, gradient. The starts differ from the texts,
             // and the expected call carries 12 80 200 30, so OK reads the edits and not the
             // up-down positions.
             const int spinStarts[4] = {15, 100, 225, 50};
             for (int i = 0; i < 4; ++i) {
                 EXPECT_EQ(x.NumberEdit(i)->text(), shown[i]) << i;
                 EXPECT_EQ(x.NumberSpin(i)->GetPos(), spinStarts[i]) << i;
             }
             SaveDialogScreenshot(d, "custom-bevel.png");
         },
         "Bevel 9/3 565656 off12 80 200 30"},
        {"cast shadow", Cast,
         [](CDialog& d) {
             auto& x = static_cast<CCastShadowDlg&>(d);
             // The sliders work in whole percent of the object's floats: 0.5 shows as 50, 1.5 as
             // 150 and 0.25 as 25. OK turns them back, as the d0.5 and 1.5x0.25 of the call show.
             EXPECT_EQ(x.Slider(CCastShadowDlg::kDarkness)->value(), 50);
             EXPECT_EQ(x.Slider(CCastShadowDlg::kScaleX)->value(), 150);
             EXPECT_EQ(x.Slider(CCastShadowDlg::kScaleY)->value(), 25);
             EXPECT_EQ(x.Colour()->GetColor(), 0x565656u);
             SaveDialogScreenshot(d, "cast-shadow.png");
         },
         "Cast 3 d0.5 565656 12,-1 1.5x0.25"},
        {"drop shadow", DropShadow,
         [](CDialog& d) { SaveDialogScreenshot(d, "shadow-dialog.png"); },
         "Shadow 404040 3,3 a50 soft"},
        {"shadow", ShadowOnTarget, [](CDialog&) {}, "Shadow 404040 3,3 a50 soft"},
    };
    // One shape serves every row, since the recorder changes nothing in it. The two shadow rows
    // expect 404040 and 3,3 although the shape holds 565656 and 12,-1: that dialog does not load
    // the object's shadow.
    const std::unique_ptr<CDrawObject> shape = Fixture();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(RunOpener(row.open, m_targets, shape.get(), [&](CDialog& d) {
            row.check(d);
            d.OnCancel();
        }));
        EXPECT_TRUE(m_targets.Take().empty()) << "Cancel changes nothing";
        EXPECT_TRUE(RunOpener(row.open, m_targets, shape.get(), [](CDialog& d) { d.OnOK(); }));
        // Comparing the whole list also rules out a second setter call from the same OK.
        EXPECT_EQ(m_targets.Take(), Calls{row.call});
    }
    // No row may have raised a message, so the fixture's values all lie within the ranges that OK
    // checks.
    EXPECT_TRUE(m_profile.m_asked.empty());
}

TEST_F(EffectDialogs, OpenersDoNothingOutsideTheirKinds)
{
    const struct {
        const char* name;
        Opener open;
        int32_t kind;  // a current object the dialog does not open for; 0 none
    } rows[] = {
        {"extrude", Extrude, 0}, {"fancy", Fancy, 0},         {"bevel", Bevel, OBJ_TEXT},
        {"bevel", Bevel, OBJ_IMAGE}, {"cast", Cast, OBJ_CONNECTOR}, {"shadow", ShadowOnTarget, OBJ_TABLE},
        {"shadow", ShadowOnTarget, 0},
    };
    for (const auto& row : rows) {
        const std::unique_ptr<CDrawObject> o = row.kind ? Fixture(row.kind) : nullptr;
        // A false result alone could also mean that the dialog opened and was cancelled. The flag
        // tells the two apart, and the OnOK in the steps would leave a recorded call as well.
        bool opened = false;
        EXPECT_FALSE(RunOpener(row.open, m_targets, o.get(), [&](CDialog& d) {
            opened = true;
            d.OnOK();
        })) << row.name;
        EXPECT_FALSE(opened) << row.name << " " << row.kind;
        EXPECT_TRUE(m_targets.Take().empty());
    }
    // The Drop Shadow command has no test of the current object.
    EXPECT_TRUE(RunOpener(DropShadow, m_targets, nullptr, [](CDialog& d) { d.OnOK(); }));
    // Only the number of calls matters here; the text of the call is checked in the profile test.
    EXPECT_EQ(m_targets.Take().size(), 1u);
    // Shape Parameters opens on a shape only.
    for (int32_t kind : {OBJ_TEXT, OBJ_IMAGE, OBJ_CURVE}) {
        // The callback reports a failure when called, so the test covers both the refusal and that
        // no parameters are applied on the way.
        const std::unique_ptr<CDrawObject> o = Fixture(kind);
        EXPECT_FALSE(OpenShapeParameterDialog(o.get(), [](int32_t, int32_t, int32_t, int32_t) { ADD_FAILURE(); })) << kind;
    }
}

TEST_F(EffectDialogs, OutOfRangeValuesAreRefusedAndTheDialogStaysOpen)
{
    // Apart from the 600, each typed value lies just one past its limit: 201 for 200, 361 for 360,
    // 51 and -51 for 50 and -50. A limit that is off by one is therefore noticed.
    const struct {
        const char* name;
        Opener open;
        std::function<QLineEdit*(CDialog&)> edit;
        const char* typed;
        const char* message;
    } rows[] = {
        {"depth", Extrude, [](CDialog& d) { return static_cast<C3DEffectDlg&>(d).DepthEdit(); }, "600",
         "Please enter an integer between -500 and 500."},
        {"fancy depth", Fancy, [](CDialog& d) { return static_cast<CFancy3DDlg&>(d).DepthEdit(); }, "201",
         "Please enter an integer between 0 and 200."},
        {"bevel angle", Bevel, [](CDialog& d) { return static_cast<CBevelShadow&>(d).NumberEdit(2); }, "361",
         "Please enter an integer between 0 and 360."},
        {"shadow H", DropShadow, [](CDialog& d) { return static_cast<CEffectSettingDlg&>(d).OffsetEdit(true); }, "51",
         "Please enter an integer between -50 and 50."},
        {"shadow V", DropShadow, [](CDialog& d) { return static_cast<CEffectSettingDlg&>(d).OffsetEdit(false); }, "-51",
         "Please enter an integer between -50 and 50."},
    };
    const std::unique_ptr<CDrawObject> shape = Fixture();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(RunOpener(row.open, m_targets, shape.get(), [&](CDialog& d) {
            row.edit(d)->setText(QString::fromLatin1(row.typed));
            d.OnOK();
            // The result has to be read before OnCancel ends the dialog. An accepted OK would have
            // left IDOK, which is 1, here.
            EXPECT_EQ(d.result(), 0) << "the dialog stays open";
            d.OnCancel();
        }));
        // ASSERT rather than EXPECT, because back() on an empty list is undefined.
        ASSERT_EQ(m_profile.m_asked.size(), 1u);
        EXPECT_EQ(m_profile.m_asked.back(), QString::fromLatin1(row.message));
        // The rows share one fixture; without this the next row would count two messages.
        m_profile.m_asked.clear();
        EXPECT_TRUE(m_targets.Take().empty());
    }
}

TEST_F(EffectDialogs, ShadowDialogStartsFromTheProfile)
{
    const struct {
        const char* name;
        std::vector<std::pair<const char*, int>> keys;
        const char* shown[2];  // H and V
        bool soft, allRound;
        const char* call;
    } rows[] = {
        {"no keys", {}, {"3", "3"}, true, false, "Shadow 404040 3,3 a50 soft"},
        {"set keys",
         {{"DROPSHADOW_SOFTEDGE", 0}, {"DROPSHADOW_ALLROUND", 1}, {"DROPSHADOW_WIDTH", -7}, {"DROPSHADOW_HEIGHT", 12}},
         {"-7", "12"}, false, true, "Shadow 404040 -7,12 a50 hard persp"},
    };
    // The order of the rows matters. Keys written for a row stay in the profile for the rest of
    // the test, so the row without keys has to come first to see the defaults.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const auto& [key, value] : row.keys)
            WriteProfileInt(QStringLiteral("SETTING"), QString::fromLatin1(key), value);
        // With no current object, the values shown can come only from the profile or the defaults.
        // WIDTH feeds the H edit and HEIGHT the V edit; colour 404040 and darkness 50 are the same
        // in both rows.
        EXPECT_TRUE(RunOpener(DropShadow, m_targets, nullptr, [&](CDialog& d) {
            auto& x = static_cast<CEffectSettingDlg&>(d);
            EXPECT_EQ(x.OffsetEdit(true)->text(), row.shown[0]);
            EXPECT_EQ(x.OffsetEdit(false)->text(), row.shown[1]);
            // Whatever the profile holds, both up-downs start at 5.
            EXPECT_EQ(x.OffsetSpin(true)->GetPos(), 5);
            EXPECT_EQ(x.OffsetSpin(false)->GetPos(), 5);
            EXPECT_EQ(x.SoftEdge()->isChecked(), row.soft);
            EXPECT_EQ(x.AllRound()->isChecked(), row.allRound);
            EXPECT_EQ(x.DarknessBar()->value(), 50);
            d.OnOK();
        }));
        EXPECT_EQ(m_targets.Take(), Calls{row.call});
    }
}

// An up-down steps from its own position into its edit. The Shadow Dialog's run from 5 over
// -150..150, wider than OK accepts; the Custom Bevel's from 15, 100, 225 and 50 within theirs.
TEST_F(EffectDialogs, UpDownsStepFromTheirOwnPositionWithinTheirRange)
{
    // 49 is chosen to lie far from the up-down's start at 5. A step up then gives 6; an up-down
    // that followed the edit would give 50.
    WriteProfileInt(QStringLiteral("SETTING"), QStringLiteral("DROPSHADOW_WIDTH"), 49);
    EXPECT_TRUE(RunOpener(DropShadow, m_targets, nullptr, [](CDialog& d) {
        auto& x = static_cast<CEffectSettingDlg&>(d);
        EXPECT_EQ(x.OffsetEdit(true)->text(), "49");
        x.OffsetSpin(true)->Step(1);
        EXPECT_EQ(x.OffsetEdit(true)->text(), "6");
        x.OffsetSpin(false)->Step(-1);
        EXPECT_EQ(x.OffsetEdit(false)->text(), "4");
        // The bar's value goes to the setter unscaled, as a200. It is not a percentage like the
        // cast shadow's darkness.
        x.DarknessBar()->setValue(200);
        EXPECT_EQ(x.m_nDarkness, 200);
        d.OnOK();
    }));
    EXPECT_EQ(m_targets.Take(), Calls{"Shadow 404040 6,4 a200 soft"});

    EXPECT_FALSE(RunOpener(DropShadow, m_targets, nullptr, [&](CDialog& d) {
        auto& x = static_cast<CEffectSettingDlg&>(d);
        int lower = 0, upper = 0;
        x.OffsetSpin(true)->GetRange(lower, upper);
        EXPECT_EQ(lower, -150);
        EXPECT_EQ(upper, 150);
        // From 149 the first step reaches 150 and the second has nowhere to go, so the edit must
        // still read 150.
        x.OffsetSpin(true)->SetPos(149);
        x.OffsetSpin(true)->Step(1);
        x.OffsetSpin(true)->Step(1);
        EXPECT_EQ(x.OffsetEdit(true)->text(), "150") << "the up-down stops at its end";
        x.OffsetSpin(false)->SetPos(-150);
        x.OffsetSpin(false)->Step(-1);
        EXPECT_EQ(x.OffsetSpin(false)->GetPos(), -150);
        d.OnOK();
        // The up-down's range lets 150 into the edit, so the check in OK is what keeps such an
        // offset from the setter. Both offsets are at their ends here, yet only one message is
        // expected.
        EXPECT_EQ(d.result(), 0) << "OK refuses an offset past 50";
        d.OnCancel();
    }));
    ASSERT_EQ(m_profile.m_asked.size(), 1u);
    EXPECT_EQ(m_profile.m_asked.back(), QStringLiteral("Please enter an integer between -50 and 50."));
    m_profile.m_asked.clear();
    EXPECT_TRUE(m_targets.Take().empty());

    const std::unique_ptr<CDrawObject> shape = Fixture();
    // Puts the angle at its upper limit while its up-down still starts at 225, so the edit and the
    // up-down disagree from the start.
    shape->m_nLightAngle = 360;
    EXPECT_TRUE(RunOpener(Bevel, m_targets, shape.get(), [](CDialog& d) {
        auto& x = static_cast<CBevelShadow&>(d);
        x.NumberSpin(0)->Step(1);  // size 15 -> 16
        x.NumberSpin(1)->Step(-1); // intensity 100 -> 99
        x.NumberSpin(3)->Step(1);  // gradient 50 -> 51
        EXPECT_EQ(x.NumberEdit(0)->text(), "16");
        EXPECT_EQ(x.NumberEdit(2)->text(), "360") << "an untouched edit keeps the object's value";
        // The stop is reached after 135 steps, 225 to 360; the other 65 must change nothing.
        for (int i = 0; i < 200; ++i)
            x.NumberSpin(2)->Step(1);
        EXPECT_EQ(x.NumberEdit(2)->text(), "360") << "the angle stops at 360";
        d.OnOK();
    }));
    // Size, intensity and gradient come from the up-downs, 15+1, 100-1 and 50+1, and replace the
    // object's 12, 80 and 30.
    EXPECT_EQ(m_targets.Take(), Calls{"Bevel 9/3 565656 off16 99 360 51"});

    EXPECT_TRUE(RunOpener(Extrude, m_targets, shape.get(), [](CDialog& d) {
        auto& x = static_cast<C3DEffectDlg&>(d);
        // Unlike the bevel's, this up-down starts at the object's depth, so one step leads from 5
        // to 6.
        x.DepthSpin()->Step(1);
        EXPECT_EQ(x.DepthEdit()->text(), "6");
        x.SideFill(1)->click();
        d.OnOK();
    }));
    EXPECT_EQ(m_targets.Take(), Calls{"Extrude 6 30,40,50 f1 p3 123456 outline"});
}

TEST_F(EffectDialogs, BevelStyleButtonsChooseEffectAndStyle)
{
    const struct {
        // The id is the object name under which the button is found; effect and style are the pair
        // the click must set. No pair equals the shape's own 9/3, so a click without effect cannot
        // pass.
        int id, effect, style;
    } rows[] = {
        {1430, 9, 8}, {1431, 9, 9}, {1427, 7, 5}, {1423, 11, 1}, {1424, 8, 2}, {1425, 12, 3}, {1428, 13, 6}, {1429, 14, 7},
    };
    const std::unique_ptr<CDrawObject> shape = Fixture();
    for (const auto& row : rows) {
        EXPECT_TRUE(RunOpener(Bevel, m_targets, shape.get(), [&](CDialog& d) {
            auto* button = d.findChild<QToolButton*>(QString::number(row.id));
            // ASSERT leaves only this lambda, not the test, so the click on a null button and the
            // OK after it are skipped.
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->icon().isNull());
            button->click();
            d.OnOK();
        }));
        const auto& x = m_targets.Take();
        ASSERT_EQ(x.size(), 1u);
        // The search starts at 6, just after "Bevel ", and finds the space behind the pair. "Bevel
        // 9/8 565656 ..." is thus cut to "Bevel 9/8".
        EXPECT_EQ(x[0].substr(0, x[0].find(' ', 6)), "Bevel " + std::to_string(row.effect) + "/" + std::to_string(row.style))
            << row.id;
    }
    // The pictures differ, one per style.
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j)
            EXPECT_NE(CBevelShadow::StylePicture(i), CBevelShadow::StylePicture(j)) << i << " " << j;
}

TEST_F(EffectDialogs, CastShadowSlidersDirectionsAndMoves)
{
    const std::unique_ptr<CDrawObject> shape = Fixture();
    // Zero offsets make the move count readable directly from the call.
    shape->m_nShadowOffsetX = 0;
    shape->m_nShadowOffsetY = 0;
    // Plays a mouse drag. Qt emits sliderReleased when setSliderDown goes from true to false, and
    // setValue alone would not count as a release.
    auto release = [](QSlider* s, int value) {
        s->setSliderDown(true);
        s->setValue(value);
        s->setSliderDown(false);
    };
    EXPECT_TRUE(RunOpener(Cast, m_targets, shape.get(), [&](CDialog& d) {
        auto& x = static_cast<CCastShadowDlg&>(d);
        release(x.Slider(CCastShadowDlg::kDarkness), 75);
        EXPECT_FLOAT_EQ(x.m_fDarkness, 0.75f);
        release(x.Slider(CCastShadowDlg::kScaleX), 200);
        x.DirectionButton(3)->click();  // direction 9
        // The move buttons count without limits.
        for (int i = 0; i < 300; ++i)
            x.MoveButton(0)->click();
        // Button 3 adds one to Y and button 2 takes one off, so two clicks and one click leave 1.
        // With the 300 clicks on button 0 the call reads -300,1.
        x.MoveButton(3)->click();
        x.MoveButton(3)->click();
        x.MoveButton(2)->click();
        d.OnOK();
    }));
    EXPECT_EQ(m_targets.Take(), Calls{"Cast 9 d0.75 565656 -300,1 2x0.25"});
    // The index is the button's position in the dialog, the value the direction it sets; the two
    // are not the same, as button 3 gives 9.
    const int directions[5] = {0, 4, 3, 9, 8};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(RunOpener(Cast, m_targets, shape.get(), [&](CDialog& d) {
            static_cast<CCastShadowDlg&>(d).DirectionButton(i)->click();
            d.OnOK();
        }));
        // Seven characters take in the space after the digit, so "Cast 4 " cannot match a longer
        // number. at(0) throws when nothing was recorded.
        EXPECT_EQ(m_targets.Take().at(0).substr(0, 7), "Cast " + std::to_string(directions[i]) + " ") << i;
    }
}

TEST(ShadowPreview, DrawsTheShadowAndTheObject)
{
    CShadowSettingSampleButton preview;
    // The size fixes every coordinate below. The 100 by 60 shadow box is centred, (160-100)/2 = 30
    // and (120-60)/2 = 30. The object's box is what moves, by the negated offset: 30-5 = 25 and
    // 30+4 = 34.
    preview.resize(160, 120);
    preview.m_clrShadow = RGB(0, 0, 255);
    preview.m_nDarkness = 128;
    preview.m_nOffsetX = 5;
    preview.m_nOffsetY = -4;
    const QImage picture = preview.Picture();
    // The shadow box is (30, 30) to (130, 90); the cyan box (25, 34) to (125, 94).
    const struct {
        int x, y;
        QRgb colour;
    } probes[] = {
        {2, 2, 0xFFFFFFFF},     // the white face
        {127, 32, 0xFF7F7FFF},  // shadow only: blue at alpha 128 over white
        {26, 92, 0xFF00FFFF},   // cyan only
        {60, 60, 0xFF00FFFF},   // cyan over the shadow
        {150, 110, 0xFFFFFFFF}, // outside both
    };
    // One unit of tolerance per channel allows for rounding in the blend. Red in the shadow is
    // 255-128 = 127, or 7F, while blue stays at 255.
    for (const auto& p : probes) {
        const QRgb c = picture.pixel(p.x, p.y);
        EXPECT_NEAR(qRed(c), qRed(p.colour), 1) << p.x << "," << p.y;
        EXPECT_NEAR(qGreen(c), qGreen(p.colour), 1) << p.x << "," << p.y;
        EXPECT_NEAR(qBlue(c), qBlue(p.colour), 1) << p.x << "," << p.y;
    }
}

namespace {
class EffectDialogsOnAPage : public PointerPageTest {
protected:
    // The object goes straight into the page's list, past the commands, so it adds no undo step.
    // Each call selects its object and makes it current; earlier ones stay selected, and the last
    // one added is the current one.
    CDrawObject* AddShape(int32_t kind = OBJ_SHAPE)
    {
        auto* o = new CDrawObject(4, 1, 1, 1.0f, 0, RGB(1, 2, 3), TRUE, RGB(4, 5, 6), 10, 10, 60, 60);
        o->m_nKind = kind;
        o->m_bSelected = TRUE;
        m_view.m_objects.AddTail(o);
        m_view.m_pCurrent = o;
        return o;
    }
    int Steps() const { return m_view.GetUndoIndex(); }
    // clear3DEffect takes no view and has to find the current object itself, while noShadow goes
    // through the view's command. The lambda holds `this`, so the actions must not outlive the
    // fixture.
    EffectDialogActions Actions()
    {
        EffectDialogActions actions;
        actions.clear3DEffect = [] { ClearCurrent3DEffect(); };
        actions.noShadow = [this] { m_view.SendCommand(32983); };
        return actions;
    }
    // Here the setters act on the real view instead of a recorder, so the tests can look at the
    // objects and the undo count.
    CPagePresetTargets m_targets{&m_view};
};
} // namespace

TEST_F(EffectDialogsOnAPage, NoThreeDEffectActsAtOnceAndOkAppliesAgain)
{
    CDrawObject* shape = AddShape();
    shape->m_n3DMode = 1;
    // The shape needs both the mode and a model, because the button has to reset the one and drop
    // the other.
    shape->m_p3DModel = new Mesh3D();
    const EffectDialogActions actions = Actions();
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        auto& x = static_cast<C3DEffectDlg&>(d);
        x.No3DButton()->click();
        // Checked while the dialog is still open: the button acts on the page at once, as an undo
        // step of its own, and does not wait for OK.
        EXPECT_EQ(shape->m_n3DMode, 0);
        EXPECT_EQ(shape->m_p3DModel, nullptr);
        EXPECT_EQ(Steps(), 1);
        EXPECT_EQ(d.result(), 0) << "the dialog stays open";
        d.OnOK();
    });
    EXPECT_TRUE(OpenExtrudeDialog(m_targets, shape, actions));
    SetDialogRunner(previous);
    EXPECT_EQ(shape->m_n3DMode, 1) << "OK applies the dialog again";
    // One step for the button and one for OK.
    EXPECT_EQ(Steps(), 2);

    // The same button of 3D Fancy; Cancel keeps what it did.
    const DialogRunner again = SetDialogRunner([&](CDialog& d) {
        static_cast<CFancy3DDlg&>(d).No3DButton()->click();
        d.OnCancel();
    });
    EXPECT_FALSE(OpenFancy3DDialog(m_targets, shape, actions));
    SetDialogRunner(again);
    EXPECT_EQ(shape->m_n3DMode, 0);
    // Only the button added a step. Cancel neither adds one nor takes the cleared effect back.
    EXPECT_EQ(Steps(), 3);
}

TEST_F(EffectDialogsOnAPage, NoShadowSkipsTextsAndConnectorsInOneStep)
{
    CDrawObject* text = AddShape(OBJ_TEXT);
    CDrawObject* connector = AddShape(OBJ_CONNECTOR);
    CDrawObject* curve = AddShape(OBJ_CURVE);
    // Added last, so this is the current object the dialog opens for; the other three are selected
    // with it.
    CDrawObject* shape = AddShape();
    for (CDrawObject* o : {text, connector, curve, shape})
        o->m_nEffect = 1;
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        static_cast<CEffectSettingDlg&>(d).NoShadowButton()->click();
        EXPECT_EQ(d.result(), 0) << "the dialog stays open";
        d.OnCancel();
    });
    EXPECT_FALSE(OpenShadowDialog(m_targets, shape, true, Actions()));
    SetDialogRunner(previous);
    EXPECT_EQ(text->m_nEffect, 1);
    EXPECT_EQ(connector->m_nEffect, 1);
    EXPECT_EQ(curve->m_nEffect, 0);
    EXPECT_EQ(shape->m_nEffect, 0);
    // Two objects lost their shadow, but a single undo step covers both.
    EXPECT_EQ(Steps(), 1);
}

TEST_F(EffectDialogsOnAPage, ShapeParametersApplyEachChangeAsOneStep)
{
    CDrawObject* shape = AddShape();
    // The numbering crosses over: m_fAdjust1 is shown by Parameter(2) and m_fAdjust2 by
    // Parameter(1). Different values for the two make a mix-up visible.
    shape->m_fAdjust1 = 0.25f;
    shape->m_fAdjust2 = 0.5f;
    // Both angles start one short of their ends, so of the three steps below the first reaches the
    // end and the other two test the stop.
    shape->m_nStartAngle = 269;
    shape->m_nShapeAngle = -358;
    // Four integers in a row are easy to swap: p2 comes before p1. The parameters travel as
    // percent, so 30 ends up as 0.3 in the object.
    auto apply = [this](int32_t start, int32_t sweep, int32_t p2, int32_t p1) { m_view.SetShapeParameters(start, sweep, p2, p1); };
    // This opener takes a callback and no targets, so RunOpener does not fit and the runner is set
    // and restored by hand.
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        auto& x = static_cast<CShapeParameterDlg&>(d);
        EXPECT_EQ(x.Parameter(2)->value(), 25);
        EXPECT_EQ(x.Parameter(1)->value(), 50);
        EXPECT_EQ(x.StartEdit()->text(), "269");
        SaveDialogScreenshot(d, "shape-parameters.png");
        QSlider* p1 = x.Parameter(1);
        p1->setSliderDown(true);
        p1->setValue(30);
        p1->setSliderDown(false);
        EXPECT_FLOAT_EQ(shape->m_fAdjust2, 0.3f);
        // The release hands over all four values, so the one that was not moved has to come back
        // unchanged from its percent form.
        EXPECT_FLOAT_EQ(shape->m_fAdjust1, 0.25f);
        EXPECT_EQ(Steps(), 1);
        // The up-downs stop at 270 and -359.
        for (int i = 0; i < 3; ++i) {
            x.StartSpin()->Step(1);
            x.SweepSpin()->Step(-1);
        }
        EXPECT_EQ(shape->m_nStartAngle, 270);
        EXPECT_EQ(shape->m_nShapeAngle, -359);
        EXPECT_EQ(x.SweepEdit()->text(), "-359");
        d.OnOK();
    });
    EXPECT_TRUE(OpenShapeParameterDialog(shape, apply));
    SetDialogRunner(previous);
    EXPECT_EQ(shape->m_nStartAngle, 270);
}

// The sample buttons the cast-shadow and shape parameter dialogs keep stand for no control and
// never show; drawn, one is a white face in a black frame, the other paints nothing over the
// memory DC's background.
TEST_F(EffectDialogs, SampleButtonsStandForNoControl)
{
    // Generic, so that one helper can draw the sample button of either dialog.
    const auto drawn = [](auto& button) {
        QImage target(40, 30, QImage::Format_ARGB32_Premultiplied);
        // Blue is in neither expected picture; a pixel that was left untouched would show it.
        target.fill(QColor(0, 0, 255));
        CDC dc;
        EXPECT_TRUE(dc.AttachImage(&target));
        dc.SetBkColor(RGB(200, 200, 200));
        button.DrawItem(&dc, CRect(0, 0, 40, 30));
        // The DC draws into `target` through a pointer, so it lets go of the image before that is
        // returned.
        dc.DeleteDC();
        return target;
    };
    const std::unique_ptr<CDrawObject> shape = Fixture();
    EXPECT_FALSE(RunOpener(Cast, m_targets, shape.get(), [&](CDialog& d) {
        auto& x = static_cast<CCastShadowDlg&>(d);
        EXPECT_EQ(x.Sample().parentWidget(), nullptr);
        EXPECT_FALSE(x.Sample().isVisible());
        const QImage face = drawn(x.Sample());
        EXPECT_EQ(face.pixelColor(0, 0), QColor(0, 0, 0));
        // The rectangle ends at 40,30 exclusive, so 39,29 is its last pixel. Black there and white
        // at 1,1 show a frame one pixel wide.
        EXPECT_EQ(face.pixelColor(39, 29), QColor(0, 0, 0));
        EXPECT_EQ(face.pixelColor(20, 0), QColor(0, 0, 0));
        EXPECT_EQ(face.pixelColor(1, 1), QColor(255, 255, 255));
        EXPECT_EQ(face.pixelColor(20, 15), QColor(255, 255, 255));
        d.OnCancel();
    }));
    bool opened = false;
    const DialogRunner previous = SetDialogRunner([&](CDialog& d) {
        auto& x = static_cast<CShapeParameterDlg&>(d);
        opened = true;
        EXPECT_EQ(x.Sample().parentWidget(), nullptr);
        EXPECT_FALSE(x.Sample().isVisible());
        const QImage empty = drawn(x.Sample());
        // This is the grey given to SetBkColor, not the blue the image was filled with.
        EXPECT_EQ(empty.pixelColor(0, 0), QColor(200, 200, 200));
        EXPECT_EQ(empty.pixelColor(20, 15), QColor(200, 200, 200));
        d.OnOK();
    });
    EXPECT_TRUE(OpenShapeParameterDialog(shape.get(), [](int32_t, int32_t, int32_t, int32_t) {}));
    SetDialogRunner(previous);
    // Makes sure that the checks inside the runner were really run.
    EXPECT_TRUE(opened);
}

TEST(ObjectTransparencyDialog, ReleasesHandTheAlphaToThePreview)
{
    CObjectTransparencyDlg dialog;
    std::vector<int> handed;
    dialog.onAlpha = [&](int alpha) { handed.push_back(alpha); };
    // Must be set before the dialog runs, since the slider takes its start from it.
    dialog.m_nTransparency = 40;
    const int result = RunWith(dialog, [&] {
        QSlider* slider = dialog.TransparencySlider();
        EXPECT_EQ(slider->value(), 40) << "the slider starts where the opener put it";
        slider->setValue(70);
        EXPECT_FALSE(dialog.m_bChanged) << "only a release changes";
        // The slider counts transparency in percent and the callback gets opacity,
        // 255*(100-percent)/100: 40 gives 255*60/100 = 153.
        const struct {
            int percent, alpha;
        } rows[] = {{0, 255}, {40, 153}, {100, 0}};
        for (const auto& row : rows) {
            slider->setSliderDown(true);
            slider->setValue(row.percent);
            slider->setSliderDown(false);
            EXPECT_EQ(handed.back(), row.alpha) << row.percent;
        }
        EXPECT_TRUE(dialog.m_bChanged);
        dialog.OnCancel();
    });
    EXPECT_EQ(result, IDCANCEL);
    // One call per release. The starting value, the plain setValue(70) and Cancel add none.
    EXPECT_EQ(handed.size(), 3u);
}
