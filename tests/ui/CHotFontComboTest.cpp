/*
 * Checks a font-family combo box from two sides: the list it fills with the face it selects, and
 * the border that rises on hover or focus. ProbedCombo answers the pointer question itself and
 * logs border draws, so a test can send Enter and focus events and run the timer handler by hand.
 * One test lets the real timer run in the event loop instead, and another reads the border colours
 * from grabbed pixels. The last reaches the combo through a ribbon bar. Liberation Sans and
 * Liberation Serif must be installed for the list checks to pass.
 */
#include "platform/ui/CHotFontCombo.h"
#include "platform/ui/CRibbonBar.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QImage>
#include <QLineEdit>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {
// The pointer position is the test's to say; border calls are counted.
class ProbedCombo : public CHotFontCombo {
public:
    // A tick can be told that the pointer has left without moving the real one, which would make
    // the result depend on the desktop.
    bool CursorInside() const override { return inside; }
    void DrawBorder(BOOL raised) override
    {
        // BOOL is an integer, so any nonzero value is logged as true. The base call still runs,
        // which keeps IsBorderRaised and the painting real.
        borders.push_back(raised != FALSE);
        CHotFontCombo::DrawBorder(raised);
    }
    // Runs the timer handler at once, so a test needs no waiting and decides how many ticks
    // happen.
    void Tick() { OnHoverTimer(); }
    bool inside = true;
    std::vector<bool> borders;
};

TEST(CHotFontCombo, ListsTheInstalledFamiliesSortedAndSelectsTheFace)
{
    CHotFontCombo combo;
    combo.m_strFace = CString("Liberation Serif");
    // The face is set first because filling the list also selects the entry that matches it.
    combo.FillFontList();
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    // Every installed Western family is listed, with the symbol faces drawn by our tables.
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        // Qt also reports families that the system keeps for its own use; the test demands nothing
        // about those.
        if (!QFontDatabase::isPrivateFamily(family)) {
            EXPECT_TRUE(items.contains(family)) << family.toStdString();
        }
    }
    EXPECT_TRUE(items.contains(QStringLiteral("Wingdings")));
    // The comparison is strict, so besides the order it rules out duplicates, including names that
    // differ only in case.
    for (int i = 1; i < items.size(); ++i)
        EXPECT_LT(QString::compare(items[i - 1], items[i], Qt::CaseInsensitive), 0) << items[i].toStdString();
    ASSERT_TRUE(items.contains(QStringLiteral("Liberation Serif")));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Liberation Serif"));

    // Picking an item makes it the face; a face that is not installed leaves no selection.
    const int sans = combo.findText(QStringLiteral("Liberation Sans"));
    ASSERT_GE(sans, 0);
    // The selection moves from Serif to Sans, a real change of index; setting the current index
    // again would send no change signal.
    combo.setCurrentIndex(sans);
    EXPECT_EQ(combo.m_strFace.ToQString(), QStringLiteral("Liberation Sans"));
    combo.m_strFace = CString("No Such Face 123");
    // Filling a second time must replace the entries, not append to them, hence the equal count
    // below. The unknown face is kept although nothing is selected.
    combo.FillFontList();
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.m_strFace.ToQString(), QStringLiteral("No Such Face 123"));
    EXPECT_EQ(combo.count(), items.size());
}

TEST(CHotFontCombo, HotTrackingRaisesOnHoverAndFlattensWhenThePointerLeaves)
{
    ProbedCombo combo;
    combo.resize(160, 24);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers before it returns, so the state can be checked on the next line.
    QApplication::sendEvent(&combo, &enter);
    EXPECT_TRUE(combo.m_bHot);
    EXPECT_TRUE(combo.IsHoverTimerActive());
    EXPECT_TRUE(combo.IsBorderRaised());
    // Exactly one draw, and a raised one.
    EXPECT_EQ(combo.borders, std::vector<bool>{true});
    // A second move while hot draws nothing more.
    QApplication::sendEvent(&combo, &enter);
    EXPECT_EQ(combo.borders.size(), 1u);

    combo.Tick();  // still inside
    EXPECT_TRUE(combo.m_bHot);
    combo.inside = false;
    // The tick that finds the pointer outside also stops the timer, so no further ticks follow
    // until the next hover.
    combo.Tick();
    EXPECT_FALSE(combo.m_bHot);
    EXPECT_FALSE(combo.IsHoverTimerActive());
    EXPECT_FALSE(combo.IsBorderRaised());

    // With the focus the border stays raised after the pointer leaves, and hovering adds no
    // timer.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&combo, &in);
    EXPECT_TRUE(combo.m_bHasFocus);
    EXPECT_TRUE(combo.IsBorderRaised());
    QApplication::sendEvent(&combo, &enter);
    EXPECT_FALSE(combo.IsHoverTimerActive());
    // The pointer is still reported outside, so losing the focus flattens the border without a
    // tick.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&combo, &out);
    EXPECT_FALSE(combo.m_bHasFocus);
    EXPECT_FALSE(combo.IsBorderRaised());
}

TEST(CHotFontCombo, TheTimerFlattensTheBorderWithinAFewTicks)
{
    ProbedCombo combo;
    combo.inside = false;
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&combo, &enter);
    ASSERT_TRUE(combo.m_bHot);
    QElapsedTimer clock;
    clock.start();
    // Stops as soon as the combo is no longer hot. The one-second limit turns a timer that never
    // fires into a failed expectation instead of a hang.
    while (combo.m_bHot && clock.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(combo.m_bHot);
    EXPECT_FALSE(combo.IsBorderRaised());
}

TEST(CHotFontCombo, RaisedBorderShowsTheShadowColoursFlatShowsTheFace)
{
    CHotFontCombo combo;
    combo.resize(120, 24);
    // Three different colours, so that a pixel shows which of them painted it.
    combo.m_clrShadow = RGB(10, 20, 30);
    combo.m_clrDarkShadow = RGB(1, 2, 3);
    combo.m_clrFace = RGB(200, 201, 202);
    combo.DrawBorder(TRUE);
    QImage raised = combo.grab().toImage();
    // The raised border has two lines along the top: the shadow colour in row 0 and the dark
    // shadow in row 1. Column 5 keeps clear of the corner.
    EXPECT_EQ(raised.pixelColor(5, 0), QColor(10, 20, 30));
    EXPECT_EQ(raised.pixelColor(5, 1), QColor(1, 2, 3));
    combo.DrawBorder(FALSE);
    QImage flat = combo.grab().toImage();
    // When flat, the top and left edges both take the face colour, so no trace of the raised lines
    // may stay behind.
    EXPECT_EQ(flat.pixelColor(5, 0), QColor(200, 201, 202));
    EXPECT_EQ(flat.pixelColor(0, 5), QColor(200, 201, 202));
}

TEST(CHotFontCombo, TheRibbonFontBoxIsOne)
{
    RibbonControlDesc box;
    box.kind = RibbonControlKind::FontBox;
    box.id = 7;
    RibbonDesc desc;
    desc.categories.push_back({QStringLiteral("Home"), {}, {{QStringLiteral("Font"), 0, {box}}}});
    CRibbonBar bar(desc);
    // The cast gives null if the ribbon built another kind of widget for the font box.
    auto* fonts = qobject_cast<CHotFontCombo*>(bar.ControlWidget(7));
    ASSERT_NE(fonts, nullptr);
    // The list is already full once the bar is built; nobody calls FillFontList here.
    EXPECT_EQ(fonts->count(), CHotFontCombo::EnumerateFamilies().size());
    ASSERT_TRUE(bar.SetEditText(7, QStringLiteral("Liberation Serif")));
    EXPECT_EQ(fonts->itemText(fonts->currentIndex()), QStringLiteral("Liberation Serif"));
    // This face may not be installed, so only the text is checked and not a list index.
    ASSERT_TRUE(bar.SetEditText(7, QStringLiteral("Arial")));
    EXPECT_EQ(bar.EditText(7), std::optional<QString>(QStringLiteral("Arial")));
}
}
