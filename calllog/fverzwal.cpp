/*
 * Lets the user pick or type a folder and hands it back through the line edit of the calling
 * window. FormShow chooses the starting folder and sets the drive box, the tree and EPfad from it;
 * later changes in the tree are copied into EPfad. ButtonOKClick reads EPfad alone, so typed text
 * counts as much as a click in the tree. It checks the path, offers to create a missing folder,
 * fills the caller's field and ends through schliessen.
 */
#include "calllog/fverzwal.h"
#include "platform/ui/control.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include "calllog/calloghost.h"
#include "platform/ui/beep.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dirbox.h"
#include "platform/ui/fonts.h"
#include "platform/ui/slots.h"
#include "platform/ui/stayontop.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

TFVerzeichnisAuswahl *FVerzeichnisAuswahl = nullptr;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }

} // namespace

QString kommaVerweigertText(const QString &subject)
{
    return subject + u(" kein Komma enthalten,\r"
                       "denn die Einstellungen der Protokolldatei werden durch Kommas getrennt "
                       "gespeichert.");
}

// Either pointer may be null: without a wizard the dialog is not centred and its boxes go by its
// own position, without a field the chosen path is written nowhere. Both are kept as plain
// pointers and must stay valid while the dialog is in use.
TFVerzeichnisAuswahl::TFVerzeichnisAuswahl(TForm3D *wizard, QLineEdit *field)
    : TForm3D(wizard), m_wizard(wizard), m_field(field)
{
    setObjectName(QStringLiteral("FVerzeichnisAuswahl"));
    setBorderStyle(bsDialog);
    setBorderIcons(biSystemMenu);
    applyFont(this, TFont(u("MS Sans Serif"), 8));
    setCaption(u("Verzeichnis wählen"));

    EPfad = named(new QLineEdit(this), "EPfad");
    EPfad->setGeometry(8, 8, 300, 21);
    DirectoryListBox1 = named(new TDirectoryListBox(this), "DirectoryListBox1");
    DirectoryListBox1->setGeometry(8, 36, 300, 180);
    DriveComboBox1 = named(new TDriveComboBox(this), "DriveComboBox1");
    DriveComboBox1->setGeometry(8, 222, 300, 22);
    DriveComboBox1->setDirList(DirectoryListBox1);
    ButtonOK = named(new QPushButton(u("&OK"), this), "ButtonOK");
    ButtonOK->setGeometry(128, 254, 85, 25);
    ButtonAbbrechen = named(new QPushButton(u("&Abbrechen"), this), "ButtonAbbrechen");
    ButtonAbbrechen->setGeometry(223, 254, 85, 25);
    // Qt can let an auto-default button take over Enter when it gets the focus; switching that off
    // leaves OK as the default button.
    for (QPushButton *b : {ButtonOK, ButtonAbbrechen})
        b->setAutoDefault(false);
    setDefaultButton(ButtonOK);
    setCancelButton(ButtonAbbrechen);
    setClientSize(316, 287);

    OnCreate = [this] { FormCreate(this); };
    OnShow = [this] { FormShow(this); };
    DirectoryListBox1->OnChange = [this](QObject *Sender) { DirectoryListBox1Change(Sender); };
    connectGuarded(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(ButtonOK); });
    connectGuarded(ButtonAbbrechen, &QPushButton::clicked, this,
                   [this] { ButtonAbbrechenClick(ButtonAbbrechen); });

    setStayOnTop(this, true);
    // Comes last, since FormCreate centres the window and needs its handler assigned and the final
    // size set.
    DoCreate();
}

TFVerzeichnisAuswahl::~TFVerzeichnisAuswahl()
{
    DoDestroy();
    // Cleared only when it still points here, so that destroying one dialog does not wipe the
    // pointer to another.
    if (FVerzeichnisAuswahl == this)
        FVerzeichnisAuswahl = nullptr;
}

void TFVerzeichnisAuswahl::FormCreate(QObject *)
{
    if (m_wizard) {
        setTop(ZentriertTop(*this, *m_wizard));
        setLeft(ZentriertLeft(*this, *m_wizard));
    }
}

void TFVerzeichnisAuswahl::FormShow(QObject *)
{
    // The tree opens at the folder the wizard shows, or at the current folder
    // when that one does not exist.
    QString pfad = m_field ? m_field->text() : QString();
    if (pfad.isEmpty() || !QFileInfo(pfad).isDir())
        pfad = QDir::currentPath();
    pfad = QFileInfo(pfad).absoluteFilePath();
    const QString laufwerk = TDriveComboBox::mountPointOf(pfad, DriveComboBox1->MountPoints());
    DriveComboBox1->setDrive(laufwerk);
    DirectoryListBox1->setDrive(laufwerk);
    DirectoryListBox1->setDirectory(pfad);
    // Read back from the tree instead of taken from pfad, so that the edit shows the folder the
    // tree really holds.
    EPfad->setText(DirectoryListBox1->Directory());
}

void TFVerzeichnisAuswahl::DirectoryListBox1Change(QObject *)
{
    EPfad->setText(DirectoryListBox1->Directory());
}

void TFVerzeichnisAuswahl::schliessen()
{
    // Puts back the program's own stay-on-top setting, which the constructor and the message boxes
    // have overridden.
    FensterImVordergrund(this, hostStayOnTop());
    setModalResult(mrOk);
    Close();
}

void TFVerzeichnisAuswahl::ButtonOKClick(QObject *)
{
    const QString pfad = EPfad->text();
    // The boxes open at the wizard's left edge, 115 below its top: a Top of 200 gives y = 315.
    const int x = m_wizard ? m_wizard->Left() : Left();
    const int y = (m_wizard ? m_wizard->Top() : Top()) + 115;
    // Refused before the question, so that no folder is made that the log
    // could not use.
    if (pfad.contains(u(","))) {
        // Stay-on-top is dropped while the box is open, so that the dialog cannot cover it, and
        // set again because the dialog stays open.
        FensterImVordergrund(this, false);
        MessageDlgPos(kommaVerweigertText(u("Das Verzeichnis darf")), mtInformation, mbOK, 0, x, y);
        FensterImVordergrund(this, true);
        return;
    }
    // An existing folder is taken as typed; a relative path is not made absolute. A path naming an
    // ordinary file fails isDir and goes on to the question below.
    if (!pfad.isEmpty() && QFileInfo(pfad).isDir()) {
        if (m_field)
            m_field->setText(pfad);
        schliessen();
        return;
    }
    FensterImVordergrund(this, false);
    SignalTon(hostSignalTones(), MB_ICONQUESTION, 1);
    if (MessageDlgPos(u("Verzeichnis existiert nicht.\rSoll es erzeugt werden?"), mtConfirmation,
                      mbYes | mbNo, 0, x, y) != mrYes) {
        // The dialog stays open; a folder that does not exist is not taken.
        FensterImVordergrund(this, true);
        return;
    }
    // mkpath also makes missing parent folders. An empty path is not tried and counts as a
    // failure. The field is changed only on success and otherwise keeps its old text.
    if (!pfad.isEmpty() && QDir().mkpath(pfad)) {
        if (m_field)
            m_field->setText(pfad);
    } else {
        SignalTon(hostSignalTones(), MB_ICONQUESTION, 1);
        MessageDlgPos(u("Verzeichnis konnte nicht erzeugt werden."), mtConfirmation, mbOK, 0, x, y);
    }
    schliessen();
}

void TFVerzeichnisAuswahl::ButtonAbbrechenClick(QObject *) { Close(); }

} // namespace qb
