/*
 * Builds and drives the setup dialog, a four-page notebook: pages 0 to 2 lead through an
 * installation and page 3 holds the texts for uninstalling. The constructor creates the controls
 * at provisional places and connects them last; FormShow() then fills in the texts and lays out
 * the columns from the size of the setup picture. The drive and directory boxes write their choice
 * into two hidden edits, and a change in these or in the folder name edit refreshes the label with
 * the destination. The buttons for next and back move through pages 0 to 2 and enable or disable
 * each other at the ends.
 */
#include "setup/diags.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ui/application.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/hints.h"
#include "platform/ui/slots.h"
#include "setup/filelist.h"
#include "setup/fmain.h"

namespace qb::setup {

namespace {

// Creates a label at a fixed place. The width of 300 for a wrapping one is provisional: a wrapped
// text needs some width to break at, and the constructor or FormShow() sets the final one.
TLabel *label(QWidget *parent, const char *name, int x, int y, bool wrap)
{
    auto *l = new TLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    if (wrap) {
        l->setWordWrap(true);
        l->resize(300, l->height());
    }
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int x, int y, int w, int h)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, h);
    b->setAutoDefault(true); // Return clicks the button with the focus, else the default one
    return b;
}

// Width and place of a word-wrapping label; its height follows its text.
void placeWrapped(TLabel *l, int left, int top, int width)
{
    l->move(left, top);
    l->resize(width, l->height());
    // Comes after the new width is set, because the number of wrapped lines, and so the height,
    // depends on it.
    l->adjustBounds();
}

// The first row below the widget, one more than QRect::bottom() gives: a label at y 16 with height
// 39 yields 55, where the next can start without overlap.
int bottomOf(const QWidget *w) { return w->y() + w->height(); }

} // namespace

TFDiags::TFDiags(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FDiags"));
    applyFont(this, TFont());
    setBorderIcons(biSystemMenu);
    setClientSize(497, 288);
    setBorderStyle(bsDialog);

    Notebook1 = new TNotebook(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(0, 0, 497, 265);
    // The order of the pages matters: the click and page handlers know them by index, with 1 for
    // the directories and 3 for uninstalling, and take the page before the last as the end of the
    // installation.
    QWidget *page0 = Notebook1->addPage(QStringLiteral("Begrüßung"));
    QWidget *page1 = Notebook1->addPage(QStringLiteral("Verzeichnisse"));
    QWidget *page2 = Notebook1->addPage(QStringLiteral("Installieren"));
    QWidget *page3 = Notebook1->addPage(QStringLiteral("Uninstall"));

    // The picture panel belongs to the form and not to a page, so one panel serves pages 0, 2 and
    // 3; Notebook1PageChanged() hides it on page 1, whose controls need the full width.
    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelOuter(TPanelBevel::bvLowered);
    Panel1->move(10, 12);
    ImageSetup = new TImage(Panel1);
    ImageSetup->setObjectName(QStringLiteral("ImageSetup"));
    ImageSetup->move(4, 4);
    ImageSetup->setAutoSize(true);
    ImageSetup->setPicture(SetupPicture());

    // page 0
    lblMessage1 = label(page0, "lblMessage1", 140, 16, true);
    lblMessage2 = label(page0, "lblMessage2", 140, 60, true);
    lblMessage3 = label(page0, "lblMessage3", 140, 100, true);

    // page 1
    lblSelectDest1 = label(page1, "lblSelectDest1", 10, 8, true);
    lblSelectDest1->resize(477, lblSelectDest1->height());
    dlb = new TDirectoryListBox(page1);
    dlb->setObjectName(QStringLiteral("dlb"));
    dlb->setGeometry(10, 44, 220, 124);
    dcb = new TDriveComboBox(page1);
    dcb->setObjectName(QStringLiteral("dcb"));
    dcb->setGeometry(10, 174, 220, 22);
    dcb->setDirList(dlb);
    lblDestDesc = label(page1, "lblDestDesc", 242, 44, false);
    edAppDestNew = new QLineEdit(page1);
    edAppDestNew->setObjectName(QStringLiteral("edAppDestNew"));
    edAppDestNew->setGeometry(242, 60, 96, 21);
    edAppDestNew->setMaxLength(8);
    lblDestDesc->setFocusControl(edAppDestNew);
    // This edit and edAppDir are hidden and serve as stores: dcbChange() and dlbChange() write
    // into them, and their textChanged signals bring the destination label up to date.
    edAppDrive = new QLineEdit(page1);
    edAppDrive->setObjectName(QStringLiteral("edAppDrive"));
    edAppDrive->setGeometry(350, 60, 40, 21);
    edAppDrive->hide();
    edAppDir = new QLineEdit(page1);
    edAppDir->setObjectName(QStringLiteral("edAppDir"));
    edAppDir->setGeometry(400, 60, 80, 21);
    edAppDir->hide();
    GroupBox1 = new QGroupBox(QStringLiteral("Installationsverzeichnis"), page1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(242, 88, 245, 44);
    lblAppDest = label(GroupBox1, "lblAppDest", 10, 20, false);
    RGSysDir = new TRadioGroup(page1);
    RGSysDir->setObjectName(QStringLiteral("RGSysDir"));
    RGSysDir->setGeometry(242, 138, 245, 58);
    RGSysDir->setCaption(QStringLiteral("Verzeichnis für die Bibliotheken"));
    // The permanent choice puts the program icons into the user's icon folder,
    // where the menu finds them by name; the texts say so instead of naming
    // the folders of the old desktop.
    RGSysDir->setItems({QStringLiteral("Benutzer&symbolverzeichnis"), QStringLiteral("&Programmverzeichnis (NUR TEST)")});
    RGSysDir->setItemIndex(0);
    RGSysDir->setHint(QStringLiteral("Wählen Sie das Benutzersymbolverzeichnis für die permanente Installation.\r"
                                     "Wählen Sie das Programmverzeichnis, wenn Sie das Programm\r"
                                     "nur testen und problemlos deinstallieren wollen."));
    qb::setShowHint(RGSysDir, true);
    Label1 = label(page1, "Label1", 10, 204, true);
    Label1->setCaption(QStringLiteral("Für einen Test und die problemlose Deinstallation wählen Sie das "
                                      "Programmverzeichnis. Wenn Sie das Programm permanent installieren "
                                      "möchten, wählen Sie das Benutzersymbolverzeichnis. "));

    // page 2
    lblInstDesc = label(page2, "lblInstDesc", 140, 12, false);
    lblInstDesc->setCaption(QStringLiteral("Installations-Fortschritt:"));
    MemoProgress = new QPlainTextEdit(page2);
    MemoProgress->setObjectName(QStringLiteral("MemoProgress"));
    MemoProgress->setGeometry(140, 30, 347, 190);
    MemoProgress->setReadOnly(true);
    MemoProgress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoProgress->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyFontColor(MemoProgress, clNavy);
    ButtonInstall = button(page2, "ButtonInstall", QStringLiteral("I&nstallieren"), 387, 228, 100, 25);
    QFont bold = ButtonInstall->font();
    bold.setBold(true);
    ButtonInstall->setFont(bold);

    // page 3
    LMessage1 = label(page3, "LMessage1", 140, 16, true);
    LMessage2 = label(page3, "LMessage2", 140, 60, true);
    LMessage3 = label(page3, "LMessage3", 140, 100, true);
    LMessage4 = label(page3, "LMessage4", 140, 140, true);

    // the buttons along the bottom, above the notebook
    ButtonZurueck = button(this, "ButtonZurueck", QStringLiteral("<  &Zurück"), 238, 259, 75, 23);
    ButtonWeiter = button(this, "ButtonWeiter", QStringLiteral("&Weiter  >"), 313, 259, 75, 23);
    ButtonOk = button(this, "ButtonOk", QStringLiteral("&OK"), 313, 259, 75, 23);
    ButtonAbbrechen = button(this, "ButtonAbbrechen", QStringLiteral("&Abbrechen"), 412, 259, 75, 23);
    ButtonZurueck->setEnabled(false);
    ButtonOk->hide();
    setDefaultButton(ButtonWeiter);
    Panel1->raise();

    // The handlers are connected after the controls are built, so page changes and texts set
    // further up run none of them. A handler added here may rely on all the controls existing.
    connect(Notebook1, &QStackedWidget::currentChanged, this, [this](int) { guarded([this] { Notebook1PageChanged(); }); });
    connectGuarded(ButtonWeiter, &QPushButton::clicked, this, [this] { ButtonWeiterClick(); });
    connectGuarded(ButtonZurueck, &QPushButton::clicked, this, [this] { ButtonZurueckClick(); });
    connectGuarded(ButtonAbbrechen, &QPushButton::clicked, this, [this] { ButtonAbbrechenClick(); });
    connectGuarded(ButtonInstall, &QPushButton::clicked, this, [this] { ButtonInstallClick(); });
    connectGuarded(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
    dcb->OnChange = [this](QObject *) { dcbChange(); };
    dlb->OnChange = [this](QObject *) { dlbChange(); };
    // The edit keeps to lower case, as the old one did while typing.
    connect(edAppDestNew, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t != t.toLower()) {
            const int pos = edAppDestNew->cursorPosition();
            // setText() emits textChanged again, but the text is then in lower case and the nested
            // call ends at the comparison. It also moves the cursor to the end, so the position is
            // put back; otherwise typing a capital in the middle of the name would throw the
            // cursor behind the last letter.
            edAppDestNew->setText(t.toLower());
            edAppDestNew->setCursorPosition(pos);
        }
    });
    // edAppDrive is watched too, although GetAppDest() does not read it; its change merely sets
    // the same label again.
    for (QLineEdit *e : {edAppDir, edAppDrive, edAppDestNew})
        connectGuarded(e, &QLineEdit::textChanged, this, [this] { edAppDirChange(); });

    OnShow = [this] { FormShow(); };

    // poScreenCenter
    if (const QScreen *s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        // Centres within the area free of desktop panels, whose origin need not be 0. With an area
        // 1920 wide starting at 0 and a form 497 wide, left becomes 1423 / 2 = 711.
        setLeft(g.x() + (g.width() - Width()) / 2);
        setTop(g.y() + (g.height() - Height()) / 2);
    }

    // The first dialog takes the global pointer and a further one leaves it alone; the destructor
    // clears it only if it points to the dialog being destroyed.
    if (!FDiags)
        FDiags = this;
    DoCreate();
}

TFDiags::~TFDiags()
{
    // Runs first, while the child controls still exist; Qt deletes them later, in the base class
    // destructor.
    DoDestroy();
    if (FDiags == this)
        FDiags = nullptr;
}

void TFDiags::FormShow()
{
    // The image's offset is repeated on the far sides as a margin: at (4, 4), a picture of 120 by
    // 200 gives a panel of 128 by 208.
    Panel1->resize(2 * ImageSetup->x() + ImageSetup->width(), 2 * ImageSetup->y() + ImageSetup->height());

    // The text column starts 7 pixels right of the panel and ends 10 before the form's edge. With
    // a panel 128 wide at x 10 and a form width of 497, left is 145 and W is 342. The panel must
    // have its final size by now.
    const int left = Panel1->x() + Panel1->width() + 7;
    const int W = Width() - left - 10;
    Label1->resize(Width() - Label1->x() - 10, Label1->height());
    Label1->adjustBounds();

    // The drive box starts on the file system of the icon folder. A user may
    // write only below his home, so the directory box opens there when home
    // lies on that file system (the old root of drive C: is not writable here).
    const QString system = QString::fromStdString(SystemDir.empty() ? SystemDirectory() : SystemDir);
    const QString drive = TDriveComboBox::mountPointOf(system, dcb->MountPoints());
    dcb->setDrive(drive);
    dlb->setDrive(drive);
    const QString home = QDir::homePath();
    if (TDriveComboBox::mountPointOf(home, dcb->MountPoints()) == drive)
        dlb->setDirectory(home);

    lblSelectDest1->setCaption("Wählen Sie das Laufwerk und das Verzeichnis, in dem Sie den " + ProductName
                               + " installieren möchten und klicken Sie auf Weiter.");
    lblDestDesc->setCaption(ProductName + " &Verzeichnis:");
    lblDestDesc->adjustBounds();
    // Puts the suggested name back over anything typed before. When the text changes by this, the
    // connected handler also refreshes the destination label.
    edAppDestNew->setText(QStringLiteral("quorban"));

    lblMessage1->setCaption("Willkommen zum " + ProductName + " Installationsprogramm.  \rDieses Programm installiert den "
                            + ProductName + " auf Ihrem Computer.");
    // Each caption is set before its label is placed, and the labels are placed from top to
    // bottom, since each top is taken from the finished height of the one above. If lblMessage1
    // stands at 16 and becomes 39 high, lblMessage2 goes to 16 + 39 + 10 = 65.
    placeWrapped(lblMessage1, left, lblMessage1->y(), W);
    lblMessage2->setCaption(QStringLiteral("Es wird dringend empfohlen, daß Sie alle laufenden Programme "
                                           "schließen, bevor Sie mit der Installation fortfahren."));
    placeWrapped(lblMessage2, left, bottomOf(lblMessage1) + 10, W);
    lblMessage3->setCaption(QStringLiteral("Klicken Sie auf Abbrechen um die Installation abzubrechen. Schließen "
                                           "Sie dann alle anderen aktiven Anwendungen und starten Sie Setup erneut."));
    placeWrapped(lblMessage3, left, bottomOf(lblMessage2), W);

    LMessage1->setCaption("Willkommen zum " + ProductName + " Deinstallationsprogramm.\rDieses Programm entfernt den "
                          + ProductName + " von Ihrem Computer.");
    // Takes its top from the label on the first page, so both welcome texts start at the same
    // height.
    placeWrapped(LMessage1, left, lblMessage1->y(), W);
    LMessage2->setCaption(QStringLiteral("Es wird dringend empfohlen, daß Sie alle laufenden Programme "
                                         "schließen, bevor Sie mit der Deinstallation fortfahren."));
    placeWrapped(LMessage2, left, bottomOf(LMessage1) + 10, W);
    LMessage3->setCaption(QStringLiteral("Klicken Sie auf Abbrechen um das Deinstallationsprogramm zu beenden. "
                                         "Schließen Sie dann alle anderen Programme und starten Sie die "
                                         "Deinstallation erneut."));
    placeWrapped(LMessage3, left, bottomOf(LMessage2), W);
    LMessage4->setCaption(QStringLiteral("Klicken Sie auf OK, wenn Sie mit der Deinstallation fortfahren möchten."));
    placeWrapped(LMessage4, left, bottomOf(LMessage3) + 10, W);

    // the progress page uses the same column
    lblInstDesc->move(left, lblInstDesc->y());
    MemoProgress->setGeometry(left, MemoProgress->y(), W, MemoProgress->height());
    // Aligns the button's right edge with the memo's: with left 145, W 342 and a width of 100 it
    // stands at 387. A wider picture narrows the memo but does not move this edge.
    ButtonInstall->move(left + W - ButtonInstall->width(), ButtonInstall->y());
}

void TFDiags::Notebook1PageChanged()
{
    const int page = Notebook1->pageIndex();
    Panel1->setVisible(page != 1);
    // The buttons for next and back never lead to page 3, so it has to be selected by setting the
    // page index. ButtonOk then takes the place of ButtonWeiter.
    if (page == 3) {
        ButtonOk->show();
        ButtonZurueck->hide();
        ButtonWeiter->hide();
    }
}

void TFDiags::ButtonWeiterClick()
{
    const int page = Notebook1->pageIndex();
    // A refused name has already been reported to the user by the check, so the page simply stays.
    if (page == 1 && newFolderNameRefused())
        return;
    // With four pages count() - 2 is 2, the last page of the installation: a click on page 0 leads
    // to 1, one on page 1 leads to 2 and disables this button there.
    if (page < Notebook1->count() - 2) {
        Notebook1->setPageIndex(page + 1);
        ButtonZurueck->setEnabled(true);
    }
    if (Notebook1->pageIndex() == Notebook1->count() - 2)
        ButtonWeiter->setEnabled(false);
}

void TFDiags::ButtonZurueckClick()
{
    const int page = Notebook1->pageIndex();
    if (page > 0) {
        Notebook1->setPageIndex(page - 1);
        // Needed when coming back from page 2, where ButtonWeiterClick() has disabled the button.
        ButtonWeiter->setEnabled(true);
    }
    if (Notebook1->pageIndex() == 0)
        ButtonZurueck->setEnabled(false);
}

void TFDiags::ButtonAbbrechenClick() { Close(); }

void TFDiags::dcbChange() { edAppDrive->setText(dcb->Drive()); }

void TFDiags::dlbChange() { edAppDir->setText(dlb->Directory()); }

void TFDiags::edAppDirChange()
{
    lblAppDest->setCaption(GetAppDest());
    lblAppDest->adjustBounds();
}

QString TFDiags::GetAppDest() const
{
    // The name is appended with nothing in between, so the separator must already end the
    // directory part. The way through std::string uses UTF-8 in both directions, which keeps
    // umlauts in folder names intact.
    return QString::fromStdString(AddBackslash(edAppDir->text().toStdString())) + edAppDestNew->text();
}

bool TFDiags::newFolderNameRefused()
{
    // One folder name, made in the chosen directory; nothing else.
    const QString name = edAppDestNew->text();
    // Refuses "a/b", which would name a nested folder, and "." and "..", which name existing
    // directories. A name such as "..a" passes, and so does an empty one, with which GetAppDest()
    // yields the chosen directory itself.
    if (!name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String(".."))
        return false;
    MessageDlg(QStringLiteral("Der Name des neuen Verzeichnisses darf kein \"/\" enthalten\r"
                              "und nicht \".\" oder \"..\" lauten."),
               mtInformation, mbOK);
    // True means refused, and the message has been shown by then; the caller must not go on to the
    // next page.
    return true;
}

} // namespace qb::setup
