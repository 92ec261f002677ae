// QUORBAN asked to end from outside (a signal, as the session or a terminal
// sends it) ends as "Beenden" ends it, without its close question: the call
// being counted is stopped, written to the call log and to the cost totals,
// and the settings are saved. Runs the real program in a folder of its own.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/cp1252.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug.h"

namespace qb::testing {
namespace {

struct SignalRow {
    const char *name;
    int signal;
    // The windows a stop and an end open for the user: the connection dialog
    // after the call (InfoModus 1), the cost overview after the call and at
    // the end. Asked to end from outside, the program waits for none of them.
    bool windows = false;
};

class OrderlyEnd : public ::testing::TestWithParam<SignalRow> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath(QStringLiteral("QUORBAN"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORBIS_BINARY_DIR "/counter/QUORBAN"), program));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("log")));
        logFolder = dir.filePath(QStringLiteral("log"));
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
        setProgramFolderForTests("");
        resetIniutil();
    }

    void writeIni(const std::string &text)
    {
        QFile f(dir.filePath(QStringLiteral("QUORBAN.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }

    QStringList logFiles() const { return QDir(logFolder).entryList(QDir::Files); }

    std::vector<std::string> logLines(const QString &name) const
    {
        QFile f(QDir(logFolder).filePath(name));
        std::vector<std::string> lines;
        if (!f.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty())
                lines.push_back(cp1252ToUtf8(line.trimmed().toStdString()));
        return lines;
    }

    // The settings file as the program left it, read through the access layer.
    void readSettingsOfTheProgram()
    {
        resetIniutil();
        setProgramFolderForTests(dir.path().toStdString() + "/");
        GrundeinstellungenLaden();
    }

    QTemporaryDir dir;
    QString program;
    QString logFolder;
    QProcess process;
};

TEST_P(OrderlyEnd, StopsTheCallLogsItAddsItToTheTotalsAndSavesTheSettings)
{
    // One log file; no intro.
    const std::string windows = GetParam().windows ? "Ja" : "Nein";
    writeIni("[Systemwerte]\r\nVersion= 2.00000000000000E+0000\r\n"
             "[Protokoll]\r\nProtokoll=QUORBAN,TXT," + logFolder.toStdString() + ",9,0,1,1," +
             (GetParam().windows ? "1" : "0") + ",0,Nein,Nein,Nein,Nein,1,Nein,\r\n"
             "Kosten= 7.29000000000000E+0005, 1.20000000000000E+0000,0,0, 1.20000000000000E+0000,10," +
             windows + ", 0.00000000000000E+0000,Nein," + windows + ",\r\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {QStringLiteral("/AUTO")});
    ASSERT_TRUE(process.waitForStarted(10000));

    // The started call has created its log file with the header line.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logFiles().isEmpty() || process.state() == QProcess::NotRunning; },
                                60000));
    ASSERT_EQ(process.state(), QProcess::Running) << process.readAll().toStdString();
    // Named after the month of the call: one file.
    ASSERT_EQ(logFiles().size(), 1);
    const QString logFile = logFiles().front();
    ASSERT_EQ(logLines(logFile).size(), 1u);

    ::kill(static_cast<pid_t>(process.processId()), GetParam().signal);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << process.readAll().toStdString();
    EXPECT_EQ(process.exitCode(), 0);

    // Header and the one record of the call.
    const std::vector<std::string> lines = logLines(logFile);
    ASSERT_EQ(lines.size(), 2u);

    readSettingsOfTheProgram();
    // The totals grew by the call: at least its first unit of 0,12 DM.
    const long long units = IniReadItemLongint("Protokoll", "Kosten", 5, -1);
    EXPECT_GE(units, 11);
    EXPECT_NEAR(static_cast<double>(IniReadItemFloat("Protokoll", "Kosten", 1, 0)), units * 0.12, 1e-9);
    EXPECT_NEAR(static_cast<double>(IniReadItemFloat("Protokoll", "Kosten", 4, 0)), units * 0.12, 1e-9);
    EXPECT_EQ(static_cast<double>(IniReadItemFloat("Protokoll", "Kosten", 0, 0)), 729000.0);
    // The settings were saved as the window closed (the version is among them).
    EXPECT_EQ(static_cast<double>(IniReadFloat("Systemwerte", "iVersion", 0)), 2.0);
    // The record holds the call's units.
    EXPECT_NE(lines[1].find(std::to_string(units - 10)), std::string::npos) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Signals, OrderlyEnd,
                         ::testing::Values(SignalRow{"SIGTERM", SIGTERM}, SignalRow{"SIGHUP", SIGHUP},
                                           SignalRow{"SIGINT", SIGINT},
                                           SignalRow{"SIGTERM_waits_for_no_window", SIGTERM, true}),
                         [](const ::testing::TestParamInfo<SignalRow> &info) { return std::string(info.param.name); });

} // namespace
} // namespace qb::testing
