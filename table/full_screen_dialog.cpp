/*
 * Builds a frameless black dialog sized to its screen, holding a fixed-size panel.
 * CentredPanelOrigin places the panel both after CoverScreen sets the geometry and on every
 * resize, so it stays centred whichever way the size changes.
 */
#include "full_screen_dialog.h"

#include "centred_panel.h"

#include <QScreen>

FullScreenDialog::FullScreenDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Panel1(new QWidget(this)) {
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    Panel1->setFixedSize(PanelSize);
    Panel1->setAutoFillBackground(true);
    CoverScreen();
}

void FullScreenDialog::CoverScreen() {
    if (QScreen* current = screen()) {
        setGeometry(current->geometry());
    }
    Panel1->move(CentredPanelOrigin(size()));
}

void FullScreenDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Panel1->move(CentredPanelOrigin(size()));
}
