#include "centred_panel.h"

QPoint CentredPanelOrigin(QSize screen) {
    // Integer division truncates toward zero, also for negative differences.
    return {(screen.width() - PanelSize.width()) / 2, (screen.height() - PanelSize.height()) / 2};
}
