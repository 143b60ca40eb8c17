/*
 * Checks that a window is watched only while the environment variable is set, and that the watch
 * then prints one line and ends the event loop with code 0.
 */
#include "app/ReadySignal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(ReadySignal, AskedForItPrintsTheMomentTheShownWindowWaitsForInputAndQuits)
{
    QWidget window;
    window.resize(240, 120);
    qunsetenv(ReadySignal::kVariable);
    EXPECT_FALSE(ReadySignal::WatchIfAsked(&window)) << "nothing is watched in normal use";

    qputenv(ReadySignal::kVariable, "1");
    ASSERT_TRUE(ReadySignal::WatchIfAsked(&window));
    qunsetenv(ReadySignal::kVariable);
    window.show();
    // A loop that never goes idle with the window painted ends here instead.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    // After 20 seconds the loop ends with code 2, so a missing signal fails the test instead of
    // hanging it.
    guard.start(20000);
    testing::internal::CaptureStdout();
    const int result = QApplication::exec();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_THAT(out, testing::MatchesRegex("ready [0-9]+ [0-9]+\n"));
}
