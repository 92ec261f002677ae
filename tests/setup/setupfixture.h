#pragma once
// A distribution folder made at test time (the files of the list packed by
// mscompress, setup itself beside them) and a user whose home, data and
// config folders lie in a temporary tree.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/ui/dialogs.h"
#include "platform/ui/timer.h"
#include "setup/diags.h"
#include "setup/filelist.h"
#include "setup/fmain.h"
#include "setup/freespace.h"
#include "setuptest.h"

namespace setuptest {

constexpr std::int64_t PackDate = 852076800;   // 1 January 1997, 1:00 in Berlin
constexpr std::int64_t NewerDate = 883612800;  // 1 January 1998, 1:00 in Berlin

inline void setDate(const std::string &p, std::int64_t sec)
{
    const struct timespec t[2] = {{static_cast<time_t>(sec), 0}, {static_cast<time_t>(sec), 0}};
    ::utimensat(AT_FDCWD, p.c_str(), t, 0);
}

inline mode_t modeOf(const std::string &p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

inline std::int64_t dateOf(const std::string &p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mtim.tv_sec;
}

class SetupFixture : public ::testing::Test {
protected:
    TempDir root;
    ScopedUserFolders folders{root.path()};
    qb::DialogRecorder dialogs;
    qb::FakeTimerScheduler scheduler;
    std::string dist = root / "dist";
    std::map<std::string, std::string> contents; // expanded contents by installed name

    void SetUp() override
    {
        qb::setup::ResetSetupState();
        qb::setup::setDiskFreeFunction({});
        for (int i = 0; i < qb::setup::FileCount; ++i) {
            const std::string destName = qb::setup::DestNames[i];
            const std::string sourceName = qb::setup::SourceNames[i];
            const std::string bytes = "Inhalt von " + destName + "\n" + sampleBytes(3000 + 100 * i, i);
            contents[destName] = bytes;
            const std::string plain = dist + "/" + destName;
            writeFile(plain, bytes);
            ::chmod(plain.c_str(), destName == "QUORBAN" || destName == "VARNOKEL" ? 0755 : 0644);
            // the read-me goes in unpacked: a plain source is copied as it is
            const std::string packed = destName == "QUORBAN.WRI" ? plain : mscompress(plain);
            ASSERT_FALSE(packed.empty());
            if (packed != plain) {
                ::chmod(packed.c_str(), modeOf(plain));
                std::filesystem::remove(plain);
            }
            std::filesystem::rename(packed, dist + "/" + sourceName);
            setDate(dist + "/" + sourceName, PackDate);
        }
        writeFile(dist + "/setup", "#!/bin/sh\n# das Installationsprogramm\n");
        ::chmod((dist + "/setup").c_str(), 0755);
        qb::setup::InitSourceInfo(QString::fromStdString(dist + "/setup"));
        qb::setup::SystemDir = qb::setup::SystemDirectory();
    }

    void TearDown() override
    {
        qb::setup::setDiskFreeFunction({});
        qb::setup::ResetSetupState();
    }

    std::string home() const { return root / "home"; }
    std::string data() const { return root / "home/.local/share"; }
    std::string config() const { return root / "home/.config"; }
    std::string menuFolder() const { return data() + "/applications/lumo-quorbis"; }

    // A wizard shown as setup shows it, its drive box offering the tree's root.
    std::unique_ptr<qb::setup::TFDiags> openWizard()
    {
        auto w = std::make_unique<qb::setup::TFDiags>();
        w->dcb->setMountPoints({QStringLiteral("/"), QString::fromStdString(root.path())});
        w->Notebook1->setPageIndex(0);
        w->setCaption("Lumo Quorbis Installationsprogramm");
        w->show();
        QApplication::processEvents();
        return w;
    }

    // Welcome -> directories -> install page.
    static void toInstallPage(qb::setup::TFDiags &w)
    {
        QTest::mouseClick(w.ButtonWeiter, Qt::LeftButton);
        QTest::mouseClick(w.ButtonWeiter, Qt::LeftButton);
    }

    static std::vector<std::string> memoLines(const qb::setup::TFDiags &w)
    {
        std::vector<std::string> lines;
        for (const QString &l : w.MemoProgress->toPlainText().split('\n'))
            lines.push_back(l.toStdString());
        return lines;
    }
};

} // namespace setuptest
