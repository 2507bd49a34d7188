// The rule texts laid out as pages: the same words as stored, in paragraphs, French spacing.
#include "rule_page.h"
#include "rule_texts.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// The page as the reader sees it: text without markup, paragraphs separated by "\n".
QString Shown(const QString& html) {
    // QTextDocument parses the HTML, giving the page's text without its markup.
    QTextDocument page;
    page.setHtml(html);
    // The raw text keeps the no-break spaces that toPlainText would turn into plain ones.
    return page.toRawText()
        .replace(QChar::ParagraphSeparator, '\n')
        .replace(QChar::LineSeparator, '\n');
}

// The no-break space is listed with the blanks, so French spacing does not join two words in the
// comparison.
QStringList Words(QString text) {
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

TEST(RulePage, KeepsEveryWordOfEveryRuleInItsOrder) {
    // Rules 0 to 3 are all four texts. Each is laid out at pixel size 16 and must keep the same
    // word sequence as its stored lines.
    for (int rule = 0; rule < 4; ++rule) {
        SCOPED_TRACE(rule);
        const QString stored = RuleTextLines(rule).join('\n');
        EXPECT_EQ(Words(Shown(RulePageHtml(stored, 16))), Words(stored));
    }
}

TEST(RulePage, FlowsWrappedLinesIntoParagraphsAndKeepsTheLinesOfAList) {
    // No-break spaces become plain ones here, so lines can be compared with plain-space literals.
    const QStringList shown = Shown(RulePageHtml(RuleTextLines(2).join('\n'), 16))
                                  .replace(QChar(0x00A0), ' ')
                                  .split('\n');
    EXPECT_EQ(shown.first(), "LE CINQ-PARTOUT (ou \"MUGGINS\")");
    // The stored text breaks "... totalisent 5," from "10, 15 ou 20 points ...".
    const auto wrapped = std::find_if(shown.begin(), shown.end(), [](const QString& line) {
        return line.contains(QStringLiteral("totalisent 5,"));
    });
    ASSERT_NE(wrapped, shown.end());
    EXPECT_TRUE(wrapped->contains(QStringLiteral("10, 15 ou 20"))) << wrapped->toStdString();
    // Each list item must begin exactly one line: it is neither merged into a paragraph nor
    // repeated.
    for (const char* item : {"Un total de 5 donne", "Un total de 20 donne"}) {
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [&](const QString& line) { return line.startsWith(item); }),
                  1)
            << item;
    }
}

TEST(RulePage, BreaksNoLineBeforeHighPunctuationNorBetweenANumberAndItsWord) {
    const QString shown = Shown(RulePageHtml(RuleTextLines(3).join('\n'), 16));
    // None of these may appear with a plain space. The page puts a no-break space before ":" and
    // ";" and between a number and "points".
    for (const char* breakable : {" :", " ;", "2 points", "15 points"}) {
        EXPECT_FALSE(shown.contains(QString::fromUtf8(breakable))) << breakable;
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("cap\u00A0:")));
    EXPECT_TRUE(shown.contains(QStringLiteral("dominos\u00A0;")));
}

TEST(RulePage, TakesTheLargestSizeThatFitsThePage) {
    const QString shortest = RuleTextLines(1).join('\n');
    const QString longest = RuleTextLines(3).join('\n');
    // The shortest text (rule 1) must get a larger size than the longest (rule 3), and the longest
    // must still get at least 13.
    const QSize page(585, 365);
    const int roomy = RulePageFont(shortest, page).pixelSize();
    const int full = RulePageFont(longest, page).pixelSize();
    EXPECT_GT(roomy, full);
    EXPECT_GE(full, 13);
    // The longest text is laid out again at the chosen size, with the page width and no margin,
    // and its height must fit the page's 365.
    QTextDocument laid;
    laid.setDocumentMargin(0);
    laid.setTextWidth(page.width());
    laid.setDefaultFont(RulePageFont(longest, page));
    laid.setHtml(RulePageHtml(longest, full));
    EXPECT_LE(laid.size().height(), page.height());
}

} // namespace
