#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class TKovaImage;

// The message dialog: a borderless skinned window with one text and one OK picture. A click on
// the OK picture closes it, and so do Enter, Space and Escape, exactly as that click (the OK
// picture holds the keyboard focus); nothing else does, except Dismiss when the program ends.
class TGraphMess : public QDialog {
    Q_OBJECT
public:
    // exeDir ends in "/"; the background is read once, here.
    TGraphMess(const QString& exeDir, QWidget* parent = nullptr);

    // Shows text modally with the dialog's top-left corner at topLeft (screen coordinates) and
    // returns once the player has clicked OK.
    void ShowMessage(const QString& text, QPoint topLeft);
    // Closes the dialog from outside: the program is ending.
    void Dismiss();

    QLabel* Label1 = nullptr;
    TKovaImage* KovaImage1 = nullptr; // the OK picture, empty until the pointer is over it

    void KovaImage1MouseEnter();
    void KovaImage1MouseExit();
    void KovaImage1Click();

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString exeDir_;
    void ShowOk(bool pointerInside);

    bool closing_ = false;
};
