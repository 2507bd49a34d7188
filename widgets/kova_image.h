#pragma once

#include <QPixmap>
#include <QWidget>

// An image control: paints its picture at its top-left corner (nothing where it has none, so the
// parent shows through), sizes itself to the picture unless AutoSize is off, and tells its owner
// when the pointer enters and leaves it, exactly once per crossing, leave before enter.
// OnClick follows a left press and release inside the control, before OnMouseUp.
class TKovaImage : public QWidget {
    Q_OBJECT
public:
    explicit TKovaImage(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    void ClearPicture();
    const QPixmap& Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }
    void SetAutoSize(bool on);
    // A button of the keyboard too: reached by Tab, clicked by Enter or Space, and ringed while
    // it has the focus and the keyboard is in use.
    void SetKeyboardButton(bool on);

    int Tag = 0;

signals:
    void OnMouseEnter(TKovaImage* sender);
    void OnMouseExit(TKovaImage* sender);
    void OnClick(TKovaImage* sender);
    // pos in the control's own coordinates; buttons: the buttons held after the event.
    void OnMouseDown(TKovaImage* sender, Qt::MouseButton button, Qt::MouseButtons buttons,
                     QPoint pos);
    void OnMouseMove(TKovaImage* sender, Qt::MouseButtons buttons, QPoint pos);
    void OnMouseUp(TKovaImage* sender, Qt::MouseButton button, Qt::MouseButtons buttons,
                   QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPixmap picture_;
    bool autoSize_ = true;
    bool keyboardButton_ = false;
    bool leftPressedInside_ = false;
    bool inside_ = false;
};
