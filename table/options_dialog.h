#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TKovaImage;
class TUrlLabel;

// The options dialog: sound effects on or off, and the tile set, chosen among the folders of
// exeDir + "Dominos/" with a preview of a face-up 6-5 and of the back of the highlighted set;
// on a second page, Dovid's level.
class TOptions : public QDialog {
    Q_OBJECT
public:
    // exeDir: the executable's folder, ending in "/".
    explicit TOptions(const QString& exeDir, QWidget* parent = nullptr);

    enum ModalResult { ResultOk = 1, ResultCancel = 2 };

    // Shows the dialog modally, rebuilt from the folder on disk and the values given. On OK
    // (result 1) writes wantSound, and dominosFolder when a tile set is selected (without any
    // set the current one stays); on Annuler or Escape (result 2) writes nothing.
    int ShowModal(bool& wantSound, QString& dominosFolder);
    // The same, with Dovid's level (0 Normal, 1 Expert; any other value shows as Normal), which
    // OK writes too.
    int ShowModal(bool& wantSound, QString& dominosFolder, int& level);

    void reject() override;

    QTabWidget* const PageControl1;
    QWidget* const TabSheet1;
    QGroupBox* const GroupBox1;
    QCheckBox* const CheckBox1;
    QGroupBox* const GroupBox4;
    QListWidget* const ListBox;
    TKovaImage* const KovaImage1; // face-up preview
    TKovaImage* const KovaImage2; // back preview
    QLabel* const Label1;
    TUrlLabel* const UrlLabel1;
    QWidget* const TabSheet2;
    QGroupBox* const LevelBox;
    QRadioButton* const NormalLevel;
    QRadioButton* const ExpertLevel;
    QPushButton* const btnOk;
    QPushButton* const btnCancel;

private:
    void FillList(const QString& dominosFolder);
    void RefreshPreviews();

    QString exeDir_;
};
