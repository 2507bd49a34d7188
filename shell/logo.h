#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The splash window: borderless, 800x600, centred on its screen, showing
// graphs/splash/splash.bmp centred (its own plain colour where the picture is missing).
class TLogo : public QWidget {
    Q_OBJECT
public:
    explicit TLogo(const QString& exeDir, QWidget* parent = nullptr);

    // Shows the splash, paints it at once and waits its interval while events flow.
    void ShowFor(int milliseconds);

    QLabel* Image1 = nullptr;
};
