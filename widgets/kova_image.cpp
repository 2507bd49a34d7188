#include "kova_image.h"

#include "focus_ring.h"
#include "keyboard_use.h"

#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

// A screen reader meets a picture that acts as a button (a table button, a tile, a rule
// picture, OK) as a button, and a mere picture (a background) as a graphic.
QAccessibleInterface* KovaImageAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("TKovaImage") || !object->isWidgetType()) {
        return nullptr;
    }
    auto* image = static_cast<TKovaImage*>(object);
    const bool pointing =
        image->testAttribute(Qt::WA_SetCursor) && image->cursor().shape() == Qt::PointingHandCursor;
    const bool acts = image->focusPolicy() != Qt::NoFocus || image->Tag != 0 || pointing;
    return new QAccessibleWidget(image, acts ? QAccessible::Button : QAccessible::Graphic);
}

} // namespace

TKovaImage::TKovaImage(QWidget* parent) : QWidget(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(KovaImageAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    // OnMouseMove reports the pointer also while no button is held.
    setMouseTracking(true);
}

void TKovaImage::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    if (autoSize_ && !picture_.isNull()) {
        resize(picture_.deviceIndependentSize().toSize());
    }
    update();
}

void TKovaImage::ClearPicture() {
    picture_ = QPixmap();
    update();
}

void TKovaImage::SetAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_ && !picture_.isNull()) {
        resize(picture_.deviceIndependentSize().toSize());
    }
}

void TKovaImage::SetKeyboardButton(bool on) {
    keyboardButton_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void TKovaImage::paintEvent(QPaintEvent*) {
    const bool ringed = keyboardButton_ && hasFocus() && KeyboardUse::Active();
    if (picture_.isNull() && !ringed) {
        return;
    }
    QPainter painter(this);
    if (!picture_.isNull()) {
        painter.drawPixmap(0, 0, picture_);
    }
    if (ringed) {
        FocusRing::Paint(painter, rect());
    }
}

void TKovaImage::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool press = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!keyboardButton_ || !press) {
        QWidget::keyPressEvent(event);
        return;
    }
    // As a click, once per press: the handler may run a whole match in nested event loops.
    event->accept();
    if (!event->isAutoRepeat()) {
        emit OnClick(this);
    }
}

void TKovaImage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TKovaImage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Qt can repeat a notification (a widget shown or a popup closed under the pointer); the inside_
// flag keeps the owner's count at exactly one event per crossing.
void TKovaImage::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (inside_) {
        return;
    }
    inside_ = true;
    emit OnMouseEnter(this);
}

void TKovaImage::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!inside_) {
        return;
    }
    inside_ = false;
    emit OnMouseExit(this);
}

// No leave event comes when the control's window closes under the pointer: a hidden control is
// left, so that the next entry, once it is shown again, is a crossing of its own.
void TKovaImage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!inside_) {
        return;
    }
    inside_ = false;
    emit OnMouseExit(this);
}

void TKovaImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftPressedInside_ = true;
    }
    emit OnMouseDown(this, event->button(), event->buttons(), event->position().toPoint());
}

void TKovaImage::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(this, event->buttons(), event->position().toPoint());
}

void TKovaImage::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const bool click =
        event->button() == Qt::LeftButton && leftPressedInside_ && rect().contains(pos);
    if (event->button() == Qt::LeftButton) {
        leftPressedInside_ = false;
    }
    // A click handler may run a whole match in nested event loops, and may delete this control.
    QPointer<TKovaImage> alive(this);
    if (click) {
        emit OnClick(this);
    }
    if (alive) {
        emit OnMouseUp(this, event->button(), event->buttons(), pos);
    }
}
