#pragma once

#include <QColor>
#include <QLabel>

class QAction;

// A label that looks and acts like a hyperlink: blue, underlined, a pointing hand; ActiveColor
// while the left button is held on it; a click opens URL (or the caption when URL is blank) with
// the desktop's handler; its context menu's "Copy" puts the caption on the clipboard.
class TUrlLabel : public QLabel {
    Q_OBJECT
public:
    explicit TUrlLabel(QWidget* parent = nullptr);
    explicit TUrlLabel(const QString& caption, QWidget* parent = nullptr);

    QString URL;
    QColor ActiveColor{128, 0, 128};

    QColor FontColor() const;
    void SetFontColor(const QColor& color);
    QAction* CopyAction() const { return copyAction_; }

signals:
    // A left press and release on the label, before the target is opened.
    void OnClick(TUrlLabel* sender);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OpenTarget();

    QAction* copyAction_ = nullptr;
    QColor savedColor_;
    bool leftPressed_ = false;
};
