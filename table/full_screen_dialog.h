#pragma once

#include <QDialog>

class QWidget;

// A borderless black window covering its screen, holding the 800x600 panel Panel1 centred in it
// (off the top-left corner on screens smaller than the panel).
class FullScreenDialog : public QDialog {
    Q_OBJECT
public:
    explicit FullScreenDialog(QWidget* parent = nullptr);

    QWidget* const Panel1;

protected:
    // Takes the whole screen the window is on; done at creation and before each showing, as
    // the screen may have changed size in between.
    void CoverScreen();
    void resizeEvent(QResizeEvent* event) override;
};
