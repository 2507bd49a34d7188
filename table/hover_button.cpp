#include "hover_button.h"

#include "kova_image.h"
#include "optional_picture.h"

void BindHoverPicture(TKovaImage* button, const QString& hoverPath) {
    button->SetAutoSize(false);
    button->setCursor(Qt::PointingHandCursor);
    button->ClearPicture();
    QObject::connect(button, &TKovaImage::OnMouseEnter, button, [hoverPath](TKovaImage* sender) {
        sender->SetPicture(LoadOptionalPicture(hoverPath));
    });
    QObject::connect(button, &TKovaImage::OnMouseExit, button,
                     [](TKovaImage* sender) { sender->ClearPicture(); });
}
