// Hints let the mouse through to the control beneath them, and only hints do: every other window
// keeps its clicks.
#include "click_through_hints.h"

#include <QApplication>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A window never shown has no handle, and counts as not letting the mouse through.
bool LetsTheMouseThrough(const QWidget& window) {
    return window.windowHandle() &&
           window.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput);
}

QWidget* ShownHint() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

} // namespace

TEST(ClickThroughHints, AHintShownOverItsControlLetsTheMouseThroughAndOtherWindowsDoNot) {
    ClickThroughHints::Install();
    // Installing twice must give the same result as installing once.
    ClickThroughHints::Install();
    QWidget picture;
    picture.setToolTip(QStringLiteral("Le cinq partout (ou \"muggins\")"));
    picture.resize(129, 129);
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));

    // Shows the hint over the picture itself, where it covers the control.
    QToolTip::showText(picture.mapToGlobal(QPoint(64, 80)), picture.toolTip(), &picture);
    QCoreApplication::processEvents();
    QWidget* hint = ShownHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(LetsTheMouseThrough(*hint));
    // The control under the hint keeps its clicks.
    EXPECT_FALSE(LetsTheMouseThrough(picture));

    // A window shown after installation keeps its clicks too.
    QWidget later;
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    QCoreApplication::processEvents();
    EXPECT_FALSE(LetsTheMouseThrough(later));
    QToolTip::hideText();
}
