/*
 * Builds the statistics page and turns a MatchStatistics into an HTML table that Label1 shows as
 * rich text. ShowModal keeps a pointer to the figures in shown_, fills the label from Table and
 * runs the dialog loop, clearing the pointer once the loop ends. The reset button asks first,
 * emits ResetConfirmed so the owner can clear the figures, then rebuilds the table from shown_.
 * Table is static and only reads the figures it is given.
 */
#include "statistics_window.h"

#include "hover_button.h"
#include "kova_image.h"
#include "match_statistics.h"
#include "optional_picture.h"
#include "table_layout.h"

#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {

const QString BackgroundFile = "graphs/stats/statistiques.bmp";
const QString CloseHoverFile = "graphs/stats/Bt_fermer_act.bmp";
const QString ResetHoverFile = "graphs/stats/Bt_raz_act.bmp";
const QString CloseStandInLabel = "Fermer";
const QString ResetStandInLabel = "Remettre à zéro";
const QString Title = "Statistiques";
const QString ResetQuestion = "Remettre à zéro les statistiques des quatre règles ?";
const QString Cancel = "Annuler";
// Shown where a figure has no value yet (an average or a best margin before any result).
const QString NoFigure = QStringLiteral("–");
constexpr QRect TextRect = StatisticsLayout::Text.As<QRect>();
constexpr QRect CloseButtonRect = StatisticsLayout::CloseButton.As<QRect>();
constexpr QRect ResetButtonRect = StatisticsLayout::ResetButton.As<QRect>();
constexpr int TextPixelSize = 14;

// Each on two lines, so that the four columns share the page evenly.
const char* const RuleHeadings[RuleCount] = {"Le double-six<br>", "Le double-six<br>aux points",
                                             "Le cinq<br>partout", "Le Bergen<br>game"};
// Pixel widths of the figures' names and of each rule's column; they fill the text's width.
constexpr int NameColumnWidth = 165;
// Integer division shares the width left by the name column equally among the rules; a remainder
// of fewer than RuleCount pixels stays unused.
constexpr int RuleColumnWidth = (StatisticsLayout::Text.Width - NameColumnWidth) / RuleCount;
// Every other row is shaded, so that a row reads across the page.
const QString ShadedRow = "#ece2c4";

// Only positive values get a sign added. Negatives keep their own minus and zero stays plain, so 7
// shows as +7 and -3 as -3.
QString Signed(int value) {
    return value > 0 ? '+' + QString::number(value) : QString::number(value);
}

QString Row(const QString& name, const std::array<QString, RuleCount>& cells, bool shaded) {
    // Names and cells are HTML-escaped, so an apostrophe or ampersand in them stays plain text.
    // The headings do not pass through here, because their line-break tags must remain markup.
    QString row = (shaded ? "<tr bgcolor=\"" + ShadedRow + "\">" : QString("<tr>")) + "<td>" +
                  name.toHtmlEscaped() + "</td>";
    for (const QString& cell : cells) {
        row += "<td align=\"center\">" + cell.toHtmlEscaped() + "</td>";
    }
    return row + "</tr>";
}

} // namespace

TStatistics::TStatistics(const QString& exeDir, QWidget* parent)
    : FullScreenDialog(parent), Image1(new TKovaImage(Panel1)), KovaImage1(new TKovaImage(Panel1)),
      KovaImage2(new TKovaImage(Panel1)), Label1(new QLabel(Panel1)) {
    setWindowTitle(Title);
    Image1->SetAutoSize(false);
    Image1->setGeometry(Panel1->rect());
    Image1->SetPicture(LoadOptionalPicture(exeDir + BackgroundFile));

    Label1->setGeometry(TextRect);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setTextFormat(Qt::RichText);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(TextPixelSize);
    Label1->setFont(font);
    // Black on the parchment; without it the panel is black, and black text would be lost.
    QPalette text = Label1->palette();
    // The text colour depends on whether the background picture loaded: black over the picture,
    // white over the bare panel.
    text.setColor(QPalette::WindowText, Image1->HasPicture() ? Qt::black : Qt::white);
    Label1->setPalette(text);

    KovaImage1->setGeometry(CloseButtonRect);
    BindHoverPicture(KovaImage1, exeDir + CloseHoverFile, CloseStandInLabel);
    connect(KovaImage1, &TKovaImage::OnClick, this, [this] { accept(); });
    KovaImage2->setGeometry(ResetButtonRect);
    BindHoverPicture(KovaImage2, exeDir + ResetHoverFile, ResetStandInLabel);
    connect(KovaImage2, &TKovaImage::OnClick, this, &TStatistics::KovaImage2Click);
}

int TStatistics::ShowModal(const MatchStatistics& stats) {
    // shown_ must point at the figures for the whole loop, since a confirmed reset redraws from
    // it.
    shown_ = &stats;
    Label1->setText(Table(stats));
    CoverScreen();
    ShowHoverButtonAtRest(KovaImage1);
    ShowHoverButtonAtRest(KovaImage2);
    const int result = exec();
    shown_ = nullptr;
    return result;
}

QString TStatistics::Table(const MatchStatistics& stats) {
    const QLocale french(QLocale::French, QLocale::France);
    // each applies a figure function to every rule's statistics in rule order, giving one row of
    // cells. count does the same for an integer member named by a pointer to member.
    const auto each = [&](auto figure) {
        std::array<QString, RuleCount> cells;
        for (int rule = 0; rule < RuleCount; ++rule) {
            cells[static_cast<std::size_t>(rule)] = figure(stats.Of(rule));
        }
        return cells;
    };
    const auto count = [&](int RuleStatistics::*member) {
        return each([member](const RuleStatistics& s) { return QString::number(s.*member); });
    };
    QString html = "<table cellspacing=\"0\" cellpadding=\"5\"><tr><th width=\"" +
                   QString::number(NameColumnWidth) + "\"></th>";
    for (const char* heading : RuleHeadings) {
        html += "<th width=\"" + QString::number(RuleColumnWidth) + "\">" +
                QString::fromUtf8(heading) + "</th>";
    }
    html += "</tr>";
    const std::pair<QString, std::array<QString, RuleCount>> rows[] = {
        {"Parties jouées", count(&RuleStatistics::Played)},
        {"Gagnées", count(&RuleStatistics::Won)},
        {"Perdues", count(&RuleStatistics::Lost)},
        {"Nulles", count(&RuleStatistics::Drawn)},
        {"Abandonnées", count(&RuleStatistics::Abandoned)},
        {"Victoires d'affilée", count(&RuleStatistics::CurrentStreak)},
        {"Meilleure série", count(&RuleStatistics::BestStreak)},
        {"Meilleur écart final", each([](const RuleStatistics& s) {
             // A best margin exists only after a finished game, so a rule with no finished games
             // shows the dash.
             return s.Finished() > 0 ? Signed(s.BestMargin) : NoFigure;
         })},
        {"Écart final moyen", each([&](const RuleStatistics& s) {
             const std::optional<double> average = s.AverageMargin();
             if (!average) {
                 return NoFigure;
             }
             // French number formatting with one decimal: an average of 2.5 shows as +2,5, one of
             // -3 as -3,0, and 0 as 0,0 with no sign.
             const QString figure = french.toString(*average, 'f', 1);
             return *average > 0 ? '+' + figure : figure;
         })},
        {"Manches jouées", count(&RuleStatistics::Rounds)},
    };
    // Because shading starts true, the first figure row is shaded and the rows alternate from
    // there; the heading row is never shaded.
    bool shaded = true;
    for (const auto& [name, cells] : rows) {
        html += Row(name, cells, shaded);
        shaded = !shaded;
    }
    return html + "</table>";
}

void TStatistics::KovaImage2Click() {
    if (!ConfirmReset()) {
        return;
    }
    emit ResetConfirmed();
    // The redraw shows the figures as the signal's receivers left them.
    if (shown_) {
        Label1->setText(Table(*shown_));
    }
}

bool TStatistics::ConfirmReset() {
    QMessageBox question(QMessageBox::Question, Title, ResetQuestion, QMessageBox::NoButton, this);
    QPushButton* reset = question.addButton(ResetStandInLabel, QMessageBox::AcceptRole);
    // Cancel is the default button, so Enter alone does not clear the figures. Closing the box any
    // way other than the reset button leaves clickedButton different from reset, which gives
    // false.
    question.setDefaultButton(question.addButton(Cancel, QMessageBox::RejectRole));
    question.exec();
    return question.clickedButton() == reset;
}
