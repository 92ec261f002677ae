// The installation and uninstallation runs of the wizard.
#include <algorithm>
#include <ctime>
#include <sys/stat.h>

#include "platform/core/datetime.h"
#include "platform/core/format.h"
#include "platform/ui/dialogs.h"
#include "setup/diags.h"
#include "setup/filelist.h"
#include "setup/fmain.h"
#include "setup/freespace.h"
#include "setup/lzcopy.h"
#include "setup/progman.h"
#include "setup/xdg.h"

namespace qb::setup {

bool InstallError = false;

namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }

// Capitals character by character ("ß" stays one letter).
QString capitals(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        c = c.toUpper();
    return out;
}

// The file's date as the regional settings show it: short date, ", ", long time.
QString fileDateText(const std::string &path)
{
    std::int64_t seconds = 0;
    long ns = 0;
    FileTime(path, seconds, ns);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm {};
    localtime_r(&t, &tm);
    const TDateTime dt =
        EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) + EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec, 0);
    return qs(FormatDateTime("ddddd", dt) + ", " + FormatDateTime("tt", dt));
}

std::string withoutPng(const std::string &name) { return name.substr(0, name.size() - 4); }

} // namespace

bool CheckFileOverwrite(const std::string &TargetDir, const std::string &DestName, const std::string &SourceDir,
                        const std::string &SourceName)
{
    const std::string source = AddBackslash(SourceDir) + SourceName;
    const std::string target = AddBackslash(TargetDir) + DestName;
    const bool haveSource = FileExists(source);
    const bool haveTarget = FileExists(target);
    if (haveSource && !haveTarget)
        return true;
    if (haveSource) {
        const QString text = "Die Datei " + qs(DestName) + " existiert bereits in\r" + capitals(qs(TargetDir))
                             + "\r\r" + fileDateText(target) + "  ist die vorhande Version,\r" + fileDateText(source)
                             + "  ist die zu installierende Version.\r\rSoll die vorhandene Version überschrieben werden ?";
        return MessageDlg(text, mtInformation, mbYes | mbNo) == mrYes;
    }
    InstallError = true;
    QString text = "Die Datei \r" + capitals(qs(source)) + " fehlt.\r";
    if (haveTarget)
        text += "Es besteht aber bereits die Datei \r" + capitals(qs(target)) + "\r";
    text += QStringLiteral("Die Installation wird fortgesetzt.\rDie Programmausführung kann beeinträchtigt werden.");
    MessageDlg(text, mtInformation, mbOK);
    return false;
}

void TFDiags::addLine(const QString &line)
{
    MemoProgress->appendPlainText(line);
    // The run keeps the event loop waiting until it is done: each line is
    // drawn as it comes, so the memo shows how far the run has got.
    MemoProgress->viewport()->repaint();
}

std::string TFDiags::targetDirOf(int file, const std::string &installDir) const
{
    switch (FileTargets[file]) {
    case TargetKind::SystemDir:
        return SystemDir;
    case TargetKind::SystemOrProgram:
        return RGSysDir->itemIndex() == 1 ? installDir : SystemDir;
    case TargetKind::Program:
        break;
    }
    return installDir;
}

void TFDiags::ButtonInstallClick()
{
    InstallError = false;
    if (newFolderNameRefused())
        return;
    const std::string dest = lblAppDest->caption().toStdString();
    if (DiskFree(dest) < RequiredBytes(SourceDir) + SetupSize) {
        MessageDlg("Nicht genug freier Speicher auf dem Lauferwerk, \rauf dem der " + ProductName
                       + " installiert werden soll ...",
                   mtInformation, mbOK);
        return;
    }

    MemoProgress->clear();
    addLine("Erstelle Verzeichnis ... " + qs(dest));
    MakePath(dest); // a folder that exists already is no failure
    addLine(QString());
    addLine(QStringLiteral("Entpacke und kopiere Dateien ..."));

    // What this folder holds of the installation: the earlier record, plus
    // every file written now. The menu entries are made from it, so that none
    // points at a file that is not there.
    std::vector<std::string> installed = ReadInstalledList(dest).value_or(std::vector<std::string>{});
    const auto record = [&](const std::string &name) {
        if (std::find(installed.begin(), installed.end(), name) == installed.end())
            installed.push_back(name);
    };
    const auto inPlace = [&](const std::string &name) {
        return std::find(installed.begin(), installed.end(), name) != installed.end()
               && FileExists(AddBackslash(dest) + name);
    };

    for (int i = 0; i < FileCount; ++i) {
        const std::string targetDir = targetDirOf(i, dest);
        if (CheckFileOverwrite(targetDir, DestNames[i], SourceDir, SourceNames[i])) {
            if (LzCopyFile(SourceDir + SourceNames[i], AddBackslash(targetDir) + DestNames[i])) {
                addLine(qs(SourceNames[i]) + " -> " + qs(DestNames[i]));
                if (targetDir == dest)
                    record(DestNames[i]);
            } else {
                addLine(qs(SourceNames[i]) + " -> Fehler!");
                InstallError = true;
            }
        } else {
            addLine(qs(SourceNames[i]) + " -> übergangen");
        }
    }

    // setup's own copy: a file of that name is asked about like every other,
    // unless it is the running setup itself (started from this folder).
    const std::string selfSource = SourceDir + SetupFileName;
    const std::string selfTarget = AddBackslash(dest) + SetupProgramName;
    if (SameFile(selfSource, selfTarget) || CheckFileOverwrite(dest, SetupProgramName, SourceDir, SetupFileName)) {
        if (CopyFileRaw(selfSource, selfTarget)) {
            addLine(qs(SetupFileName) + " -> " + SetupProgramName);
            record(SetupProgramName);
        } else {
            addLine(qs(SetupFileName) + " -> Fehler!");
            InstallError = true;
        }
    } else {
        addLine(qs(SetupFileName) + " -> übergangen");
    }
    const bool listWritten = WriteInstalledList(dest, installed);
    if (!listWritten) {
        addLine(QString::fromLatin1(InstalledListName) + " -> Fehler!");
        InstallError = true;
    }

    addLine(QString());
    addLine(QStringLiteral("Erstelle Programmguppe ..."));
    // An entry only for a program in place; the uninstall item only when the
    // copy of setup it runs is in place and the record it works from was written.
    std::vector<std::string> commands;
    for (const GroupItem &item : GroupItems) {
        if (!inPlace(item.ProgramFile))
            continue;
        const std::string icon = RGSysDir->itemIndex() == 1 ? AddBackslash(dest) + DestNames[item.IconFile]
                                                            : withoutPng(DestNames[item.IconFile]);
        commands.push_back("[AddItem(" + DdeArg(AddBackslash(dest) + item.ProgramFile) + ", " + DdeArg(item.Caption)
                           + ", " + DdeArg(icon) + ")]\r\n");
    }
    if (inPlace(SetupProgramName) && listWritten)
        commands.push_back("[AddItem(" + DdeArg(dest + "/" + SetupProgramName + " /u") + ", "
                           + DdeArg("Deinstallation von " + ProductName.toStdString()) + ", "
                           + withoutPng(DestNames[GroupIconFile]) + ")]\r\n");
    if (!commands.empty()) {
        TDdeClientConv spare; // without a title screen (tests of the wizard alone)
        TDdeClientConv &dde = FMain ? FMain->DDEClient : spare;
        bool groupOk = dde.OpenLink();
        groupOk = dde.ExecuteMacro(std::string("[CreateGroup(") + DdeArg(GroupName) + ")]\r\n", false) && groupOk;
        for (const std::string &c : commands)
            groupOk = dde.ExecuteMacro(c, false) && groupOk;
        dde.CloseLink();
        if (!groupOk) {
            addLine(QStringLiteral("Programmgruppe -> Fehler!"));
            InstallError = true;
        }
    }

    addLine(QString());
    if (InstallError) {
        addLine(QStringLiteral("Es sind Fehler aufgetreten!"));
        addLine(QStringLiteral("Installation evtl. nicht vollständig!"));
        MessageDlg(QStringLiteral("Es sind Fehler bei der Installation aufgetreten.\r"
                                  "Überprüfen Sie die Ursache und wiederholen Sie die Installation."),
                   mtError, mbOK);
    } else {
        addLine(QStringLiteral("Installation vollständig!"));
        MessageDlg(QStringLiteral("Die Installation war erfolgreich.\rDas Installationsprogramm wird beendet."),
                   mtInformation, mbOK);
        Close();
    }
    ButtonInstall->setEnabled(false);
}

void TFDiags::ButtonOkClick()
{
    // Only a folder setup installed into is emptied: the record says what it put there.
    if (!ReadInstalledList(SourceDir)) {
        MessageDlg("In diesem Verzeichnis ist keine Installation von " + ProductName + " zu finden.", mtInformation,
                   mbOK);
        Close();
        return;
    }
    TDdeClientConv spare;
    TDdeClientConv &dde = FMain ? FMain->DDEClient : spare;
    dde.OpenLink();
    dde.ExecuteMacro(std::string("[DeleteGroup(") + DdeArg(GroupName) + ")]\r\n", false);
    dde.CloseLink();
    RemoveInstallation(SourceDir);
    Close();
}

} // namespace qb::setup
