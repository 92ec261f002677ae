#pragma once
// The options window opened from the main window through the modal seam:
// the test acts on the shown window and leaves it by one of its buttons.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>
#include "controls/fspin.h"
#include "counter/optionen.h"
#include "platform/ui/fonts.h"
#include "platform/ui/modal.h"
#include "platform/ui/spinedit.h"
#include "zaehlerfixture.h"

namespace qb::testing {

class OptionenTest : public ZaehlerTest {
protected:
    void SetUp() override
    {
        ZaehlerTest::SetUp();
        resetOptionen();
        einstellungenSchreiben("");
    }
    void TearDown() override
    {
        setColorPicker({});
        setFontPicker({});
        ZaehlerTest::TearDown();
        resetOptionen();
    }

    // The main window, with what its first show did put aside.
    TFMain &hauptfenster()
    {
        TFMain &w = open();
        dialogs.clear();
        onTop.clear();
        beeps.clear();
        return w;
    }

    // Opens the options window as the menu item does; act works on it while
    // it is shown. Returns how many options windows were shown.
    int optionen(const std::function<void(TFOptionen &)> &act)
    {
        ModalRecorder rec([&](QDialog &d) {
            auto *o = qobject_cast<TFOptionen *>(&d);
            EXPECT_NE(o, nullptr);
            if (o)
                act(*o);
            return int(mrNone);
        });
        window->Optionen1Click(window.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return rec.count();
    }

    // The colour dialog answers with this colour, or is cancelled.
    void farbdialog(std::optional<TColor> antwort)
    {
        setColorPicker([this, antwort](QWidget *, TColor current) {
            farbStart = current;
            return antwort;
        });
    }

    std::string stored(const std::string &section, const std::string &key) const
    {
        std::string s;
        IniReadString(section, key, "<none>", s, 1024);
        return s;
    }

    static void tippen(QLineEdit *e, const char *text) { e->setText(QString::fromUtf8(text)); }

    std::optional<TColor> farbStart;
};

} // namespace qb::testing
