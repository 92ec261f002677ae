#pragma once
// The main window on a temporary program folder (clock, timers, dialogs,
// beeps and stay-on-top under the test's control), with the call log's
// windows answered through the modal seam.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include "calllog/combobox.h"
#include "calllog/fkosten.h"
#include "calllog/fnummer.h"
#include "calllog/fprotkol_zaehler.h"
#include "counter/counterfixture.h"
#include "platform/ui/modal.h"

namespace qb::testing {

class CalllogWindowTest : public CounterWindowTest {
protected:
    void SetUp() override
    {
        CounterWindowTest::SetUp();
        resetProtokollZaehler();
    }
    void TearDown() override
    {
        CounterWindowTest::TearDown();
        resetProtokollZaehler();
    }

    std::string bytes(const std::string &name) const
    {
        std::ifstream in(folder + name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void writeBytes(const std::string &name, const std::string &b) const
    {
        std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
        out << b;
    }
    bool exists(const std::string &name) const { return std::filesystem::exists(folder + name); }

    // The main window, with the boxes of its first show put aside.
    TFMain &hauptfenster()
    {
        TFMain &w = open();
        dialogs.clear();
        onTop.clear();
        return w;
    }

    // The window shown modally, activated so that keys and shortcuts reach it.
    static void aktivieren(QWidget &w)
    {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
    }

    // Opens the connection dialog with the opener's OK caption; act works on
    // it while it is shown and leaves it by one of its buttons (or not).
    ModalRecorder::Showing verbindungsInfo(const std::function<void(TFVerbindungsInfo &)> &act,
                                           const char *okCaption = "&Ok")
    {
        ModalRecorder rec([&](QDialog &w) {
            auto *d = qobject_cast<TFVerbindungsInfo *>(&w);
            EXPECT_NE(d, nullptr);
            if (d)
                act(*d);
            return int(mrNone);
        });
        VerbindungsInfoZeigen(QString::fromUtf8(okCaption));
        EXPECT_EQ(rec.count(), 1);
        return rec.count() ? rec.showings().front() : ModalRecorder::Showing{};
    }

    // Opens the cost overview; act works on it while it is shown.
    ModalRecorder::Showing kostenAnzeige(const std::function<void(TFKostenAnzeige &)> &act)
    {
        ModalRecorder rec([&](QDialog &w) {
            auto *k = qobject_cast<TFKostenAnzeige *>(&w);
            EXPECT_NE(k, nullptr);
            if (k)
                act(*k);
            return int(mrNone);
        });
        KostenAnzeigeZeigen();
        EXPECT_EQ(rec.count(), 1);
        return rec.count() ? rec.showings().front() : ModalRecorder::Showing{};
    }

    // The value of key as the settings file holds it, blanks kept (UTF-8).
    std::string stored(const std::string &, const std::string &key) const
    {
        const std::string text = "\n" + iniText();
        const std::string start = "\n" + key + "=";
        const size_t at = text.find(start);
        if (at == std::string::npos)
            return "<none>";
        const size_t from = at + start.size();
        return text.substr(from, text.find('\n', from) - from);
    }
    // One item of that value, as stored.
    std::string storedItem(const std::string &section, const std::string &key, size_t index) const
    {
        const std::string v = stored(section, key);
        size_t from = 0;
        for (size_t i = 0; i < index; ++i) {
            from = v.find(',', from);
            if (from == std::string::npos)
                return "<none>";
            ++from;
        }
        return v.substr(from, v.find(',', from) - from);
    }

    // A user's typing into the edit field of a list.
    static void tippen(TComboBox *c, const QString &text)
    {
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Delete);
        // One key a character; keyClicks knows only ASCII.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, c->lineEdit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    // A user's pick from the list.
    static void waehlen(TComboBox *c, const QString &entry)
    {
        const int i = c->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(i, 0) << entry.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    static std::vector<std::string> eintraege(const TComboBox *c)
    {
        std::vector<std::string> v;
        for (const QString &s : c->Items())
            v.push_back(s.toStdString());
        return v;
    }
};

} // namespace qb::testing
