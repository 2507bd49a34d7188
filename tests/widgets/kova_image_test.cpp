// The hover image control reports each crossing of its edge exactly once, leave before enter,
// paints its picture at its corner (nothing without one), and reports a click between the press
// and the release.
#include "case_name.h"
#include "kova_image.h"

#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int Side = 50;

QPixmap Filled(QColor colour, int width = Side, int height = Side) {
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

class TwoImages : public testing::Test {
protected:
    void SetUp() override {
        window.resize(4 * Side, 2 * Side);
        left.setParent(&window);
        right.setParent(&window);
        left.SetPicture(Filled(Qt::red));
        right.SetPicture(Filled(Qt::green));
        left.move(0, 0);
        right.move(Side, 0);
        left.setObjectName("left");
        right.setObjectName("right");
        for (TKovaImage* image : {&left, &right}) {
            QObject::connect(image, &TKovaImage::OnMouseEnter, [this](TKovaImage* sender) {
                log << "enter " + sender->objectName();
            });
            QObject::connect(image, &TKovaImage::OnMouseExit,
                             [this](TKovaImage* sender) { log << "exit " + sender->objectName(); });
        }
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A window shown under the pointer may enter the control there, and a move to where the
        // pointer already is (where the last test left it) is dropped: a real move first, so
        // that every test starts with the pointer outside both controls and both know it.
        MoveTo(outside + QPoint(5, 5));
        MoveTo(outside);
        log.clear();
    }

    // Through the window, as a real pointer moves, so that Qt itself works out enter and leave.
    void MoveTo(QPoint point) {
        QTest::mouseMove(window.windowHandle(), point);
        QCoreApplication::processEvents();
    }

    const QPoint outside{3 * Side + 10, Side + 10};
    QWidget window;
    TKovaImage left;
    TKovaImage right;
    QStringList log;
};

TEST_F(TwoImages, PointerCrossingOntoTheNextImageLeavesTheFirstBeforeEnteringTheSecond) {
    MoveTo({10, 10});
    MoveTo({20, 20});
    MoveTo({30, 40});
    MoveTo({Side + 5, 10});
    MoveTo({Side + 30, 30});
    MoveTo(outside);
    EXPECT_EQ(log, QStringList({"enter left", "exit left", "enter right", "exit right"}));
}

TEST_F(TwoImages, RepeatedNotificationsFromTheToolkitStillCountOnePerCrossing) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&left, &enter);
    QCoreApplication::sendEvent(&left, &enter);
    QCoreApplication::sendEvent(&left, &leave);
    QCoreApplication::sendEvent(&left, &leave);
    EXPECT_EQ(log, QStringList({"enter left", "exit left"}));
}

TEST_F(TwoImages, AHandlerMayClearOrReplaceThePictureInsideEitherEvent) {
    QObject::connect(&left, &TKovaImage::OnMouseEnter,
                     [](TKovaImage* sender) { sender->ClearPicture(); });
    QObject::connect(&left, &TKovaImage::OnMouseExit, [](TKovaImage* sender) {
        sender->SetPicture(Filled(Qt::blue, Side, Side));
    });
    MoveTo({10, 10});
    EXPECT_FALSE(left.HasPicture());
    MoveTo(outside);
    ASSERT_TRUE(left.HasPicture());
    EXPECT_EQ(left.Picture().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(log, QStringList({"enter left", "exit left"}));
}

// A window closed under the pointer sends no leave: the control hidden with it is left all the
// same, so that the first entry once it shows again lights it (a button clicked, its window
// closed and opened again).
TEST_F(TwoImages, AControlHiddenUnderThePointerIsLeftAndTheNextEntryCounts) {
    MoveTo({10, 10});
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // What the toolkit sends when it finds the pointer over the control again.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(&left, &enter);
    EXPECT_EQ(log, QStringList({"enter left", "exit left", "enter left"}));
}

TEST(KovaImage, PaintsItsPictureAtItsCornerAndNothingWithoutOne) {
    TKovaImage image;
    image.resize(Side, Side);
    QImage canvas(Side, Side, QImage::Format_ARGB32);
    canvas.fill(Qt::yellow);
    image.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(canvas.pixelColor(Side / 2, Side / 2), QColor(Qt::yellow));

    QPixmap picture = Filled(Qt::red, 10, 10);
    image.SetAutoSize(false);
    image.SetPicture(picture);
    EXPECT_EQ(image.size(), QSize(Side, Side));
    image.render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(9, 9), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::yellow));
}

TEST(KovaImage, SizesItselfToItsPictureUnlessAutoSizeIsOff) {
    TKovaImage image;
    image.SetPicture(Filled(Qt::red, 52, 26));
    EXPECT_EQ(image.size(), QSize(52, 26));
    image.SetPicture(Filled(Qt::red, 26, 52));
    EXPECT_EQ(image.size(), QSize(26, 52));
    image.ClearPicture();
    EXPECT_EQ(image.size(), QSize(26, 52));
    image.SetAutoSize(false);
    image.SetPicture(Filled(Qt::red, 52, 26));
    EXPECT_EQ(image.size(), QSize(26, 52));
    image.SetAutoSize(true);
    EXPECT_EQ(image.size(), QSize(52, 26));
}

struct ButtonCase {
    const char* name;
    Qt::MouseButton button;
    QPoint release;
    QStringList expected;
};
PRINTS_AS_ITS_NAME(ButtonCase)

class ButtonOrder : public testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonOrder, ReportsDownClickAndUpInOrderWithPositionsInItsOwnCoordinates) {
    const ButtonCase& c = GetParam();
    QWidget window;
    window.resize(200, 200);
    TKovaImage image(&window);
    image.SetPicture(Filled(Qt::red));
    image.move(60, 70);
    QStringList log;
    auto where = [](QPoint p) { return QString("(%1,%2)").arg(p.x()).arg(p.y()); };
    QObject::connect(&image, &TKovaImage::OnMouseDown,
                     [&](TKovaImage*, Qt::MouseButton, Qt::MouseButtons held, QPoint p) {
                         log << "down " + where(p) + (held != Qt::NoButton ? " held" : "");
                     });
    QObject::connect(&image, &TKovaImage::OnClick, [&](TKovaImage*) { log << "click"; });
    QObject::connect(&image, &TKovaImage::OnMouseUp,
                     [&](TKovaImage*, Qt::MouseButton, Qt::MouseButtons held, QPoint p) {
                         log << "up " + where(p) + (held != Qt::NoButton ? " held" : "");
                     });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mousePress(&image, c.button, {}, QPoint(5, 6));
    QTest::mouseRelease(&image, c.button, {}, c.release);
    EXPECT_EQ(log, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    KovaImage, ButtonOrder,
    testing::Values(
        ButtonCase{"left inside", Qt::LeftButton, {7, 8}, {"down (5,6) held", "click", "up (7,8)"}},
        ButtonCase{
            "left released outside", Qt::LeftButton, {-3, 70}, {"down (5,6) held", "up (-3,70)"}},
        ButtonCase{"right inside", Qt::RightButton, {7, 8}, {"down (5,6) held", "up (7,8)"}}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return CaseName(info.param.name); });

} // namespace
