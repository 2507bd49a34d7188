#include "hover_button.h"

#include "kova_image.h"
#include "optional_picture.h"
#include "stand_in_picture.h"

#include <QVariant>

namespace {

const char* const HoverPathProperty = "hoverPath";
const char* const LabelProperty = "hoverLabel";

void ShowPicture(TKovaImage* button, bool pointerInside) {
    const QString path = button->property(HoverPathProperty).toString();
    const QPixmap hover = LoadOptionalPicture(path);
    // A loadable file gives an empty button at rest and the picture under the pointer.
    if (!hover.isNull()) {
        if (pointerInside) {
            button->SetPicture(hover);
        } else {
            button->ClearPicture();
        }
        return;
    }
    TellMissingPicture(path);
    button->SetPicture(
        StandInPicture(button->size(), button->property(LabelProperty).toString(), pointerInside));
}

} // namespace

void BindHoverPicture(TKovaImage* button, const QString& hoverPath, const QString& label) {
    button->SetAutoSize(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(HoverPathProperty, hoverPath);
    button->setProperty(LabelProperty, label);
    ShowPicture(button, false);
    // With the button as receiver, the connections end with the button.
    QObject::connect(button, &TKovaImage::OnMouseEnter, button,
                     [](TKovaImage* sender) { ShowPicture(sender, true); });
    QObject::connect(button, &TKovaImage::OnMouseExit, button,
                     [](TKovaImage* sender) { ShowPicture(sender, false); });
}

void ShowHoverButtonAtRest(TKovaImage* button) {
    ShowPicture(button, false);
}
