#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

// The splash window: borderless, 800x600, centred on its screen, showing
// graphs/splash/splash.bmp centred (its own plain colour where the picture is missing or
// damaged). It paints the picture itself, with no child control and no text, so that nothing
// but the picture (no font, no style of a control) stands between the launch and the screen.
class TLogo : public QWidget {
    Q_OBJECT
public:
    explicit TLogo(const QString& exeDir, QWidget* parent = nullptr);

    // Shows the splash and waits its interval while events flow. behind runs once, inside the
    // wait, right after the splash's first painting has gone to the screen (or, should the
    // splash never be painted, when the interval is over), so that the rest of the start-up
    // happens behind the picture; the wait still ends at its interval unless behind outlasts it.
    void ShowFor(int milliseconds, const std::function<void()>& behind = {});

    // Empty when the file is missing or damaged.
    const QImage& Image1() const { return image1_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RunBehind();

    QImage image1_;
    std::function<void()> behind_;
    bool painted_ = false;
};
