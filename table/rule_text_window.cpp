/*
 * Builds the full-screen reading window on the panel: a background picture, a hidden plain-text
 * Label1 that holds the rule text, a rich-text Page that shows it, and a close button with a hover
 * picture. ShowModal reads the text from Label1, picks the largest body size that fits PageRect,
 * lays the text out as HTML, covers the screen and resets the close button before running the
 * dialog.
 */
#include "rule_text_window.h"

#include "hover_button.h"
#include "kova_image.h"
#include "optional_picture.h"
#include "rule_page.h"
#include "table_layout.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

const QString BackgroundFile = "graphs/règle/Affichage_Regles.bmp";
const QString CloseHoverFile = "graphs/règle/Bt_regles_act.bmp";
const QString CloseStandInLabel = "Fermer";
constexpr QRect CloseButtonRect = ReadingLayout::CloseButton.As<QRect>();
constexpr QRect TextRect = ReadingLayout::Text.As<QRect>();
constexpr QRect PageRect = ReadingLayout::Page.As<QRect>();
// Dark sepia ink on the parchment.
const QColor Ink(38, 26, 16);
constexpr int TextPixelSize = 11;

} // namespace

TRuleText::TRuleText(const QString& exeDir, QWidget* parent)
    : FullScreenDialog(parent), Image1(new TKovaImage(Panel1)), KovaImage1(new TKovaImage(Panel1)),
      Label1(new QLabel(Panel1)), Page(new QLabel(Panel1)) {
    Image1->SetAutoSize(false);
    Image1->setGeometry(Panel1->rect());
    Image1->SetPicture(LoadOptionalPicture(exeDir + BackgroundFile));

    Label1->setGeometry(TextRect);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(TextPixelSize);
    Label1->setFont(font);
    // Black text on the parchment; without it the panel is black, and black text would be lost.
    QPalette text = Label1->palette();
    text.setColor(QPalette::WindowText, Image1->HasPicture() ? Qt::black : Qt::white);
    Label1->setPalette(text);
    Label1->hide();

    Page->setGeometry(PageRect);
    Page->setWordWrap(true);
    Page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Page->setTextFormat(Qt::RichText);
    // Same choice for the page: sepia ink on the parchment, white on the black panel.
    text.setColor(QPalette::WindowText, Image1->HasPicture() ? Ink : Qt::white);
    Page->setPalette(text);

    KovaImage1->setGeometry(CloseButtonRect);
    BindHoverPicture(KovaImage1, exeDir + CloseHoverFile, CloseStandInLabel);
    KovaImage1->SetKeyboardButton(true);
    KovaImage1->setAccessibleName(CloseStandInLabel);
    KovaImage1->setAccessibleDescription(QStringLiteral("Entrée ou Échap"));
    Image1->setAccessibleName(QStringLiteral("Règle du jeu"));
    connect(KovaImage1, &TKovaImage::OnClick, this, [this] { accept(); });
}

void TRuleText::keyPressEvent(QKeyEvent* event) {
    // Enter and Return close, as the accessible description announces; other keys go to QDialog,
    // where Escape rejects.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    FullScreenDialog::keyPressEvent(event);
}

int TRuleText::ShowModal() {
    // Recomputed at each showing, since Label1's text may have changed; the chosen pixel size also
    // scales the title and the paragraph gaps.
    const QFont face = RulePageFont(Label1->text(), PageRect.size());
    Page->setFont(face);
    Page->setText(RulePageHtml(Label1->text(), face.pixelSize()));
    CoverScreen();
    // So that a button left under the pointer at the last closing does not reopen showing its
    // hover look.
    ShowHoverButtonAtRest(KovaImage1);
    return exec();
}
