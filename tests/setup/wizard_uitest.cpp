// The wizard's pages and the installation and uninstallation runs, end to
// end in a temporary tree.
#include "setupfixture.h"

using namespace qb;
using namespace qb::setup;
using namespace setuptest;

namespace {

using Lines = std::vector<std::string>;

class Wizard : public SetupFixture {
protected:
    // The folder the wizard proposes when nothing is changed on the directories page.
    std::string dest() const { return home() + "/quorban"; }

    Lines successLines(const std::vector<std::string> &fileLines) const
    {
        Lines l = {"Erstelle Verzeichnis ... " + dest(), "", "Entpacke und kopiere Dateien ..."};
        l.insert(l.end(), fileLines.begin(), fileLines.end());
        l.insert(l.end(), {"setup -> setup", "", "Erstelle Programmguppe ...", "", "Installation vollständig!"});
        return l;
    }
    static Lines allCopied()
    {
        return {"QUORBIS.PN_ -> lumo-quorbis.png", "QUORBAN.PN_ -> quorban.png",   "VARNOKEL.PN_ -> varnokel.png",
                "QUORBAN.EX_ -> QUORBAN",         "VARNOKEL.EX_ -> VARNOKEL",     "PHONEUP.BM_ -> phoneup.bmp",
                "PHONEDWN.BM_ -> phonedwn.bmp",   "QUORBAN.WR_ -> QUORBAN.WRI"};
    }
    // Brings a test to the state after a first successful installation. Clearing the recorded
    // dialogs makes the indices of the next run start at 0. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void install()
    {
        auto w = openWizard();
        toInstallPage(*w);
        QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
        ASSERT_EQ(memoLines(*w), successLines(allCopied()));
        dialogs.clear();
    }
};

TEST_F(Wizard, PagesButtonsAndThePicturePanelFollowTheNavigation)
{
    auto w = openWizard();
    struct Step {
        const char *name;
        QPushButton *click;
        int page;
        bool back, next, panel;
    };
    // After the page number come the expected states of the back button, the next button and the
    // picture panel. The install page has no next page, so ButtonWeiter is disabled there but
    // stays visible.
    const std::vector<Step> steps = {
        {"start", nullptr, 0, false, true, true},
        {"to_directories", w->ButtonWeiter, 1, true, true, false},
        {"to_install", w->ButtonWeiter, 2, true, false, true},
        {"back_to_directories", w->ButtonZurueck, 1, true, true, false},
        {"back_to_welcome", w->ButtonZurueck, 0, false, true, true},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        // The first row has no button; it checks the state in which the wizard opens.
        if (s.click)
            QTest::mouseClick(s.click, Qt::LeftButton);
        EXPECT_EQ(w->Notebook1->pageIndex(), s.page);
        EXPECT_EQ(w->ButtonZurueck->isEnabled(), s.back);
        EXPECT_EQ(w->ButtonWeiter->isEnabled(), s.next);
        EXPECT_EQ(visibleFlag(w->Panel1), s.panel);
        EXPECT_TRUE(visibleFlag(w->ButtonWeiter));
        EXPECT_FALSE(visibleFlag(w->ButtonOk));
    }
    QTest::mouseClick(w->ButtonAbbrechen, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Wizard, ShowsItsTextsAndLaysOutTheWelcomeColumn)
{
    auto w = openWizard();
    EXPECT_EQ(w->ClientWidth(), 497);
    EXPECT_EQ(w->ClientHeight(), 288);
    EXPECT_EQ(w->lblMessage1->caption(), "Willkommen zum Quorbis Installationsprogramm.  \rDieses Programm "
                                         "installiert den Quorbis auf Ihrem Computer.");
    EXPECT_EQ(w->lblSelectDest1->caption(), "Wählen Sie das Laufwerk und das Verzeichnis, in dem Sie den Quorbis "
                                            "installieren möchten und klicken Sie auf Weiter.");
    EXPECT_EQ(w->lblDestDesc->caption(), "Quorbis &Verzeichnis:");
    EXPECT_EQ(w->LMessage4->caption(), "Klicken Sie auf OK, wenn Sie mit der Deinstallation fortfahren möchten.");
    EXPECT_EQ(w->ButtonWeiter->text(), "&Weiter  >");
    EXPECT_EQ(w->ButtonZurueck->text(), "<  &Zurück");
    EXPECT_EQ(w->RGSysDir->itemIndex(), 0);
    // the picture panel fits its picture; the text column starts 7 pixels right of it
    EXPECT_EQ(w->Panel1->width(), 2 * w->ImageSetup->x() + w->ImageSetup->width());
    // The picture has the same margin on both sides: with an offset of 4 and a height of 100 the
    // panel would be 108 high.
    EXPECT_EQ(w->Panel1->height(), 2 * w->ImageSetup->y() + w->ImageSetup->height());
    const int left = w->Panel1->x() + w->Panel1->width() + 7;
    // The column leaves 10 pixels free at the right edge.
    const int W = w->Width() - left - 10;
    // The labels of the welcome page and of the uninstall page share one column, so both sets must
    // have the same left edge and width.
    for (TLabel *l : {w->lblMessage1, w->lblMessage2, w->lblMessage3, w->LMessage1, w->LMessage2, w->LMessage3,
                      w->LMessage4}) {
        SCOPED_TRACE(l->objectName().toStdString());
        EXPECT_EQ(l->x(), left);
        EXPECT_EQ(l->width(), W);
    }
    // The second text stands 10 pixels below the first, while the third follows the second without
    // a gap. These positions depend on the wrapped heights, so the heights must be known before
    // the labels are placed.
    EXPECT_EQ(w->lblMessage2->y(), w->lblMessage1->y() + w->lblMessage1->height() + 10);
    EXPECT_EQ(w->lblMessage3->y(), w->lblMessage2->y() + w->lblMessage2->height());
    EXPECT_EQ(w->LMessage1->y(), w->lblMessage1->y());
    EXPECT_EQ(w->LMessage4->y(), w->LMessage3->y() + w->LMessage3->height() + 10);
    // A label higher than one line of its font has broken its text into several lines.
    EXPECT_GT(w->lblMessage2->height(), QFontMetrics(w->lblMessage2->font()).height()) << "wraps";
    EXPECT_EQ(w->Label1->width(), w->Width() - w->Label1->x() - 10);
}

TEST_F(Wizard, ItsDialogFrameOffersTheSystemMenuAndNoSizing)
{
    auto w = openWizard();
    const Qt::WindowFlags f = w->windowFlags();
    // The mask separates the window type from the hint bits that share the same value.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes leave no room for resizing.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a dialog frame is not sized by the user";
}

TEST_F(Wizard, TheTextsNameTheFoldersAndProgramsOfThisSystem)
{
    // The permanent choice is the user's icon folder; the programs to close
    // are the running ones. No text names the old desktop's folders.
    auto w = openWizard();
    struct Text {
        const char *what;
        QString actual;
        const char *expected;
    };
    // Each row pairs the text read from the wizard with the one expected; the first column only
    // names the row in a failure message.
    const Text texts[] = {
        {"first_choice", w->RGSysDir->items().value(0), "Benutzer&symbolverzeichnis"},
        {"second_choice", w->RGSysDir->items().value(1), "&Programmverzeichnis (NUR TEST)"},
        {"choice_caption", w->RGSysDir->caption(), "Verzeichnis für die Bibliotheken"},
        {"choice_hint", hint(w->RGSysDir),
         "Wählen Sie das Benutzersymbolverzeichnis für die permanente Installation.\r"
         "Wählen Sie das Programmverzeichnis, wenn Sie das Programm\rnur testen und problemlos deinstallieren wollen."},
        {"choice_note", w->Label1->caption(),
         "Für einen Test und die problemlose Deinstallation wählen Sie das Programmverzeichnis. Wenn Sie das "
         "Programm permanent installieren möchten, wählen Sie das Benutzersymbolverzeichnis. "},
        {"welcome_advice", w->lblMessage2->caption(),
         "Es wird dringend empfohlen, daß Sie alle laufenden Programme schließen, bevor Sie mit der Installation "
         "fortfahren."},
        {"welcome_cancel", w->lblMessage3->caption(),
         "Klicken Sie auf Abbrechen um die Installation abzubrechen. Schließen Sie dann alle anderen aktiven "
         "Anwendungen und starten Sie Setup erneut."},
        {"uninstall_advice", w->LMessage2->caption(),
         "Es wird dringend empfohlen, daß Sie alle laufenden Programme schließen, bevor Sie mit der Deinstallation "
         "fortfahren."},
        {"uninstall_cancel", w->LMessage3->caption(),
         "Klicken Sie auf Abbrechen um das Deinstallationsprogramm zu beenden. Schließen Sie dann alle anderen "
         "Programme und starten Sie die Deinstallation erneut."},
    };
    for (const Text &t : texts) {
        SCOPED_TRACE(t.what);
        EXPECT_EQ(t.actual.toStdString(), std::string(t.expected));
    }
    // The table covers chosen texts only. This sweep takes the choices, the hint and every label
    // below the wizard, so a label added later is checked too.
    QStringList all = w->RGSysDir->items();
    all << hint(w->RGSysDir);
    for (const TLabel *l : w->findChildren<TLabel *>())
        all << l->caption();
    for (const QString &text : all)
        EXPECT_FALSE(text.contains(QLatin1String("Windows"))) << text.toStdString();
}

TEST_F(Wizard, TheDirectoryChoiceGivesTheInstallationDirectory)
{
    auto w = openWizard();
    // the file system of the icon folder, opened at home
    EXPECT_EQ(w->dcb->Drive().toStdString(), root.path());
    // openWizard() offers "/" and the temporary root as drives. Home lies below both, and the
    // nearer one is chosen.
    EXPECT_EQ(w->edAppDrive->text().toStdString(), root.path());
    EXPECT_EQ(w->dlb->Directory().toStdString(), home());
    EXPECT_EQ(w->edAppDestNew->text(), "quorban");
    EXPECT_EQ(w->lblAppDest->caption().toStdString(), home() + "/quorban");

    std::filesystem::create_directories(root / "progs/alt");
    // Choosing a folder has to reach both the path field and the label with the full target, with
    // no further call from the test.
    w->dlb->setDirectory(QString::fromStdString(root / "progs"));
    EXPECT_EQ(w->edAppDir->text().toStdString(), root / "progs");
    EXPECT_EQ(w->lblAppDest->caption().toStdString(), root / "progs/quorban");
    EXPECT_EQ(TDirectoryListBox::subfolders(QString::fromStdString(root / "progs")), QStringList{"alt"});

    // an empty name installs into the chosen directory itself
    w->edAppDestNew->clear();
    // The separator stays when the name is empty, so the target ends in "/"; the installation into
    // the chosen directory further down meets this form again.
    EXPECT_EQ(w->lblAppDest->caption().toStdString(), root / "progs/");
    // typing keeps to lower case and 8 characters
    QTest::keyClicks(w->edAppDestNew, "QuorBan2000");
    // Of the 11 characters typed the first 8 are kept, in lower case. The keys are sent one by one
    // because this is a rule for typing.
    EXPECT_EQ(w->edAppDestNew->text(), "quorban2");

    // another drive moves the directory box to its root
    w->dcb->setDrive("/");
    EXPECT_EQ(w->edAppDrive->text(), "/");
    EXPECT_EQ(w->dlb->Drive(), "/");
    // At the root the path already ends in "/", so the label below must read "/quorban2" and not
    // "//quorban2".
    EXPECT_EQ(w->edAppDir->text(), "/");
    EXPECT_EQ(w->lblAppDest->caption(), "/quorban2");
}

TEST_F(Wizard, ANewFolderNameThatIsNoSingleNameIsRefused)
{
    // "a/b" and "/" contain a separator, while "." and ".." would name an existing folder. A new
    // wizard and an empty dialog record for each name keep the count at 1.
    for (const char *name : {"a/b", ".", "..", "/"}) {
        SCOPED_TRACE(name);
        dialogs.clear();
        auto w = openWizard();
        QTest::mouseClick(w->ButtonWeiter, Qt::LeftButton);
        w->edAppDestNew->setText(name);
        QTest::mouseClick(w->ButtonWeiter, Qt::LeftButton);
        // The refused name keeps the wizard on the directories page.
        EXPECT_EQ(w->Notebook1->pageIndex(), 1);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text, "Der Name des neuen Verzeichnisses darf kein \"/\" enthalten\r"
                                       "und nicht \".\" oder \"..\" lauten.");
    }
}

TEST_F(Wizard, InstallsFilesDatesPermissionsAndTheMenuGroup)
{
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);

    EXPECT_EQ(memoLines(*w), successLines(allCopied()));
    // The only dialog is the closing message: in an empty target no file has to be asked about.
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().type, mtInformation);
    EXPECT_EQ(dialogs.last().buttons, MsgDlgButtons(mbOK));
    EXPECT_EQ(dialogs.last().text, "Die Installation war erfolgreich.\rDas Installationsprogramm wird beendet.");
    EXPECT_FALSE(w->isVisible()) << "the wizard closes, which ends setup";
    EXPECT_FALSE(InstallError);

    for (int i = 0; i < FileCount; ++i) {
        SCOPED_TRACE(DestNames[i]);
        // Files of the program kind go to the installation folder, the others to the user's icon
        // folder.
        const std::string file = (FileTargets[i] == TargetKind::Program ? dest() : SystemDir) + "/" + DestNames[i];
        EXPECT_EQ(readFile(file), std::optional<std::string>(contents[DestNames[i]]));
        EXPECT_EQ(dateOf(file), PackDate);
        // The packed source carries the permissions, so the programs arrive executable without any
        // rule of their own in the copying.
        EXPECT_EQ(modeOf(file), modeOf(dist + "/" + SourceNames[i]));
    }
    EXPECT_EQ(SystemDir, data() + "/icons/hicolor/48x48/apps");
    EXPECT_EQ(modeOf(dest() + "/QUORBAN"), 0755u);
    EXPECT_EQ(modeOf(dest() + "/VARNOKEL"), 0755u);
    EXPECT_EQ(readFile(dest() + "/setup"), readFile(dist + "/setup"));
    EXPECT_EQ(modeOf(dest() + "/setup"), 0755u);
    // The record lists the files in the installation folder in copying order, setup last, each
    // closed by CR and LF. The icons are not in it because they lie in the shared icon folder.
    EXPECT_EQ(readFile(dest() + "/INSTALL.LST"),
              std::optional<std::string>(
                  "QUORBAN\r\nVARNOKEL\r\nphoneup.bmp\r\nphonedwn.bmp\r\nQUORBAN.WRI\r\nsetup\r\n"));

    EXPECT_EQ(listFolder(menuFolder()), (Lines{"deinstallation-von-quorbis.desktop", "lumo-kalvero-2.0.desktop",
                                               "lumo-quorbis-2.0.desktop"}));
    struct Entry {
        const char *file, *name, *exec, *icon;
    };
    // The exec column is appended to the installation folder. The uninstall item runs the
    // installed copy of setup with /u and shows the group's icon.
    for (const Entry &e : {Entry{"lumo-quorbis-2.0", "Lumo Quorbis 2.0", "/QUORBAN", "quorban"},
                           Entry{"lumo-kalvero-2.0", "Lumo Kalvero 2.0", "/VARNOKEL", "varnokel"},
                           Entry{"deinstallation-von-quorbis", "Deinstallation von Quorbis", "/setup /u",
                                 "lumo-quorbis"}}) {
        SCOPED_TRACE(e.file);
        const auto text = readFile(menuFolder() + "/" + e.file + ".desktop");
        ASSERT_TRUE(text);
        EXPECT_NE(text->find(std::string("\nName=") + e.name + "\n"), std::string::npos) << *text;
        // The line breaks on both sides make the search match the whole line and not just the
        // beginning of a longer one.
        EXPECT_NE(text->find("\nExec=" + dest() + e.exec + "\n"), std::string::npos) << *text;
        EXPECT_NE(text->find("\nPath=" + dest() + "\n"), std::string::npos) << *text;
        EXPECT_NE(text->find(std::string("\nIcon=") + e.icon + "\n"), std::string::npos) << *text;
    }
    EXPECT_TRUE(std::filesystem::exists(data() + "/desktop-directories/lumo-quorbis.directory"));
    EXPECT_TRUE(std::filesystem::exists(config() + "/menus/applications-merged/lumo-quorbis.menu"));
}

TEST_F(Wizard, TheMemoDrawsEachLineAsTheRunWritesIt)
{
    // The run holds the event loop until it ends; the memo still shows its
    // progress line by line, not all lines at the end.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // The comparison counts as 1 for a paint event and as 0 for any other.
            paints += e->type() == QEvent::Paint;
            // False lets the event go on to the viewport; true would swallow the painting that is
            // being counted.
            return false;
        }
    } counter;
    auto w = openWizard();
    toInstallPage(*w);
    // Handles the paint events still waiting from the page change before the filter is in place,
    // so that they are not counted.
    QApplication::processEvents();
    // A text widget with scroll bars paints its text on the viewport, so a filter on the memo
    // itself would miss these events.
    w->MemoProgress->viewport()->installEventFilter(&counter);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    // 16 lines need at least 16 paints. If the memo were drawn only after the run, the waiting
    // updates would be merged into far fewer.
    EXPECT_GE(counter.paints, static_cast<int>(successLines(allCopied()).size()));
}

TEST_F(Wizard, LibrariesInTheProgramDirectoryPutTheProgramIconsThereAndNameThemByPath)
{
    auto w = openWizard();
    QTest::mouseClick(w->ButtonWeiter, Qt::LeftButton);
    // The choice stands on the directories page, so this test goes through the pages by hand
    // instead of calling toInstallPage().
    w->RGSysDir->setItemIndex(1);
    QTest::mouseClick(w->ButtonWeiter, Qt::LeftButton);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    EXPECT_EQ(memoLines(*w), successLines(allCopied()));
    EXPECT_TRUE(std::filesystem::exists(dest() + "/quorban.png"));
    EXPECT_TRUE(std::filesystem::exists(dest() + "/varnokel.png"));
    EXPECT_FALSE(std::filesystem::exists(SystemDir + "/quorban.png"));
    EXPECT_TRUE(std::filesystem::exists(SystemDir + "/lumo-quorbis.png")) << "the group icon stays in the icon folder";
    const auto text = readFile(menuFolder() + "/lumo-quorbis-2.0.desktop");
    ASSERT_TRUE(text);
    // The installation folder is not searched for icon names, so the entry needs the full path
    // here, while the permanent installation gets by with the bare name.
    EXPECT_NE(text->find("\nIcon=" + dest() + "/quorban.png\n"), std::string::npos) << *text;
    const auto list = readFile(dest() + "/INSTALL.LST");
    ASSERT_TRUE(list);
    // An icon in the installation folder belongs to the installation and is therefore on the
    // record.
    EXPECT_NE(list->find("quorban.png\r\n"), std::string::npos);
}

TEST_F(Wizard, ReinstallingAsksBeforeEachFileAndSkipsWhatTheUserKeeps)
{
    install();
    // The source is now a year newer than the installed file, which gives the question two
    // different dates to show.
    setDate(dist + "/QUORBAN.EX_", NewerDate);
    // yes to every question (setup's own copy, the last, included) but the
    // one for QUORBAN, the fourth file
    for (int i = 0; i <= FileCount; ++i)
        dialogs.answer(i == 3 ? mrNo : mrYes);
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);

    Lines files = allCopied();
    // The fourth file is refused, so its memo line changes, and the run still ends as a success.
    files[3] = "QUORBAN.EX_ -> übergangen";
    EXPECT_EQ(memoLines(*w), successLines(files));
    // Eight questions for the files, one for setup and the closing message make ten dialogs.
    ASSERT_EQ(dialogs.count(), FileCount + 2);
    const DialogRequest &q = dialogs.at(3);
    EXPECT_EQ(q.type, mtInformation);
    EXPECT_EQ(q.buttons, MsgDlgButtons(mbYes | mbNo));
    // The question shows the folder in capitals. The expected text is built the same way, one
    // character at a time, because the temporary folder has a different name in each run.
    QString upper = QString::fromStdString(dest());
    for (QChar &c : upper)
        c = c.toUpper();
    // PackDate and NewerDate are midnight in UTC. The text shows 01:00:00, so the dates appear in
    // local winter time of Berlin and not in UTC.
    EXPECT_EQ(q.text, "Die Datei QUORBAN existiert bereits in\r" + upper
                          + "\r\r01.01.1997, 01:00:00  ist die vorhande Version,\r"
                            "01.01.1998, 01:00:00  ist die zu installierende Version.\r\r"
                            "Soll die vorhandene Version überschrieben werden ?");
    EXPECT_TRUE(dialogs.at(0).text.startsWith("Die Datei lumo-quorbis.png existiert bereits in\r"));
    EXPECT_TRUE(dialogs.at(FileCount).text.startsWith("Die Datei setup existiert bereits in\r" + upper + "\r\r"))
        << dialogs.at(FileCount).text.toStdString();
    EXPECT_EQ(dialogs.last().text, "Die Installation war erfolgreich.\rDas Installationsprogramm wird beendet.");
    EXPECT_EQ(dateOf(dest() + "/QUORBAN"), PackDate) << "the kept version is untouched";
    // The record describes what is in the folder after the run, not what this run has copied, so
    // the refused QUORBAN is still listed.
    EXPECT_EQ(readFile(dest() + "/INSTALL.LST"),
              std::optional<std::string>(
                  "QUORBAN\r\nVARNOKEL\r\nphoneup.bmp\r\nphonedwn.bmp\r\nQUORBAN.WRI\r\nsetup\r\n"))
        << "a kept file stays on the record";
}

TEST_F(Wizard, AMissingSourceIsReportedAndTheRunGoesOnAsFailed)
{
    std::filesystem::remove(dist + "/VARNOKEL.EX_");
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);

    Lines expected = {"Erstelle Verzeichnis ... " + dest(), "", "Entpacke und kopiere Dateien ..."};
    Lines files = allCopied();
    // VARNOKEL is the fifth file. The line reads like one skipped by the user; only the dialog and
    // the end of the memo tell the two cases apart.
    files[4] = "VARNOKEL.EX_ -> übergangen";
    expected.insert(expected.end(), files.begin(), files.end());
    expected.insert(expected.end(), {"setup -> setup", "", "Erstelle Programmguppe ...", "",
                                     "Es sind Fehler aufgetreten!", "Installation evtl. nicht vollständig!"});
    EXPECT_EQ(memoLines(*w), expected);
    // One report for the missing file and one closing error; the files after it are copied without
    // a word.
    ASSERT_EQ(dialogs.count(), 2);
    QString source = QString::fromStdString(dist + "/VARNOKEL.EX_");
    for (QChar &c : source)
        c = c.toUpper();
    EXPECT_EQ(dialogs.at(0).text, "Die Datei \r" + source + " fehlt.\rDie Installation wird fortgesetzt.\r"
                                                             "Die Programmausführung kann beeinträchtigt werden.");
    EXPECT_EQ(dialogs.at(1).type, mtError);
    EXPECT_EQ(dialogs.at(1).text, "Es sind Fehler bei der Installation aufgetreten.\r"
                                  "Überprüfen Sie die Ursache und wiederholen Sie die Installation.");
    EXPECT_TRUE(w->isVisible()) << "the wizard stays open";
    // After a failed run the wizard stays open to show its memo, but the same run cannot be
    // started again from it.
    EXPECT_FALSE(w->ButtonInstall->isEnabled());
    EXPECT_TRUE(InstallError);
}

TEST_F(Wizard, AMissingSourceBesideAnInstalledFileSaysSo)
{
    install();
    std::filesystem::remove(dist + "/PHONEUP.BM_");
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    QString source = QString::fromStdString(dist + "/PHONEUP.BM_"), target = QString::fromStdString(dest() + "/phoneup.bmp");
    for (QString *s : {&source, &target})
        for (QChar &c : *s)
            c = c.toUpper();
    // PHONEUP.BM_ is the sixth source. Five questions about files already installed come first, so
    // its report is dialog 5, and at least six dialogs must exist before it is read.
    ASSERT_GE(dialogs.count(), 6);
    EXPECT_EQ(dialogs.at(5).text, "Die Datei \r" + source + " fehlt.\rEs besteht aber bereits die Datei \r" + target
                                      + "\rDie Installation wird fortgesetzt.\r"
                                        "Die Programmausführung kann beeinträchtigt werden.");
}

TEST_F(Wizard, ACorruptSourceFailsItsFileOnlyAndLeavesNoPartialFile)
{
    const std::string whole = *readFile(dist + "/QUORBAN.EX_");
    // Half of the packed bytes leave the header intact, so the fault only shows while the file is
    // being expanded.
    writeFile(dist + "/QUORBAN.EX_", whole.substr(0, whole.size() / 2));
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    const Lines lines = memoLines(*w);
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[6], "QUORBAN.EX_ -> Fehler!");
    EXPECT_EQ(lines[7], "VARNOKEL.EX_ -> VARNOKEL");
    EXPECT_EQ(lines.back(), "Installation evtl. nicht vollständig!");
    EXPECT_FALSE(std::filesystem::exists(dest() + "/QUORBAN"));
    // A name beginning with a dot would be a temporary file of the expansion.
    for (const std::string &n : listFolder(dest()))
        EXPECT_NE(n[0], '.') << "temporary file left: " << n;
    // The search includes the line end, so the entry QUORBAN.WRI does not count as a match.
    EXPECT_EQ(readFile(dest() + "/INSTALL.LST")->find("QUORBAN\r\n"), std::string::npos);
}

TEST_F(Wizard, TooLittleFreeSpaceStopsTheRunBeforeItStarts)
{
    const std::int64_t needed = RequiredBytes(SourceDir) + SetupSize;
    // One byte less than needed, the largest amount that must still be refused.
    std::int64_t answer = needed - 1;
    std::string asked;
    // The function holds references to answer and asked, so changing answer further down changes
    // the next reply. TearDown() takes the function out again, and it does not outlive these
    // variables in use.
    setDiskFreeFunction([&](const std::string &d) {
        asked = d;
        return answer;
    });
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    // The question is about the installation folder itself, although it does not exist yet at this
    // point.
    EXPECT_EQ(asked, dest());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text, "Nicht genug freier Speicher auf dem Lauferwerk, \rauf dem der Quorbis "
                                   "installiert werden soll ...");
    EXPECT_EQ(w->MemoProgress->toPlainText(), "");
    // Nothing has been written and the button stays enabled, so the user can make room and click
    // again, as the test does further down. After a run that failed midway the button is disabled.
    EXPECT_TRUE(w->ButtonInstall->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(dest()));

    // exactly enough is enough; the files count expanded
    EXPECT_EQ(needed, SetupSize + static_cast<std::int64_t>([&] {
                          std::size_t n = 0;
                          for (const auto &c : contents)
                              n += c.second.size();
                          return n;
                      }()));
    // With the exact amount the same wizard runs through; the limit itself is allowed.
    answer = needed;
    dialogs.clear();
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    EXPECT_EQ(memoLines(*w), successLines(allCopied()));
}

TEST_F(Wizard, AMenuEntryThatCannotBeWrittenFailsTheRun)
{
    // A file cannot be written where a folder of that name stands, even by root, whom permissions
    // would not stop.
    std::filesystem::create_directories(menuFolder() + "/lumo-kalvero-2.0.desktop"); // a folder in its way
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    Lines expected = {"Erstelle Verzeichnis ... " + dest(), "", "Entpacke und kopiere Dateien ..."};
    const Lines files = allCopied();
    expected.insert(expected.end(), files.begin(), files.end());
    // The files are all copied, yet the menu error alone makes the run count as failed and adds a
    // line of its own under the heading of the group.
    expected.insert(expected.end(), {"setup -> setup", "", "Erstelle Programmguppe ...", "Programmgruppe -> Fehler!",
                                     "", "Es sind Fehler aufgetreten!", "Installation evtl. nicht vollständig!"});
    EXPECT_EQ(memoLines(*w), expected);
    EXPECT_EQ(dialogs.last().type, mtError);
    // The uninstall item is added after the one that fails, so its presence shows that the
    // remaining items are still made.
    EXPECT_TRUE(std::filesystem::exists(menuFolder() + "/deinstallation-von-quorbis.desktop"));
}

TEST_F(Wizard, AFileOfTheUserNamedSetupIsAskedAboutAndOutlivesTheUninstallation)
{
    writeFile(dest() + "/setup", "mein eigenes Skript\n");
    // One answer is enough: every other target is new, so setup is the only file asked about.
    dialogs.answer(mrNo);
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);

    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.at(0).buttons, MsgDlgButtons(mbYes | mbNo));
    EXPECT_TRUE(dialogs.at(0).text.startsWith("Die Datei setup existiert bereits in\r")) << dialogs.at(0).text.toStdString();
    Lines lines = successLines(allCopied());
    lines[11] = "setup -> übergangen";
    EXPECT_EQ(memoLines(*w), lines);
    EXPECT_EQ(readFile(dest() + "/setup"), std::optional<std::string>("mein eigenes Skript\n"));
    // Setup is missing here, unlike a file kept in a reinstallation: this one was never installed
    // by the wizard, and a listed file would be deleted on uninstalling.
    EXPECT_EQ(readFile(dest() + "/INSTALL.LST"),
              std::optional<std::string>("QUORBAN\r\nVARNOKEL\r\nphoneup.bmp\r\nphonedwn.bmp\r\nQUORBAN.WRI\r\n"));
    EXPECT_EQ(listFolder(menuFolder()), (Lines{"lumo-kalvero-2.0.desktop", "lumo-quorbis-2.0.desktop"}))
        << "no uninstall item that would run the user's file";

    // uninstalling the folder (setup started there) leaves the user's file
    dialogs.clear();
    // Makes the installation folder the place setup was started from, which is the folder an
    // uninstallation works on.
    InitSourceInfo(QString::fromStdString(dest() + "/setup"));
    auto u = openWizard();
    u->Notebook1->setPageIndex(3);
    QTest::mouseClick(u->ButtonOk, Qt::LeftButton);
    // The recorded files and the record itself are gone, and the folder stays because the user's
    // file is still in it.
    EXPECT_EQ(listFolder(dest()), Lines{"setup"});
    EXPECT_EQ(readFile(dest() + "/setup"), std::optional<std::string>("mein eigenes Skript\n"));
}

// A run in which files could not be written: a folder stands where a file
// is to go (a failure root meets too), or the installation folder is a file.
struct FailedRun {
    const char *name;
    const char *inTheWay; // a folder of that name in the installation folder
    bool folderIsAFile;   // the installation folder is a file
    // The names expected in the menu folder, sorted as listFolder() returns them. An empty list
    // also means that the group itself must not be made.
    std::vector<std::string> entries;
};
// GoogleTest finds this function by the type of its argument and prints the name of the row
// instead of the raw bytes of the struct.
void PrintTo(const FailedRun &c, std::ostream *os) { *os << c.name; }


// Joins the wizard's fixture with the parameter, so each row gets its own tree, environment and
// dialog record.
class WizardFailedRun : public Wizard, public ::testing::WithParamInterface<FailedRun> {};

TEST_P(WizardFailedRun, MakesMenuEntriesOnlyForWhatIsInPlaceAndEndsAsFailed)
{
    const FailedRun &c = GetParam();
    // The file takes the name of the installation folder, so the folder cannot be created and
    // every copy into it fails.
    if (c.folderIsAFile)
        writeFile(dest(), "eine Datei");
    // An empty string means that nothing is put in the way.
    if (*c.inTheWay)
        std::filesystem::create_directories(dest() + "/" + c.inTheWay);
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);

    const Lines lines = memoLines(*w);
    ASSERT_GE(lines.size(), 2u);
    // The ending is checked from the back, because the number of lines before it differs with the
    // kind of failure.
    EXPECT_EQ(lines[lines.size() - 2], "Es sind Fehler aufgetreten!");
    EXPECT_EQ(lines.back(), "Installation evtl. nicht vollständig!");
    ASSERT_GT(dialogs.count(), 0);
    EXPECT_EQ(dialogs.last().type, mtError);
    EXPECT_TRUE(w->isVisible());
    // A menu folder that was never made reads as an empty list, which is what the row with the
    // unwritable folder expects.
    EXPECT_EQ(listFolder(menuFolder()), c.entries);
    EXPECT_EQ(std::filesystem::exists(data() + "/desktop-directories/lumo-quorbis.directory"), !c.entries.empty());
}

// An entry is made only if its program is in place. The uninstall item needs the record as well as
// setup: without INSTALL.LST it is left out although setup was copied. The last argument names the
// tests after the rows, so a row's name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Failures, WizardFailedRun,
    ::testing::Values(
        FailedRun{"installation_folder_unwritable", "", true, {}},
        FailedRun{"one_program_not_copied", "VARNOKEL", false,
                  {"deinstallation-von-quorbis.desktop", "lumo-quorbis-2.0.desktop"}},
        FailedRun{"setup_not_copied", "setup", false, {"lumo-kalvero-2.0.desktop", "lumo-quorbis-2.0.desktop"}},
        FailedRun{"record_not_written", "INSTALL.LST", false, {"lumo-kalvero-2.0.desktop", "lumo-quorbis-2.0.desktop"}}),
    [](const ::testing::TestParamInfo<FailedRun> &info) { return std::string(info.param.name); });

TEST_F(Wizard, AnEmptyFolderNameInstallsIntoTheChosenDirectory)
{
    auto w = openWizard();
    QTest::mouseClick(w->ButtonWeiter, Qt::LeftButton);
    // The name must be cleared on the directories page, before the next click takes the target
    // over.
    w->edAppDestNew->clear();
    QTest::mouseClick(w->ButtonWeiter, Qt::LeftButton);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    const Lines lines = memoLines(*w);
    ASSERT_FALSE(lines.empty());
    // The empty name leaves the separator at the end of the path.
    EXPECT_EQ(lines[0], "Erstelle Verzeichnis ... " + home() + "/");
    EXPECT_EQ(lines.back(), "Installation vollständig!");
    EXPECT_TRUE(std::filesystem::exists(home() + "/QUORBAN"));
    const auto program = readFile(menuFolder() + "/lumo-quorbis-2.0.desktop");
    const auto uninstall = readFile(menuFolder() + "/deinstallation-von-quorbis.desktop");
    ASSERT_TRUE(program && uninstall);
    // The program's path is joined without doubling the separator, unlike that of the uninstall
    // item.
    EXPECT_NE(program->find("\nExec=" + home() + "/QUORBAN\n"), std::string::npos) << *program;
    // the doubled "/" of the uninstall item does the file system no harm
    EXPECT_NE(uninstall->find("\nExec=" + home() + "//setup /u\n"), std::string::npos) << *uninstall;
    EXPECT_NE(uninstall->find("\nPath=" + home() + "\n"), std::string::npos) << *uninstall;
}

TEST_F(Wizard, SetupStartedFromTheInstallationFolderCountsItsOwnCopyAsDone)
{
    install();
    // Source and installation folder are now the same, so setup's copy has itself as its target
    // and must count as done without being emptied. The packed files are then put there too,
    // because the run looks for them beside setup.
    InitSourceInfo(QString::fromStdString(dest() + "/setup"));
    // its sources lie in the distribution, but it copies itself onto itself
    for (const char *name : SourceNames)
        std::filesystem::copy_file(dist + "/" + name, dest() + "/" + name);
    auto w = openWizard();
    toInstallPage(*w);
    QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
    const Lines lines = memoLines(*w);
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines[11], "setup -> setup");
    EXPECT_EQ(lines.back(), "Installation vollständig!");
    // The contents still match the distribution, so copying the file onto itself did no harm.
    EXPECT_EQ(readFile(dest() + "/setup"), readFile(dist + "/setup"));
}

TEST_F(Wizard, UninstallingRemovesTheGroupAndTheInstallationAndKeepsCallLogs)
{
    install();
    // These files are not on the record, since the installation did not write them. Settings and
    // data files are removed with the program, but the call log ZQ199706.TXT has to stay.
    writeFile(dest() + "/QUORBAN.INI", "[Extras]\r\n");
    writeFile(dest() + "/ZIELE.DAT", "Oma\r\n");
    writeFile(dest() + "/KOSTELL.DAT", "privat\r\n");
    writeFile(dest() + "/ZQ199706.TXT", "Ziel;Kostenstelle\r\n");
    // the installed copy runs, from the installation folder
    InitSourceInfo(QString::fromStdString(dest() + "/setup"));
    auto w = openWizard();
    // The test opens the uninstall page directly. It has ButtonOk in place of the two navigation
    // buttons.
    w->Notebook1->setPageIndex(3);
    EXPECT_TRUE(visibleFlag(w->ButtonOk));
    EXPECT_FALSE(visibleFlag(w->ButtonWeiter));
    EXPECT_FALSE(visibleFlag(w->ButtonZurueck));
    EXPECT_TRUE(visibleFlag(w->Panel1));
    QTest::mouseClick(w->ButtonOk, Qt::LeftButton);

    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(std::filesystem::exists(menuFolder()));
    EXPECT_FALSE(std::filesystem::exists(data() + "/desktop-directories/lumo-quorbis.directory"));
    EXPECT_FALSE(std::filesystem::exists(config() + "/menus/applications-merged/lumo-quorbis.menu"));
    // The log keeps the folder alive; everything else in it, the record and setup included, is
    // gone.
    EXPECT_EQ(listFolder(dest()), Lines{"ZQ199706.TXT"});
    EXPECT_TRUE(std::filesystem::exists(SystemDir + "/lumo-quorbis.png")) << "the icon folder is left alone";
}

TEST_F(Wizard, UninstallingAFolderWithNoInstallationDeletesNothing)
{
    // Leaves a complete installation elsewhere, which must survive. SetUp() has named the
    // distribution folder as the place setup was started from, and that folder has no INSTALL.LST.
    install();
    // setup /u started from the distribution folder
    auto w = openWizard();
    w->Notebook1->setPageIndex(3);
    QTest::mouseClick(w->ButtonOk, Qt::LeftButton);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().text, "In diesem Verzeichnis ist keine Installation von Quorbis zu finden.");
    EXPECT_FALSE(w->isVisible());
    // Eight sources and setup itself.
    EXPECT_EQ(listFolder(dist).size(), 9u);
    // The check for an installation has to come before the menu group is removed; in the other
    // order these three entries would be lost although nothing was uninstalled.
    EXPECT_EQ(listFolder(menuFolder()).size(), 3u) << "the group of the real installation stays";
}

} // namespace
