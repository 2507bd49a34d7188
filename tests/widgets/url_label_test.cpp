// The URL label looks like a link, shows ActiveColor only while the left button is held on it,
// opens URL (or its caption when URL is blank) on a click, and copies its caption.
#include "case_name.h"
#include "url_label.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's browser: records what the label asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each URL that Open received, as text, in the order received.
    QStringList opened;
public slots:
    // setUrlHandler calls the method by its name, "Open", through Qt's meta-object system, so it
    // must stay a slot with this name.
    void Open(const QUrl& url) { opened << url.toString(); }
};

// Registering a handler for this scheme sends every QDesktopServices::openUrl of such a URL to
// recorder instead of the desktop.
constexpr char Scheme[] = "marvoletest";

class UrlLabel : public testing::Test {
protected:
    void SetUp() override {
        QDesktopServices::setUrlHandler(Scheme, &recorder, "Open");
        label.resize(120, 20);
    }
    // The handler keeps a pointer to this fixture's recorder, so it is removed before the recorder
    // is destroyed.
    void TearDown() override { QDesktopServices::unsetUrlHandler(Scheme); }

    // The press is always inside the 120 by 20 label; a release point outside it makes a click
    // that left the label.
    void Click(QPoint release = {5, 5}) {
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, release);
    }

    UrlRecorder recorder;
    TUrlLabel label;
};

TEST_F(UrlLabel, LooksLikeALink) {
    EXPECT_EQ(label.FontColor(), QColor(0, 0, 255));
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.ActiveColor, QColor(128, 0, 128));
}

TEST_F(UrlLabel, ShowsActiveColorOnlyWhileTheLeftButtonIsHeld) {
    label.SetFontColor(Qt::darkGreen);
    // A right-button press must leave the colour set above.
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(label.FontColor(), QColor(Qt::darkGreen));
    QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(5, 5));

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(label.FontColor(), label.ActiveColor);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(label.FontColor(), QColor(Qt::darkGreen));
}

TEST_F(UrlLabel, ReleasingOutsideRestoresTheColourAndOpensNothing) {
    label.setText(QString(Scheme) + ":caption");
    // (500, 500) lies outside the 120 by 20 label.
    Click(QPoint(500, 500));
    EXPECT_EQ(label.FontColor(), QColor(0, 0, 255));
    EXPECT_TRUE(recorder.opened.isEmpty());
}

struct OpenCase {
    const char* name;
    const char* url;
    const char* caption;
    const char* opened; // empty: nothing opened
};
PRINTS_AS_ITS_NAME(OpenCase)

class UrlLabelOpens : public UrlLabel, public testing::WithParamInterface<OpenCase> {};

TEST_P(UrlLabelOpens, AClickOpensTheUrlOrElseTheCaption) {
    const OpenCase& c = GetParam();
    label.URL = c.url;
    label.setText(c.caption);
    QStringList order;
    QObject::connect(&label, &TUrlLabel::OnClick,
                     [&] { order << "click " + recorder.opened.join(""); });
    Click();
    // An empty expected string means nothing may be opened.
    const QStringList expected = *c.opened ? QStringList{c.opened} : QStringList{};
    EXPECT_EQ(recorder.opened, expected);
    EXPECT_EQ(order, QStringList{"click "}) << "OnClick comes before the target is opened";
}

// A URL of spaces counts as empty, so the caption is opened instead. A padded URL is opened
// trimmed. When both the URL and the caption are empty or blank, nothing is opened.
INSTANTIATE_TEST_SUITE_P(
    UrlLabel, UrlLabelOpens,
    testing::Values(OpenCase{"url set", "marvoletest:site", "Caption", "marvoletest:site"},
                    OpenCase{"url empty", "", "marvoletest:caption", "marvoletest:caption"},
                    OpenCase{"url blank", "   ", "marvoletest:caption", "marvoletest:caption"},
                    OpenCase{"url padded", "  marvoletest:padded ", "Caption",
                             "marvoletest:padded"},
                    OpenCase{"both empty", "", "", ""}, OpenCase{"both blank", " ", "  ", ""}),
    [](const testing::TestParamInfo<OpenCase>& info) { return CaseName(info.param.name); });

TEST_F(UrlLabel, CopyPutsTheCaptionOnTheClipboardNotTheUrl) {
    label.URL = "marvoletest:elsewhere";
    label.setText("Le site de Marvole");
    // Copy is reachable from the context menu because the label's actions form that menu.
    ASSERT_TRUE(label.actions().contains(label.CopyAction()));
    EXPECT_EQ(label.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(label.CopyAction()->text(), "Copy");
    label.CopyAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Le site de Marvole");
    EXPECT_TRUE(recorder.opened.isEmpty());
}

} // namespace

#include "url_label_test.moc"
