#pragma once
// Surroundings of a calculator window under test: a program folder with its
// own settings file, a fixed clock, fresh unit state, and a host standing in
// for QUORBAN's main window.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "calculators/calchost.h"
#include "calculators/calcnati.h"
#include "counter/state/mainstate.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/core/regional.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/stayontop.h"
#include "tariff/farben.h"
#include "tariff/iniutil.h"
#include "tariff/ostern.h"
#include "tariff/werkzeug.h"

namespace qb::test {

// The main window as far as the calculators see it.
class FakeHost : public CalculatorHost {
public:
    QWidget *mainWindow() const override { return main; }
    bool stayOnTop() const override { return imVordergrund; }
    void openCityCalculator(QObject *sender) override { citySenders.push_back(sender); }
    void openCityInformation(QObject *sender) override { cityInformationSenders.push_back(sender); }

    QWidget *main = nullptr;
    bool imVordergrund = false;
    std::vector<QObject *> citySenders;
    std::vector<QObject *> cityInformationSenders;
};

inline TDateTime at(int y, int mo, int d, int h, int mi)
{
    return EncodeDate(y, mo, d) + EncodeTime(h, mi, 0, 0);
}

class CalculatorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString() + "/";
        resetFhaupt();
        resetCalcnati();
        resetFarben();
        resetOstern();
        setProgramFolderForTests(folder);
        GrundeinstellungenLaden();
        setCalculatorHost(&host);
    }

    void TearDown() override
    {
        flushDeletes();
        setCalculatorHost(nullptr);
        resetFhaupt();
        resetCalcnati();
        resetFarben();
        resetIniutil();
        resetWerkzeug();
    }

    // Runs the pending releases of closed windows (their destruction saves).
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // How many windows of class W stand (closed ones count until released).
    template <class W>
    static int windowsOf()
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<W *>(w) != nullptr;
        return n;
    }

    std::string iniPath() const { return folder + "QUORBAN.INI"; }

    // The settings file as text, CR LF kept.
    std::string iniText() const
    {
        QFile f(QString::fromStdString(iniPath()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().toStdString();
    }

    void writeIni(const std::string &text) const
    {
        QFile f(QString::fromStdString(iniPath()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }

    std::string read(const std::string &section, const std::string &key) const
    {
        std::string v;
        IniReadString(section, key, "<missing>", v, 256);
        return v;
    }

    QTemporaryDir dir;
    std::string folder;
    FakeHost host;
    // A Wednesday, workday, 10:30.
    ScopedFakeClock clock{at(1997, 5, 14, 10, 30)};
    DialogRecorder dialogs;
};

} // namespace qb::test
