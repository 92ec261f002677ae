#pragma once
// The wizard of setup: welcome, directory choice, installation, and the
// separate uninstallation page.
#include <string>

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/notebook.h"
#include "platform/ui/panel.h"
#include "platform/ui/radiogroup.h"
#include "platform/ui/dirbox.h"

namespace qb::setup {

// Set when a file of the installation fails or its source is missing.
extern bool InstallError;

class TFDiags : public TForm3D {
    Q_OBJECT
public:
    explicit TFDiags(QWidget *parent = nullptr);
    ~TFDiags() override;

    TNotebook *Notebook1;
    TPanel *Panel1;
    TImage *ImageSetup;
    QPushButton *ButtonAbbrechen;
    QPushButton *ButtonZurueck;
    QPushButton *ButtonWeiter;
    QPushButton *ButtonOk;
    // page 0 "Begrüßung"
    TLabel *lblMessage1;
    TLabel *lblMessage2;
    TLabel *lblMessage3;
    // page 1 "Verzeichnisse"
    TLabel *lblSelectDest1;
    TDirectoryListBox *dlb;
    TDriveComboBox *dcb;
    TLabel *lblDestDesc;
    QLineEdit *edAppDestNew;
    QLineEdit *edAppDrive;
    QLineEdit *edAppDir;
    QGroupBox *GroupBox1;
    TLabel *lblAppDest;
    TLabel *Label1;
    TRadioGroup *RGSysDir;
    // page 2 "Installieren"
    TLabel *lblInstDesc;
    QPlainTextEdit *MemoProgress;
    QPushButton *ButtonInstall;
    // page 3 "Uninstall"
    TLabel *LMessage1;
    TLabel *LMessage2;
    TLabel *LMessage3;
    TLabel *LMessage4;

    void FormShow();
    void Notebook1PageChanged();
    void ButtonWeiterClick();
    void ButtonZurueckClick();
    void ButtonAbbrechenClick();
    void dcbChange();
    void dlbChange();
    void edAppDirChange();
    void ButtonInstallClick();
    void ButtonOkClick();

    // AddBackslash(edAppDir) + edAppDestNew: the installation directory.
    QString GetAppDest() const;

private:
    bool newFolderNameRefused();
    void addLine(const QString &line);
    std::string targetDirOf(int file, const std::string &installDir) const;
};

// Whether the file is to be written: asks before replacing an existing
// target, reports a missing source (and sets InstallError).
bool CheckFileOverwrite(const std::string &TargetDir, const std::string &DestName, const std::string &SourceDir,
                        const std::string &SourceName);

// The picture of the wizard's left panel.
QPixmap SetupPicture();

} // namespace qb::setup
