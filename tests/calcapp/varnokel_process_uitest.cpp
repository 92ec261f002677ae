// VARNOKEL as its own process, copied into a folder with the settings file
// QUORBAN left there (the settings file lies next to the program). The
// program runs on Qt's VNC platform, so that the test can press Esc in its
// window as a user would, through the VNC protocol: the program ends and
// writes [Calculator, Deutschland] with its "Vordergrund". Asked to end by a
// signal, it ends the same way; killed, it writes nothing.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// A minimal VNC client: connects, agrees on no authentication, and sends keys.
class VncClient {
public:
    ~VncClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    bool connectTo(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
            return true;
        ::close(fd_);
        fd_ = -1;
        return false;
    }

    bool handshake()
    {
        char version[13] = {};
        if (!readAll(version, 12) || std::strncmp(version, "RFB ", 4) != 0)
            return false;
        const bool v33 = std::strncmp(version, "RFB 003.003", 11) == 0;
        if (!writeAll(v33 ? "RFB 003.003\n" : "RFB 003.008\n", 12))
            return false;
        if (v33) {
            std::uint32_t type = 0;
            if (!readAll(&type, 4) || ntohl(type) != 1) // 1: no authentication
                return false;
        } else {
            std::uint8_t n = 0, types[255];
            if (!readAll(&n, 1) || n == 0 || !readAll(types, n))
                return false;
            const std::uint8_t none = 1;
            std::uint32_t result = 1;
            if (!writeAll(&none, 1) || !readAll(&result, 4) || result != 0)
                return false;
        }
        const std::uint8_t shared = 1;
        unsigned char init[24];
        if (!writeAll(&shared, 1) || !readAll(init, 24))
            return false;
        std::uint32_t nameLength = 0;
        std::memcpy(&nameLength, init + 20, 4);
        std::string name(ntohl(nameLength), '\0');
        return readAll(name.data(), name.size());
    }

    // A key pressed and released (an X keysym).
    bool key(std::uint32_t keysym)
    {
        for (std::uint8_t down : {1, 0}) {
            unsigned char msg[8] = {4, down, 0, 0};
            const std::uint32_t k = htonl(keysym);
            std::memcpy(msg + 4, &k, 4);
            if (!writeAll(msg, 8))
                return false;
        }
        return true;
    }

private:
    bool readAll(void *buf, std::size_t n)
    {
        auto *p = static_cast<char *>(buf);
        while (n > 0) {
            pollfd pfd{fd_, POLLIN, 0};
            if (::poll(&pfd, 1, 10000) <= 0)
                return false;
            const ssize_t got = ::recv(fd_, p, n, 0);
            if (got <= 0)
                return false;
            p += got;
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }

    bool writeAll(const void *buf, std::size_t n)
    {
        return ::send(fd_, buf, n, MSG_NOSIGNAL) == static_cast<ssize_t>(n);
    }

    int fd_ = -1;
};

constexpr std::uint32_t XK_Escape = 0xff1b;

int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

class VarnokelProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString plugin =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqvnc.so");
        if (!QFile::exists(plugin))
            GTEST_SKIP() << "Qt's VNC platform plugin is not installed";
        ASSERT_TRUE(dir.isValid());
        program = dir.filePath(QStringLiteral("VARNOKEL"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUORBIS_VARNOKEL), program));
    }

    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void writeIni(const std::string &text)
    {
        QFile f(dir.filePath(QStringLiteral("QUORBAN.INI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }

    std::string iniText() const
    {
        QFile f(dir.filePath(QStringLiteral("QUORBAN.INI")));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

    // Starts the program from another working folder (the settings file is
    // found next to the program, not in the current folder) and connects to
    // its screen once the program listens.
    bool start(VncClient &vnc)
    {
        const int port = freePort();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("vnc:port=%1").arg(port));
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(QDir::tempPath());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, {});
        if (!process.waitForStarted(10000))
            return false;
        for (int attempt = 0; attempt < 100; ++attempt) {
            if (vnc.connectTo(port))
                return vnc.handshake();
            if (process.waitForFinished(100))
                return false; // ended before it listened
        }
        return false;
    }

    // Presses Esc until the program ends (the window may become the active
    // one a little after the screen answers).
    bool pressEscapeUntilEnded(VncClient &vnc)
    {
        for (int attempt = 0; attempt < 40; ++attempt) {
            if (!vnc.key(XK_Escape))
                return process.waitForFinished(5000);
            if (process.waitForFinished(250))
                return true;
        }
        return false;
    }

    QTemporaryDir dir;
    QString program;
    QProcess process;
};

// As QUORBAN's national calculator and main window leave the file.
const std::string quorbanIni =
    "[Extras]\r\nVordergrund=Ja\r\n"
    "[Calculator, Deutschland]\r\nTarifbereich=2\r\nMinuten=3\r\nSekunden=1\r\nHinweise=Nein\r\n"
    "Fenster=120,80,419,341\r\n"
    "[Farben]\r\nRechner=255,16711935,65535,16776960,65280,255, 5.00000000000000E+0000,\r\n";

TEST_F(VarnokelProcess, OpensWithTheStoredValuesAndWritesVordergrundWhenEscEndsIt)
{
    writeIni(quorbanIni);
    VncClient vnc;
    ASSERT_TRUE(start(vnc)) << process.readAll().toStdString();
    ASSERT_TRUE(pressEscapeUntilEnded(vnc)) << process.readAll().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);

    // Zone, duration, hints switch and position as stored were in the window,
    // which wrote them back; the program's own key comes at the section's end.
    const std::string ini = iniText();
    const std::string section = "[Calculator, Deutschland]\r\nTarifbereich=2\r\nMinuten=3\r\nSekunden=1\r\n"
                                "Hinweise=Nein\r\nFenster=120,80,";
    const std::size_t at = ini.find(section);
    ASSERT_NE(at, std::string::npos) << ini;
    const std::size_t end = ini.find("\r\n[", at);
    const std::string rest = ini.substr(at + section.size(), end - at - section.size());
    EXPECT_EQ(rest.substr(rest.find("\r\n")), "\r\nVordergrund=Nein") << rest;
    EXPECT_NE(ini.find("[Extras]\r\nVordergrund=Ja\r\n"), std::string::npos) << "QUORBAN's key untouched";
    EXPECT_NE(ini.find("Rechner=255,16711935,65535,16776960,65280,255, 5.00000000000000E+0000,"),
              std::string::npos);
}

TEST_F(VarnokelProcess, ASignalEndsItAsEscDoesAndItSavesItsSection)
{
    writeIni(quorbanIni);
    VncClient vnc;
    ASSERT_TRUE(start(vnc)) << process.readAll().toStdString();
    process.terminate(); // SIGTERM
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_NE(iniText().find("Hinweise=Nein\r\nFenster=120,80,"), std::string::npos) << iniText();
    EXPECT_NE(iniText().find("\r\nVordergrund=Nein"), std::string::npos) << iniText();
}

TEST_F(VarnokelProcess, ASaveThatFailsAtASignalsEndIsToldWithoutWaitingForAUser)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("QUORBAN.INI"))); // no file can go there
    VncClient vnc;
    ASSERT_TRUE(start(vnc)) << process.readAll().toStdString();
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process.readAll().toStdString().find("Die Einstellungen konnten nicht in der Datei"),
              std::string::npos);
}

TEST_F(VarnokelProcess, KilledItKeepsThePreviousSave)
{
    writeIni(quorbanIni);
    VncClient vnc;
    ASSERT_TRUE(start(vnc)) << process.readAll().toStdString();
    process.kill();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(iniText(), quorbanIni);
}

} // namespace
