// The options dialog edits two values only on OK: sound on or off, and the tile-set folder,
// chosen among the folders on disk (case-insensitive match of the stored name) with previews
// of the highlighted set. Without any set the dialog still works and keeps the set in use.
#include "fixture_art.h"
#include "kova_image.h"
#include "options_dialog.h"
#include "url_label.h"
#include "window_clicks.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>

using namespace FixtureArt;
using namespace WindowClicks;

namespace {

// SixPip and FivePip are points on a face preview where the test expects the colours of digit 6
// and digit 5 of set "H". SixPaper is a point inside the six's digit where the face colour must
// show through.
constexpr QPoint SixPip{4 + 10, 2 + 10};
constexpr QPoint FivePip{26 + 10, 2 + 10};
constexpr QPoint SixPaper{4 + 1, 2 + 1};

// Converts the whole pixmap to an image on each call. That is enough for the few pixels each test
// reads.
QRgb PixelOf(const QPixmap& picture, QPoint at) {
    return picture.toImage().pixel(at);
}

// Each test gets its own temporary folder as the program folder, with tile sets under its
// "Dominos/" subfolder, and one dialog built on that folder. wantSound and dominosFolder play the
// stored settings that ShowModal writes back into, so checks after Run see what OK or a cancel
// left.
class OptionsTest : public ::testing::Test {
protected:
    // exeDir keeps the trailing slash, the same path the dialog was built with, so SetFolder can
    // append "Dominos/" directly.
    void SetUp() override { exeDir = dir.path() + "/"; }

    // For example, "Model 03" gives "<temporary folder>/Dominos/Model 03/", with a trailing slash.
    QString SetFolder(const QString& name) const { return exeDir + "Dominos/" + name + "/"; }
    // leaveOut names files of the set that are not written, for example {"6H.bmp"}; an empty list
    // writes the whole set.
    void AddSet(const QString& name, const QStringList& leaveOut = {}) {
        WriteTileSet(SetFolder(name), leaveOut, true);
    }

    // Shows the dialog, runs steps inside it, and returns its result.
    int Run(const std::function<void()>& steps) {
        // The steps are armed before ShowModal is entered and run while the dialog is on screen.
        // Every caller's steps end by leaving the dialog, since Run returns only after ShowModal
        // does.
        WhenShown(&dialog, steps);
        // The tests below expect 1 for OK and 2 for every way of cancelling. Both settings are
        // written back only on OK.
        return dialog.ShowModal(wantSound, dominosFolder);
    }

    // Gives an empty string when no row is current, as happens with no sets on disk.
    QString Selected() const {
        QListWidgetItem* item = dialog.ListBox->currentItem();
        return item ? item->text() : QString();
    }

    // Clicks the centre of the row's rectangle in viewport coordinates, so the click reaches the
    // list the way a user's would. The row must exist, or item(row) gives null.
    void ClickRow(int row) {
        QListWidget* list = dialog.ListBox;
        Click(list->viewport(), list->visualItemRect(list->item(row)).center());
    }

    // Collects the rows in display order, which the selection cases compare against.
    QStringList Listed() const {
        QStringList names;
        for (int i = 0; i < dialog.ListBox->count(); ++i) {
            names << dialog.ListBox->item(i)->text();
        }
        return names;
    }

    // dir is declared before dialog, so it is built first and its path is valid when dialog's
    // initializer reads it; members are constructed in declaration order.
    QTemporaryDir dir;
    QString exeDir;
    TOptions dialog{dir.path() + "/"};
    // Starts true, so a test that never touches the check box expects OK to leave it true.
    bool wantSound = true;
    // Starts empty; each test stores a set name here before Run.
    QString dominosFolder;
};

// One case gives the sets on disk, the name stored before opening, the rows expected in the list,
// and the row expected current, which OK must also write back.
struct SelectionCase {
    const char* name;
    QStringList sets;
    QString stored;
    QStringList listed;
    QString selected;
};

// Lets gtest name a failing case by its name field instead of dumping its bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionsSelection : public OptionsTest, public ::testing::WithParamInterface<SelectionCase> {};

// The list and the selection are read inside the steps, while the dialog is shown, and then OK
// closes it without any other change.
TEST_P(OptionsSelection, OpensOnTheStoredSetAndOkStoresItsNameAsOnDisk) {
    const SelectionCase& c = GetParam();
    for (const QString& set : c.sets) {
        AddSet(set);
    }
    dominosFolder = c.stored;
    QStringList listed;
    QString selected;
    const int result = Run([&] {
        listed = Listed();
        selected = Selected();
        Click(dialog.btnOk);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(selected, c.selected);
    // OK writes the name as it stands on disk. In OtherLetterCase the stored "model 03" comes back
    // as "Model 03".
    EXPECT_EQ(dominosFolder, c.selected);
    EXPECT_TRUE(wantSound);
}

// ExactNameBeforeOtherCase needs a file system that keeps both "model 03" and "Model 03"; the
// exact match wins over a match that differs only in case. In GoneSetFallsBackOnTheFirst the
// stored set is absent, the list is sorted without regard to case ("bois", "Ivoire", "Zinc"), and
// the first row is taken.
INSTANTIATE_TEST_SUITE_P(Sets, OptionsSelection,
                         ::testing::Values(SelectionCase{"SameName",
                                                         {"Model 01", "Model 03"},
                                                         "Model 03",
                                                         {"Model 01", "Model 03"},
                                                         "Model 03"},
                                           SelectionCase{"OtherLetterCase",
                                                         {"Model 01", "Model 03"},
                                                         "model 03",
                                                         {"Model 01", "Model 03"},
                                                         "Model 03"},
                                           SelectionCase{"ExactNameBeforeOtherCase",
                                                         {"model 03", "Model 03"},
                                                         "model 03",
                                                         {"Model 03", "model 03"},
                                                         "model 03"},
                                           SelectionCase{"GoneSetFallsBackOnTheFirst",
                                                         {"Ivoire", "bois", "Zinc"},
                                                         "Model 03",
                                                         {"bois", "Ivoire", "Zinc"},
                                                         "bois"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The three ways of leaving the dialog other than OK; each must give 2 and write nothing.
enum class Leave { AnnulerButton, EscapeKey, WindowClosed };

class OptionsCancelled : public OptionsTest, public ::testing::WithParamInterface<Leave> {};

// Both the sound box and the list are changed first, and the change is checked inside the dialog.
// The unchanged values afterwards therefore show that real edits were discarded, not that nothing
// was edited.
TEST_P(OptionsCancelled, WritesNothingWhateverWasChanged) {
    AddSet("Model 01");
    AddSet("Model 03");
    dominosFolder = "Model 03";
    const int result = Run([&] {
        Click(dialog.CheckBox1);
        ClickRow(0);
        EXPECT_FALSE(dialog.CheckBox1->isChecked());
        EXPECT_EQ(Selected(), "Model 01");
        switch (GetParam()) {
        case Leave::AnnulerButton:
            Click(dialog.btnCancel);
            break;
        case Leave::EscapeKey:
            QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
            break;
        case Leave::WindowClosed:
            dialog.close();
            break;
        }
    });
    // Closing the window counts as a cancel, like Annuler and Escape.
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(wantSound);
    EXPECT_EQ(dominosFolder, "Model 03");
}

INSTANTIATE_TEST_SUITE_P(Ways, OptionsCancelled,
                         ::testing::Values(Leave::AnnulerButton, Leave::EscapeKey,
                                           Leave::WindowClosed));

// Opens on "Model 01", unticks sound and clicks row 1. OK must write false and "Model 03".
TEST_F(OptionsTest, OkWithSoundUntickedSwitchesSoundOffAndTakesTheClickedSet) {
    AddSet("Model 01");
    AddSet("Model 03");
    dominosFolder = "Model 01";
    const int result = Run([&] {
        Click(dialog.CheckBox1);
        ClickRow(1);
        Click(dialog.btnOk);
    });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(wantSound);
    EXPECT_EQ(dominosFolder, "Model 03");
}

// The first Run moves up from "Model 03" to "Model 01", and Return in the list confirms as OK
// does. The second Run, on the same dialog, must open on what was just stored: sound unticked,
// since it was false and never toggled, and "Model 01" current.
TEST_F(OptionsTest, EnterInTheListConfirmsAndTheNextOpeningShowsTheStoredValues) {
    AddSet("Model 01");
    AddSet("Model 03");
    wantSound = false;
    dominosFolder = "Model 03";
    const int first = Run([&] {
        // The list takes the focus so that Up reaches it; the keys are sent to the dialog's
        // window.
        dialog.ListBox->setFocus();
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Up);
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(dominosFolder, "Model 01");
    bool ticked = true;
    QString selected;
    // The same dialog object is shown again, so what it shows comes from the values passed this
    // time.
    Run([&] {
        ticked = dialog.CheckBox1->isChecked();
        selected = Selected();
        Click(dialog.btnCancel);
    });
    EXPECT_FALSE(ticked);
    EXPECT_EQ(selected, "Model 01");
}

// make fills the "Dominos/" path it is given, trailing slash included, with whatever the case
// needs, possibly nothing.
struct EmptyCase {
    const char* name;
    std::function<void(const QString& dominos)> make;
};

void PrintTo(const EmptyCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionsWithoutSets : public OptionsTest, public ::testing::WithParamInterface<EmptyCase> {};

// Even with no set listed, the sound box still works and OK writes it. dominosFolder keeps "Model
// 03" although no such set is on disk.
TEST_P(OptionsWithoutSets, DisablesTheListAndOkKeepsTheSetInUse) {
    GetParam().make(exeDir + "Dominos/");
    dominosFolder = "Model 03";
    bool listEnabled = true;
    // These start at the opposite of what is expected, so steps that never ran fail the checks.
    int rows = -1;
    bool previews = true;
    const int result = Run([&] {
        listEnabled = dialog.ListBox->isEnabled();
        rows = dialog.ListBox->count();
        previews = dialog.KovaImage1->HasPicture() || dialog.KovaImage2->HasPicture();
        Click(dialog.CheckBox1);
        Click(dialog.btnOk);
    });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(listEnabled);
    EXPECT_EQ(rows, 0);
    EXPECT_FALSE(previews);
    EXPECT_FALSE(wantSound);
    EXPECT_EQ(dominosFolder, "Model 03");
}

// NoDominosFolder creates nothing. OnlyFiles puts a bitmap and a plain file named like a set,
// neither of which is a folder. OnlyHiddenFolders writes a tile set under a dot-named folder,
// which is not listed.
INSTANTIATE_TEST_SUITE_P(
    Folders, OptionsWithoutSets,
    ::testing::Values(EmptyCase{"NoDominosFolder", [](const QString&) {}},
                      EmptyCase{"EmptyDominosFolder",
                                [](const QString& dominos) { QDir().mkpath(dominos); }},
                      EmptyCase{"OnlyFiles",
                                [](const QString& dominos) {
                                    QDir().mkpath(dominos);
                                    WriteBitmap(dominos + "DH.bmp", {52, 26}, FaceHColour());
                                    // Opening the file for writing creates it empty; it is closed
                                    // when readme leaves scope.
                                    QFile readme(dominos + "Model 03");
                                    readme.open(QIODevice::WriteOnly);
                                }},
                      EmptyCase{"OnlyHiddenFolders",
                                [](const QString& dominos) { WriteTileSet(dominos + ".cache/"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The first OK stores the listed set. The folder is then removed and the stored name changed to
// one never on disk, and a second OK must leave that name as it is.
TEST_F(OptionsTest, OkAfterSetsVanishedKeepsTheSetInUse) {
    AddSet("Model 03");
    dominosFolder = "Model 03";
    Run([&] { Click(dialog.btnOk); });
    QDir(exeDir + "Dominos").removeRecursively();
    dominosFolder = "Model 04";
    Run([&] { Click(dialog.btnOk); });
    EXPECT_EQ(dominosFolder, "Model 04");
}

// leaveOut lists the files omitted from set "B Odd"; back tells whether the back preview must show
// a picture.
struct PreviewCase {
    const char* name;
    QStringList leaveOut;
    // What shows at the six's pip, or 0 for an empty face preview.
    QRgb atSix;
    bool back;
};

void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.name;
}

class OptionsPreview : public OptionsTest, public ::testing::WithParamInterface<PreviewCase> {};

// The first face is read from "A Plain", current on opening. Then row 1, "B Odd", is clicked. The
// back's pixel is read inside the steps, while that set is highlighted.
TEST_P(OptionsPreview, ShowsWhatTheTableWouldPaintForTheHighlightedSet) {
    AddSet("A Plain");
    AddSet("B Odd", GetParam().leaveOut);
    dominosFolder = "A Plain";
    QPixmap firstFace;
    QPixmap face;
    bool back = false;
    Run([&] {
        firstFace = dialog.KovaImage1->Picture();
        ClickRow(1);
        face = dialog.KovaImage1->Picture();
        back = dialog.KovaImage2->HasPicture();
        if (back) {
            // (30, 20) is a point of the back preview expected in the back colour.
            EXPECT_EQ(PixelOf(dialog.KovaImage2->Picture(), {30, 20}), BackColour());
        }
        Click(dialog.btnCancel);
    });
    // The ASSERT stops the test before any pixel is read from a null or wrongly sized picture.
    ASSERT_EQ(firstFace.size(), QSize(52, 26));
    EXPECT_EQ(PixelOf(firstFace, SixPip), DigitColour(6, "H"));
    EXPECT_EQ(PixelOf(firstFace, FivePip), DigitColour(5, "H"));
    // The digit's paper, the colour of its bottom-left pixel, lets the face show through.
    EXPECT_EQ(PixelOf(firstFace, SixPaper), FaceHColour());
    EXPECT_EQ(PixelOf(firstFace, {1, 1}), FaceHColour());

    if (GetParam().atSix == 0) {
        EXPECT_TRUE(face.isNull());
    } else {
        ASSERT_FALSE(face.isNull());
        EXPECT_EQ(PixelOf(face, SixPip), GetParam().atSix);
    }
    EXPECT_EQ(back, GetParam().back);
}

// WithoutSixRepeatsFive: with 6H.bmp left out, the six's position shows digit 5's colour.
// WithoutFaceShowsOnlyTheBack: no face preview, but a back preview. RefusedShowsNothing: with
// 0H.bmp left out, neither preview shows.
INSTANTIATE_TEST_SUITE_P(
    Sets, OptionsPreview,
    ::testing::Values(PreviewCase{"Complete", {}, DigitColour(6, "H"), true},
                      PreviewCase{"WithoutSixRepeatsFive", {"6H.bmp"}, DigitColour(5, "H"), true},
                      PreviewCase{"WithoutFaceShowsOnlyTheBack", {"DH.bmp"}, 0, true},
                      PreviewCase{"RefusedShowsNothing", {"0H.bmp"}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The author's link leads to the guide shipped beside the program, never to an address that
// does not exist; without the guide there is no link.
TEST(OptionsLink, OpensTheGuideBesideTheProgramOrIsNotShown) {
    // Each pass uses its own temporary folder, so the guide written for the first pass cannot be
    // seen in the second.
    for (const bool shipped : {true, false}) {
        QTemporaryDir dir;
        const QString exeDir = dir.path() + "/";
        if (shipped) {
            // The guide is closed at the end of this block, before the dialog looks for it.
            QFile guide(exeDir + "README.md");
            ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
            guide.write("# Marvole\n");
        }
        TOptions dialog(exeDir);
        // The label is hidden exactly when there is no guide.
        EXPECT_EQ(dialog.UrlLabel1->isHidden(), !shipped);
        if (shipped) {
            // fromUserInput accepts either a plain path or a file URL. The URL must then name a
            // local file that exists.
            const QUrl target = QUrl::fromUserInput(dialog.UrlLabel1->URL);
            EXPECT_TRUE(target.isLocalFile()) << dialog.UrlLabel1->URL.toStdString();
            EXPECT_TRUE(QFileInfo(target.toLocalFile()).isFile());
        }
    }
}

// Dovid's level is shown as stored (an odd value as Normal) and written only by OK.
TEST_F(OptionsTest, TheLevelPageShowsTheStoredLevelAndOnlyOkWritesTheChoice) {
    // Each case gives the level passed in, the button clicked, whether OK or Annuler ends it,
    // whether Expert was checked on showing, and the level afterwards.
    struct LevelCase {
        int stored;
        bool pickExpert;
        bool ok;
        bool expertShown;
        int written;
    };
    // Expert corresponds to 1 and Normal to 0. Stored 0 shows Normal, and picking Expert with OK
    // writes 1. Stored 1 shows Expert; picking Normal writes 0 on OK but leaves 1 on cancel.
    // Stored 7 shows as Normal, and OK writes 0. Stored -1 shows Normal and stays -1 on cancel.
    const LevelCase cases[] = {
        {0, true, true, false, 1},  {1, false, true, true, 0},    {1, false, false, true, 1},
        {7, false, true, false, 0}, {-1, true, false, false, -1},
    };
    AddSet("Model 03");
    for (const LevelCase& c : cases) {
        int level = c.stored;
        bool expertShown = false;
        // The steps are armed anew before each ShowModal, because the same dialog is shown once
        // per case.
        WhenShown(&dialog, [&] {
            expertShown = dialog.ExpertLevel->isChecked();
            // Exactly one of the two level buttons is checked on showing.
            EXPECT_NE(expertShown, dialog.NormalLevel->isChecked());
            // The level page is brought to the front before its buttons are clicked.
            dialog.PageControl1->setCurrentWidget(dialog.TabSheet2);
            (c.pickExpert ? dialog.ExpertLevel : dialog.NormalLevel)->click();
            Click(c.ok ? dialog.btnOk : dialog.btnCancel);
        });
        dialog.ShowModal(wantSound, dominosFolder, level);
        EXPECT_EQ(expertShown, c.expertShown) << "stored " << c.stored;
        EXPECT_EQ(level, c.written) << "stored " << c.stored;
    }
}

namespace {

// The look is the dialog's as a whole: its buttons are dark and gold-rimmed like the message
// dialog's, and a control added to it later takes the same look without styling of its own.
TEST(OptionsLook, GivesEveryButtonTheDarkLookOfTheMessageDialogEvenOneAddedLater) {
    // The folder does not exist, so the look cannot come from art on disk.
    TOptions options(QDir::tempPath() + "/nowhere/");
    // The later button is parented to TabSheet1 and is given no style of its own.
    auto* later = new QPushButton(QStringLiteral("Plus tard"), options.TabSheet1);
    later->setGeometry(16, 300, 90, 23);
    options.resize(options.size());
    for (QPushButton* button : {options.btnOk, options.btnCancel, later}) {
        // grab renders the button. A pixel 4 from the left at half height is sampled, and an HSV
        // value below 90 (of 255) counts as dark.
        const QImage face = button->grab().toImage();
        const QColor middle = face.pixelColor(4, face.height() / 2);
        EXPECT_LT(middle.value(), 90) << button->text().toStdString();
    }
}

} // namespace
