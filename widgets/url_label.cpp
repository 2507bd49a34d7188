#include "url_label.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QUrl>

TUrlLabel::TUrlLabel(QWidget* parent) : TUrlLabel(QString(), parent) {}

TUrlLabel::TUrlLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    SetFontColor(Qt::blue);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    copyAction_ = new QAction(QStringLiteral("Copy"), this);
    connect(copyAction_, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    addAction(copyAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

QColor TUrlLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TUrlLabel::SetFontColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !leftPressed_) {
        leftPressed_ = true;
        savedColor_ = FontColor();
        SetFontColor(ActiveColor);
    }
    QLabel::mousePressEvent(event);
}

// The release reaches the label wherever the pointer is, since the press grabbed the mouse; the
// colour comes back in any case, and only a release over the label is a click.
void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = event->button() == Qt::LeftButton && leftPressed_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        SetFontColor(savedColor_);
    }
    QLabel::mouseReleaseEvent(event);
    if (click) {
        emit OnClick(this);
        OpenTarget();
    }
}

void TUrlLabel::OpenTarget() {
    const QString target = URL.trimmed().isEmpty() ? text().trimmed() : URL.trimmed();
    if (target.isEmpty()) {
        return;
    }
    // fromUserInput also takes a bare "www.example.org", as a web address.
    QDesktopServices::openUrl(QUrl::fromUserInput(target));
}
