// setup's start: the title screen, the values found at start, and the
// one-shot timer that opens the wizard in one of its two modes.
#include "platform/ui/fonts.h"
#include "platform/ui/modal.h"
#include "setupfixture.h"

using namespace qb;
using namespace qb::setup;
using namespace setuptest;

namespace {

class TitleScreen : public SetupFixture {};

TEST_F(TitleScreen, FillsTheScreenWithTheGradientAndTheYellowTitle)
{
    TFMain main;
    main.show();
    QApplication::processEvents();
    // The window enters itself in the global FMain when it is created.
    EXPECT_EQ(FMain, &main);
    EXPECT_TRUE(main.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_FALSE(main.windowFlags().testFlag(Qt::WindowTitleHint)) << "no caption bar";
    EXPECT_FALSE(main.windowFlags().testFlag(Qt::FramelessWindowHint)) << "the border stays";
    EXPECT_EQ(main.GradientFill1->geometry(), main.rect());
    EXPECT_EQ(main.GradientFill1->BeginColor(), clBlack);
    EXPECT_EQ(main.GradientFill1->EndColor(), clBlue);
    EXPECT_EQ(main.GradientFill1->NumberOfColors(), 255);
    EXPECT_TRUE(main.GradientFill1->AutoSize());

    // What each title line must show. The lines are listed from top to bottom, because each
    // position is worked out from the line before.
    struct Line {
        TLabel *label;
        QString caption;
        int pixels;
    };
    const std::vector<Line> lines = {{main.lblAppName, "Lumo Quorbis", 37},
                                     {main.lblVersion, "Version 2.0", 25},
                                     {main.lblCopy1, TitleLines[1], 16},
                                     {main.lblCopy2, "Alle Rechte vorbehalten", 16}};
    EXPECT_EQ(main.lblAppName->pos(), QPoint(20, 20));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        const Line &l = lines[i];
        EXPECT_EQ(l.label->caption(), l.caption);
        EXPECT_EQ(l.label->font().pixelSize(), l.pixels);
        EXPECT_EQ(fontOf(l.label).color(), clYellow);
        EXPECT_TRUE(l.label->transparent());
        // Only the first line has a fixed place. Each later one starts 10 pixels below the bottom
        // of the one above, so the check holds whatever height the font gives the labels.
        if (i > 0) {
            EXPECT_EQ(l.label->x(), 20);
            EXPECT_EQ(l.label->y(), lines[i - 1].label->y() + lines[i - 1].label->height() + 10);
        }
    }
    // the gradient shows through the title: top left black, bottom pure blue
    const QImage img = main.grab().toImage();
    // The labels start at 20,20, so this corner shows the gradient alone.
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(img.width() - 1, img.height() - 1), qRgb(0, 0, 255));
    // Without this, an empty text on both sides would pass the caption check above.
    EXPECT_FALSE(TitleLines[1].isEmpty());
}

TEST_F(TitleScreen, FindsItsSourceFolderSizeAndTheIconFolder)
{
    // Stands in for the running program: its size is easy to recognise, and its name with the
    // version in it must come back unchanged in SetupFileName.
    writeFile(root / "cd/setup-2.0", std::string(4321, 's'));
    InitSourceInfo(QString::fromStdString(root / "cd/setup-2.0"));
    EXPECT_EQ(SourceDir, root / "cd/");
    EXPECT_EQ(SetupFileName, "setup-2.0");
    EXPECT_EQ(SetupSize, 4321);

    // Removed first, so that SystemDirectory() has to make the whole chain of folders and not
    // merely find it.
    std::filesystem::remove_all(data() + "/icons");
    EXPECT_EQ(SystemDirectory(), data() + "/icons/hicolor/48x48/apps");
    EXPECT_TRUE(std::filesystem::is_directory(data() + "/icons/hicolor/48x48/apps")) << "made when missing";

    TFMain main; // at its creation: the running program and the icon folder
    // Creating the window replaced the values set by hand above with those of the program really
    // running, here the test itself.
    EXPECT_EQ(SourceDir, QCoreApplication::applicationDirPath().toStdString() + "/");
    EXPECT_EQ(SetupSize, QFileInfo(QCoreApplication::applicationFilePath()).size());
    EXPECT_EQ(SystemDir, data() + "/icons/hicolor/48x48/apps");
}

TEST_F(TitleScreen, TheTimerOpensTheWizardOnceInTheModeTheParametersAsk)
{
    struct Row {
        const char *name;
        QStringList params;
        bool uninstall;
    };
    // Only a single /u, in either case, asks for uninstalling. With a second parameter, a dash in
    // place of the slash or another word, the wizard installs.
    const std::vector<Row> rows = {
        {"no_parameter", {}, false},
        {"small_u", {"/u"}, true},
        {"capital_u", {"/U"}, true},
        {"u_and_more", {"/u", "x"}, false},
        {"dash_u", {"-u"}, false},
        {"other", {"/auto"}, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The state is global, so what the row before left behind is cleared. The parameters are
        // set after that and before the windows are made.
        ResetSetupState();
        SetupParameters = r.params;
        TFMain main;
        TFDiags diags;
        EXPECT_EQ(FMain, &main);
        EXPECT_EQ(FDiags, &diags);
        int page = -1;
        // Answers the wizard in place of a user: while the dialog is open it notes the page shown,
        // then closes it with mrCancel.
        ModalRecorder modal([&](QDialog &) {
            page = diags.Notebook1->pageIndex();
            return int(mrCancel);
        });
        main.show();
        // 99 ms and then 1 ms more pin the delay to exactly 100 ms.
        scheduler.advance(99);
        EXPECT_EQ(modal.count(), 0);
        scheduler.advance(1);
        ASSERT_EQ(modal.count(), 1);
        EXPECT_EQ(modal.showings()[0].className, "qb::setup::TFDiags");
        EXPECT_EQ(modal.showings()[0].caption,
                  r.uninstall ? "Quorbis Deinstallation" : "Lumo Quorbis Installationsprogramm");
        EXPECT_EQ(page, r.uninstall ? 3 : 0);
        EXPECT_TRUE(main.Terminated) << "the program ends when the wizard has closed";
        EXPECT_FALSE(main.isVisible());
        // Ten more periods would pass here, so a timer that was not stopped would open the wizard
        // again.
        scheduler.advance(1000);
        EXPECT_EQ(modal.count(), 1) << "the timer runs once";
    }
}

TEST_F(TitleScreen, HideCaptionBarKeepsTheBorderAndLeavesFramelessWindowsAlone)
{
    // The title and system menu hints go, while the CustomizeWindowHint that is already there
    // stays.
    QWidget framed(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    HideCaptionBar(&framed);
    EXPECT_EQ(framed.windowFlags(), Qt::Window | Qt::CustomizeWindowHint);
    // Here CustomizeWindowHint is missing and has to be added: without it Qt fills in the default
    // title bar again.
    QWidget dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint);
    HideCaptionBar(&dialog);
    EXPECT_EQ(dialog.windowFlags(), Qt::Dialog | Qt::CustomizeWindowHint);
    // A frameless window has no caption to hide, so its flags must come back untouched.
    QWidget bare(nullptr, Qt::Window | Qt::FramelessWindowHint);
    HideCaptionBar(&bare);
    EXPECT_EQ(bare.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
}

} // namespace
