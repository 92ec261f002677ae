#include "setup/fmain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QResizeEvent>
#include <QScreen>

#include "platform/ui/application.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "setup/diags.h"
#include "setup/filelist.h"
#include "setup/xdg.h"

namespace qb::setup {

const QString ProductName = QStringLiteral("Quorbis");
const std::array<QString, 3> TitleLines = {
    QStringLiteral("Version 2.0"),
    QStringLiteral("Copyright \u00A9 1996 Lumo Software"),
    QStringLiteral("Alle Rechte vorbehalten"),
};

std::string SourceDir;
std::string SetupFileName;
std::int64_t SetupSize = 0;
std::string SystemDir;
QStringList SetupParameters;
TFMain *FMain = nullptr;
TFDiags *FDiags = nullptr;

namespace {

// Times New Roman by character height in pixels, drawn with a serif face of
// the machine where that one is missing.
QFont timesNewRoman(int pixels)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("DejaVu Serif"), QStringLiteral("FreeSerif"), QStringLiteral("serif")});
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(pixels);
    return f;
}

TLabel *titleLabel(QWidget *parent, const char *name, int pixels)
{
    auto *l = new TLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTransparent(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    TFont font(QStringLiteral("Times New Roman"), 0, {}, clYellow);
    font.setPixelHeight(pixels);
    applyFont(l, font);
    l->setFont(timesNewRoman(pixels));
    return l;
}

} // namespace

TFMain::TFMain(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FMain"));
    // As designed: a single border with system menu, client area 370 x 214.
    // A single border is not sized by the user, so it offers no maximise
    // button; the caption bar goes at creation anyway.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    resize(370, 214);
    applyColor(this, 0xA00000);
    setAutoFillBackground(true);

    GradientFill1 = new TGradientFill(this);
    GradientFill1->setObjectName(QStringLiteral("GradientFill1"));
    GradientFill1->setGeometry(rect());
    GradientFill1->SetBeginColor(clBlack);
    GradientFill1->SetEndColor(clBlue);
    GradientFill1->SetNumberOfColors(255);
    GradientFill1->SetAutoSize(true);
    GradientFill1->SetFillDirection(TFillDirection::fdTopToBottom);

    lblAppName = titleLabel(this, "lblAppName", 37);
    lblAppName->move(20, 20);
    lblVersion = titleLabel(this, "lblVersion", 25);
    lblCopy1 = titleLabel(this, "lblCopy1", 16);
    lblCopy2 = titleLabel(this, "lblCopy2", 16);

    Timer = new TTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setEnabled(false);
    Timer->setInterval(100);
    Timer->setOnTimer([this] { TimerTimer(); });

    DDEClient.ServiceApplication = "PROGMAN";
    DDEClient.DdeTopic = "PROGMAN";

    if (!FMain)
        FMain = this;
    guarded([this] { FormCreate(); });
}

TFMain::~TFMain()
{
    if (FMain == this)
        FMain = nullptr;
}

void TFMain::FormCreate()
{
    HideCaptionBar(this);
    move(0, 0);
    // Maximised; the window manager does that, so the size of a maximised
    // window is set too, for a display without one.
    if (const QScreen *s = screen())
        resize(s->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
    lblAppName->setCaption("Lumo " + ProductName);
    lblVersion->setCaption(TitleLines[0]);
    lblCopy1->setCaption(TitleLines[1]);
    lblCopy2->setCaption(TitleLines[2]);
    TLabel *above = lblAppName;
    for (TLabel *l : {lblVersion, lblCopy1, lblCopy2}) {
        l->move(lblAppName->x(), above->geometry().bottom() + 1 + 10);
        above = l;
    }
    InitSourceInfo();
    SystemDir = SystemDirectory();
    Timer->setEnabled(true);
}

void TFMain::TimerTimer()
{
    Timer->setEnabled(false);
    FDiags->Notebook1->setPageIndex(0);
    if (SetupParameters.size() == 1 && SetupParameters.front().toUpper() == QLatin1String("/U")) {
        FDiags->setCaption(ProductName + " Deinstallation");
        FDiags->Notebook1->setPageIndex(3);
        FDiags->ShowModal();
    } else {
        FDiags->setCaption("Lumo " + ProductName + " Installationsprogramm");
        FDiags->ShowModal();
    }
    Terminated = true;
    close();
    QCoreApplication::quit();
}

void TFMain::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    GradientFill1->setGeometry(rect()); // aligned to the whole client area
}

void HideCaptionBar(QWidget *form)
{
    const Qt::WindowFlags f = form->windowFlags();
    if (f.testFlag(Qt::FramelessWindowHint))
        return;
    if (f.testFlag(Qt::CustomizeWindowHint) && !f.testFlag(Qt::WindowTitleHint))
        return;
    // The border stays, the caption goes. The window manager draws the frame
    // around the client area, so the client keeps its size and the window
    // loses the caption's height by itself.
    const bool dialog = (f & Qt::WindowType_Mask) == Qt::Dialog;
    form->setWindowFlags((dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint);
    form->update();
}

void InitSourceInfo() { InitSourceInfo(QCoreApplication::applicationFilePath()); }

void InitSourceInfo(const QString &programFile)
{
    const QFileInfo info(programFile);
    SetupSize = info.size();
    SetupFileName = info.fileName().toStdString();
    SourceDir = AddBackslash(info.absolutePath().toStdString());
}

std::string SystemDirectory()
{
    const std::string dir = UserIconDir();
    MakePath(dir);
    return dir;
}

int RunSetup(int argc, char **argv)
{
    Application app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/setup/lumo-quorbis.png")));
    SetupParameters = QCoreApplication::arguments().mid(1);
    installClassicLook();
    application().setTitle(QStringLiteral("Setup"));
    QCoreApplication::setApplicationName(QStringLiteral("Setup"));
    int rc = 0;
    {
        TFMain main;
        TFDiags diags(&main); // a dialog of the title screen: it stays above it
        FDiags = &diags;
        application().setMainForm(&main);
        main.show();
        rc = app.exec();
        FDiags = nullptr;
    }
    return rc;
}

void ResetSetupState()
{
    SourceDir.clear();
    SetupFileName.clear();
    SetupSize = 0;
    SystemDir.clear();
    SetupParameters.clear();
    FMain = nullptr;
    FDiags = nullptr;
}

} // namespace qb::setup
