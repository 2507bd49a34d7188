#include "rule_page.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace {

// A stored line at least this long was broken only to keep it short: the next line of the
// same paragraph continues it.
constexpr int WrappedLineLength = 60;
constexpr int MaxPixels = 20;
constexpr int MinPixels = 12;
constexpr double TitleScale = 1.45;
const QChar NoBreakSpace(0x00A0);
const QString TitleColour = QStringLiteral("#5a1e12");

QString FrenchSpacing(QString text) {
    // A no-break space before ":", ";", "!" and "?" (the narrow one of print would be taken
    // for an ordinary blank by the rich text reader, which keeps only this one).
    static const QRegularExpression highPunctuation(QStringLiteral(" ([:;!?])"));
    text.replace(highPunctuation, QString(NoBreakSpace) + QStringLiteral("\\1"));
    // "3 + 2 = 5", "2 points": kept on one line.
    static const QRegularExpression operators(QStringLiteral(" ([+=]) "));
    text.replace(operators, QString(NoBreakSpace) + QStringLiteral("\\1") + NoBreakSpace);
    static const QRegularExpression number(QStringLiteral("(\\b\\d+) "));
    text.replace(number, QStringLiteral("\\1") + NoBreakSpace);
    return text;
}

// No word alone on a paragraph's last line.
QString KeepLastWordsTogether(QString paragraph) {
    const qsizetype last = paragraph.lastIndexOf(' ');
    if (last > 0) {
        paragraph[last] = NoBreakSpace;
    }
    return paragraph;
}

} // namespace

QString RulePageHtml(const QString& text, int bodyPixels) {
    QStringList lines = text.split('\n');
    if (lines.isEmpty()) {
        return {};
    }
    const int gap = bodyPixels * 2 / 3;
    QString html = QStringLiteral("<div align=\"center\" style=\"font-size:%1px; font-weight:bold; "
                                  "color:%2; margin-bottom:%3px\">%4</div>")
                       .arg(qRound(bodyPixels * TitleScale))
                       .arg(TitleColour)
                       .arg(gap)
                       .arg(FrenchSpacing(lines.takeFirst()).toHtmlEscaped());
    QStringList paragraph;
    QString joined;
    const auto flush = [&] {
        if (!joined.isEmpty()) {
            html += QStringLiteral("<p align=\"justify\" style=\"margin-top:%1px\">").arg(gap) +
                    KeepLastWordsTogether(FrenchSpacing(joined))
                        .toHtmlEscaped()
                        .replace(QStringLiteral("\n"), QStringLiteral("<br>")) +
                    QStringLiteral("</p>");
        }
        joined.clear();
    };
    QString previous;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty()) {
            flush();
            previous.clear();
            continue;
        }
        if (!joined.isEmpty()) {
            joined +=
                previous.size() >= WrappedLineLength ? QStringLiteral(" ") : QStringLiteral("\n");
        }
        joined += line.trimmed();
        previous = line;
    }
    flush();
    return html;
}

QFont RulePageFont(const QString& text, QSize area) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                      QStringLiteral("Times New Roman")});
    font.setStyleHint(QFont::Serif);
    QTextDocument page;
    page.setDocumentMargin(0);
    page.setTextWidth(area.width());
    for (int pixels = MaxPixels; pixels >= MinPixels; --pixels) {
        font.setPixelSize(pixels);
        page.setDefaultFont(font);
        page.setHtml(RulePageHtml(text, pixels));
        if (page.size().height() <= area.height()) {
            break;
        }
    }
    return font;
}
