#include "message_dialog.h"

#include "kova_image.h"
#include "layout.h"
#include "optional_picture.h"
#include "stand_in_picture.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>

namespace {

const QString OkLabel = QStringLiteral("OK");

} // namespace

TGraphMess::TGraphMess(const QString& exeDir, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), exeDir_(exeDir) {
    setWindowTitle(QStringLiteral("Dialogue"));
    setModal(true);
    setFixedSize(Layout::MessageSize);

    auto* image1 = new TKovaImage(this);
    image1->SetAutoSize(false);
    image1->setGeometry(QRect(QPoint(0, 0), Layout::MessageSize));
    const QPixmap background =
        LoadOptionalPicture(exeDir_ + QStringLiteral("graphs/message/ft_jeu.bmp"));
    if (!background.isNull()) {
        image1->SetPicture(background);
    }

    Label1 = new QLabel(this);
    Label1->setGeometry(Layout::MessageLabelRect);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(Layout::MessageFontPixels);
    font.setBold(true);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Layout::MessageTextColour);
    Label1->setPalette(palette);

    KovaImage1 = new TKovaImage(this);
    KovaImage1->SetAutoSize(false);
    KovaImage1->setGeometry(Layout::MessageOkRect);
    KovaImage1->setCursor(Qt::PointingHandCursor);
    connect(KovaImage1, &TKovaImage::OnMouseEnter, this, [this] { KovaImage1MouseEnter(); });
    connect(KovaImage1, &TKovaImage::OnMouseExit, this, [this] { KovaImage1MouseExit(); });
    connect(KovaImage1, &TKovaImage::OnClick, this, [this] { KovaImage1Click(); });
    KovaImage1->SetKeyboardButton(true);
    KovaImage1->setAccessibleName(OkLabel);
    KovaImage1->setAccessibleDescription(QStringLiteral("Entrée, Espace ou Échap"));
    image1->setAccessibleName(QStringLiteral("Message"));

    // Where the background picture is missing the dialog still reads as a dialog.
    setAutoFillBackground(true);
    QPalette own = palette;
    own.setColor(QPalette::Window, Qt::black);
    setPalette(own);
}

void TGraphMess::ShowMessage(const QString& text, QPoint topLeft) {
    Label1->setText(text);
    // Read out when the dialog opens.
    setAccessibleName(QStringLiteral("Message"));
    setAccessibleDescription(text);
    ShowOk(false);
    move(topLeft);
    closing_ = false;
    KovaImage1->setFocus(Qt::OtherFocusReason);
    exec();
}

void TGraphMess::Dismiss() {
    closing_ = true;
    if (isVisible()) {
        done(QDialog::Rejected);
    }
}

void TGraphMess::KovaImage1MouseEnter() {
    ShowOk(true);
}

void TGraphMess::KovaImage1MouseExit() {
    ShowOk(false);
}

void TGraphMess::ShowOk(bool pointerInside) {
    // Read at every entry, so a picture changed on disk shows at once. Without it the player
    // would see no way to close the message: a labelled stand-in shows, at rest too.
    const QString file = exeDir_ + QStringLiteral("graphs/message/OK_message.bmp");
    const QPixmap ok = LoadOptionalPicture(file);
    if (ok.isNull()) {
        TellMissingPicture(file);
        KovaImage1->SetPicture(StandInPicture(KovaImage1->size(), OkLabel, pointerInside));
    } else if (pointerInside) {
        KovaImage1->SetPicture(ok);
    } else {
        KovaImage1->ClearPicture();
    }
}

void TGraphMess::KovaImage1Click() {
    ShowOk(false);
    done(QDialog::Accepted);
}

void TGraphMess::reject() {
    if (closing_) {
        QDialog::reject();
    }
}

void TGraphMess::keyPressEvent(QKeyEvent* event) {
    // Whichever control holds the focus, these keys are a click on OK; every other key is
    // swallowed, so that none reaches the table beneath.
    const int key = event->key();
    event->accept();
    const bool ok = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
                    key == Qt::Key_Escape;
    if (ok && !event->isAutoRepeat() && isVisible()) {
        KovaImage1Click();
    }
}

void TGraphMess::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
    } else {
        event->ignore();
    }
}
