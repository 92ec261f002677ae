#pragma once
// The choice of the log folder: an edit with the folder, the folder tree and
// the box of mounted file systems. It writes only the folder field of the log
// definition window that opened it; that window's OK takes the folder.
#include "platform/ui/form.h"

class QLineEdit;
class QString;
class QPushButton;

namespace qb {

class TDirectoryListBox;
class TDriveComboBox;

class TFVerzeichnisAuswahl : public TForm3D {
    Q_OBJECT
public:
    // wizard: the log definition window, over which the dialog is centred
    // and its boxes placed; field: the wizard's folder field.
    TFVerzeichnisAuswahl(TForm3D *wizard, QLineEdit *field);
    ~TFVerzeichnisAuswahl() override;

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void DirectoryListBox1Change(QObject *Sender);
    void ButtonOKClick(QObject *Sender);
    void ButtonAbbrechenClick(QObject *Sender);

    QLineEdit *EPfad = nullptr;
    TDirectoryListBox *DirectoryListBox1 = nullptr;
    TDriveComboBox *DriveComboBox1 = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonAbbrechen = nullptr;

private:
    void schliessen();
    TForm3D *m_wizard;
    QLineEdit *m_field;
};

extern TFVerzeichnisAuswahl *FVerzeichnisAuswahl; // the dialog while it is shown

// The refusal of a "," in the log folder, file name or extension: the log
// settings are stored as one comma-separated list, which cannot hold one.
// subject: what may not hold it, with its verb ("Der Dateiname darf").
QString kommaVerweigertText(const QString &subject);

} // namespace qb
