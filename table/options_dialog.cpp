#include "options_dialog.h"

#include "kova_image.h"
#include "tile_set.h"
#include "url_label.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>

namespace {

constexpr QSize ClientSize{343, 384};
constexpr int FontPixelSize = 11;
constexpr QRect PageControlRect{4, 4, 333, 342};
constexpr QRect SoundGroupRect{16, 8, 289, 49};
constexpr QRect SoundCheckRect{96, 19, 97, 17};
constexpr QRect TileGroupRect{16, 72, 289, 225};
constexpr QRect ListRect{16, 24, 257, 113};
constexpr QPoint FacePreviewAt{88, 160};
constexpr QPoint BackPreviewAt{152, 160};
constexpr QPoint SiteLabelAt{16, 204};
constexpr QPoint SiteLinkAt{182, 204};
constexpr int SiteLinkMargin = 4;
constexpr QRect LevelGroupRect{16, 8, 289, 73};
constexpr QRect NormalLevelRect{24, 22, 249, 17};
constexpr QRect ExpertLevelRect{24, 46, 249, 17};
constexpr QRect OkRect{180, 354, 75, 23};
constexpr QRect CancelRect{262, 354, 75, 23};
// Where the preview paints the two digits of its 6-5 (the table's tiles use other offsets).
constexpr QPoint PreviewSixAt{4, 2};
constexpr QPoint PreviewFiveAt{26, 2};

// The author's pages are the guide shipped beside the program, opened by the desktop; the link
// shows only where that file is.
const QString AuthorGuideFile = QStringLiteral("README.md");
const QString AuthorGuideCaption = QStringLiteral("Lisez-moi");

// The dialog's look, given to the dialog as a whole so that every control in it, today's and
// tomorrow's, takes it: the slate and gold of the table's message dialog, its framed panel and
// its buttons (dark and gold-rimmed at rest, gold under the pointer).
const QString Look = QStringLiteral(R"(
TOptions { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #262b38, stop:1 #14171f); }
QWidget { color: #f3e8c8; }
QTabWidget::pane { border: 2px solid #c9a14a; border-radius: 6px; top: -1px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #222836, stop:1 #181c26); }
QTabBar::tab { color: #f6e2a8; background: #222836; border: 2px solid #c9a14a;
    border-bottom: none; border-top-left-radius: 6px; border-top-right-radius: 6px;
    padding: 3px 14px; font-weight: bold; }
QTabBar::tab:selected { background: #2e3546; color: #ffe28c; }
QTabBar::tab:!selected { color: #b3a27a; margin-top: 3px; background: #181c26; }
QTabBar::tab:hover { color: #ffffff; }
QTabWidget > QWidget, QTabWidget QStackedWidget > QWidget { background: transparent; }
QGroupBox { border: 1px solid rgba(201, 161, 74, 150); border-radius: 5px; margin-top: 7px;
    font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #e6c36a; }
QListView, QComboBox { background: #10131a; color: #f3e8c8; border: 1px solid #8c7034;
    border-radius: 3px; selection-background-color: #c9a14a; selection-color: #1a1408; }
QListView::item:hover { background: rgba(201, 161, 74, 60); }
QListView::item:selected { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #ffe28c, stop:1 #ce9630); color: #1a1408; }
QListView:disabled { color: #7a7466; }
QCheckBox, QRadioButton { spacing: 3px; padding: 0px; }
QCheckBox::indicator, QRadioButton::indicator { width: 11px; height: 11px; margin: 0px;
    border: 1px solid #c9a14a; background: #10131a; }
QRadioButton::indicator { border-radius: 6px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
    stop:0 #ffe28c, stop:0.55 #ce9630, stop:0.6 #10131a); }
QCheckBox:hover, QRadioButton:hover { color: #ffffff; }
TUrlLabel { color: #9cc8ff; }
QPushButton { color: #f6e2a8; font-weight: bold; border: 1px solid #000000; border-radius: 6px;
    padding: 2px 8px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,
    stop:0 #3c3e4a, stop:0.5 #2c2e38, stop:1 #16181f); }
QPushButton:default { border: 1px solid #c9a14a; }
QPushButton:hover { color: #1a1408; border: 1px solid #f6e2a8;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffe28c, stop:1 #ce9630); }
QPushButton:pressed { background: #ce9630; }
QPushButton:focus { border: 1px solid #ffe28c; }
)");

// Paints digit onto picture leaving out every pixel of the colour of the digit's bottom-left
// pixel, so that only the pips show on the face.
void DrawTransparent(QPixmap& picture, QPoint at, const QPixmap& digit) {
    if (picture.isNull() || digit.isNull()) {
        return;
    }
    QImage keyed = digit.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    QPainter painter(&picture);
    painter.drawImage(at, keyed);
}

} // namespace

TOptions::TOptions(const QString& exeDir, QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget(this)), TabSheet1(new QWidget),
      GroupBox1(new QGroupBox(QStringLiteral("Son"), TabSheet1)),
      CheckBox1(new QCheckBox(QStringLiteral("Effets sonores"), GroupBox1)),
      GroupBox4(new QGroupBox(QStringLiteral("Dominos"), TabSheet1)),
      ListBox(new QListWidget(GroupBox4)), KovaImage1(new TKovaImage(GroupBox4)),
      KovaImage2(new TKovaImage(GroupBox4)),
      Label1(new QLabel(QStringLiteral("Site web de l'auteur :"), GroupBox4)),
      UrlLabel1(new TUrlLabel(AuthorGuideCaption, GroupBox4)), TabSheet2(new QWidget),
      LevelBox(new QGroupBox(QStringLiteral("Niveau de Dovid"), TabSheet2)),
      NormalLevel(new QRadioButton(QStringLiteral("Normal"), LevelBox)),
      ExpertLevel(new QRadioButton(QStringLiteral("Expert"), LevelBox)),
      btnOk(new QPushButton(QStringLiteral("OK"), this)),
      btnCancel(new QPushButton(QStringLiteral("Annuler"), this)), exeDir_(exeDir) {
    setWindowTitle(QStringLiteral("Options"));
    setStyleSheet(Look);
    setFixedSize(ClientSize);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(FontPixelSize);
    setFont(font);

    PageControl1->setGeometry(PageControlRect);
    PageControl1->addTab(TabSheet1, QStringLiteral("Général"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Dovid"));
    LevelBox->setGeometry(LevelGroupRect);
    NormalLevel->setGeometry(NormalLevelRect);
    ExpertLevel->setGeometry(ExpertLevelRect);
    GroupBox1->setGeometry(SoundGroupRect);
    CheckBox1->setGeometry(SoundCheckRect);
    // Wide enough for its caption in the face and look in use, never narrower than designed.
    CheckBox1->resize(std::max(SoundCheckRect.width(), CheckBox1->sizeHint().width()),
                      SoundCheckRect.height());
    GroupBox4->setGeometry(TileGroupRect);
    ListBox->setGeometry(ListRect);
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    KovaImage1->move(FacePreviewAt);
    KovaImage2->move(BackPreviewAt);
    Label1->move(SiteLabelAt);
    Label1->adjustSize();
    const QString guide = exeDir_ + AuthorGuideFile;
    UrlLabel1->URL = QUrl::fromLocalFile(guide).toString();
    UrlLabel1->setVisible(QFileInfo(guide).isFile());
    UrlLabel1->adjustSize();
    // Where the face substituted for "MS Sans Serif" is wider, the link moves left just enough
    // to stay inside its box, never onto its caption.
    const int fittingLeft = GroupBox4->width() - SiteLinkMargin - UrlLabel1->width();
    const int leftmost = Label1->geometry().right() + 1 + SiteLinkMargin;
    UrlLabel1->move(std::max(std::min(SiteLinkAt.x(), fittingLeft), leftmost), SiteLinkAt.y());

    btnOk->setGeometry(OkRect);
    btnOk->setDefault(true);
    btnCancel->setGeometry(CancelRect);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(ResultOk); });
    connect(btnCancel, &QPushButton::clicked, this, &TOptions::reject);
    connect(ListBox, &QListWidget::currentRowChanged, this, &TOptions::RefreshPreviews);
}

int TOptions::ShowModal(bool& wantSound, QString& dominosFolder) {
    int level = 0;
    return ShowModal(wantSound, dominosFolder, level);
}

int TOptions::ShowModal(bool& wantSound, QString& dominosFolder, int& level) {
    CheckBox1->setChecked(wantSound);
    (level == 1 ? ExpertLevel : NormalLevel)->setChecked(true);
    FillList(dominosFolder);
    RefreshPreviews();
    if (QScreen* current = screen()) {
        move(current->availableGeometry().center() - rect().center());
    }
    const int result = exec();
    if (result == ResultOk) {
        wantSound = CheckBox1->isChecked();
        level = ExpertLevel->isChecked() ? 1 : 0;
        if (QListWidgetItem* chosen = ListBox->currentItem()) {
            dominosFolder = chosen->text();
        }
    }
    return result;
}

void TOptions::reject() {
    done(ResultCancel);
}

void TOptions::FillList(const QString& dominosFolder) {
    const QSignalBlocker quiet(ListBox);
    ListBox->clear();
    // Only folders can be tile sets; hidden ones are left out. Sorted, for a stable order.
    const QStringList sets =
        QDir(exeDir_ + "Dominos")
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    ListBox->addItems(sets);
    ListBox->setEnabled(!sets.isEmpty());
    if (sets.isEmpty()) {
        return;
    }
    // The folder as written wins over another that differs from it only in letter case.
    qsizetype row = sets.indexOf(dominosFolder);
    for (qsizetype i = 0; row < 0 && i < sets.size(); ++i) {
        if (sets[i].compare(dominosFolder, Qt::CaseInsensitive) == 0) {
            row = i;
        }
    }
    ListBox->setCurrentRow(row < 0 ? 0 : int(row));
}

void TOptions::RefreshPreviews() {
    KovaImage1->ClearPicture();
    KovaImage2->ClearPicture();
    QListWidgetItem* selected = ListBox->currentItem();
    if (selected == nullptr) {
        return;
    }
    // The preview reads the set as the table would, so it shows what the table will paint.
    TileSet set;
    if (!set.LoadTileSet(exeDir_ + "Dominos/" + selected->text() + "/")) {
        return;
    }
    QPixmap face = set.DH.copy();
    DrawTransparent(face, PreviewSixAt, set.ChiffresH.value(6));
    DrawTransparent(face, PreviewFiveAt, set.ChiffresH.value(5));
    KovaImage1->SetPicture(face);
    KovaImage2->SetPicture(set.DHR);
}
