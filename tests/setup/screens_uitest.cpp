// Pictures of the title screen and of every wizard page, saved into the
// build folder (setup-screens/) for a look by eye.
#include <QPainter>

#include "platform/ui/colors.h"

#include "setupfixture.h"

using namespace qb;
using namespace qb::setup;
using namespace setuptest;

namespace {

class Screens : public SetupFixture {
protected:
    std::string out = std::string(QUORBIS_BINARY_DIR) + "/setup-screens";
    void save(const QImage &img, const char *name)
    {
        std::filesystem::create_directories(out);
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QString::fromStdString(out + "/" + name + ".png"))) << name;
    }
};

TEST_F(Screens, TitleScreenAndEveryWizardPage)
{
    installClassicLook(); // as setup starts
    TFMain main;
    main.show();
    QApplication::processEvents();
    const QImage title = main.grab().toImage();
    EXPECT_EQ(title.size(), main.size());
    save(title, "title");
    InitSourceInfo(QString::fromStdString(dist + "/setup")); // the title screen found the test program

    auto w = openWizard();
    const char *names[] = {"page0-welcome", "page1-directories", "page2-install", "page3-uninstall"};
    QImage pages[4];
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            QTest::mouseClick(w->ButtonWeiter, Qt::LeftButton);
        if (page == 2) {
            dialogs.answer(mrOk);
            QTest::mouseClick(w->ButtonInstall, Qt::LeftButton);
            w->show(); // closed by the successful run; shown again for its picture
        }
        QApplication::processEvents();
        EXPECT_EQ(w->Notebook1->pageIndex(), page);
        pages[page] = w->grab().toImage();
    }
    auto u = openWizard();
    u->setCaption("Quorbis Deinstallation");
    u->Notebook1->setPageIndex(3);
    QApplication::processEvents();
    pages[3] = u->grab().toImage();
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(pages[page].size(), QSize(497, 288));
        save(pages[page], names[page]);
    }

    // the wizard over the title screen, as the user sees setup start
    QImage screen = title.copy();
    QPainter p(&screen);
    const QPoint at((screen.width() - 497) / 2, (screen.height() - 288) / 2);
    p.fillRect(QRect(at - QPoint(3, 22), QSize(503, 313)), QColor(192, 192, 192));
    p.fillRect(QRect(at - QPoint(1, 20), QSize(499, 18)), QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.drawText(QRect(at - QPoint(-4, 20), QSize(400, 18)), Qt::AlignVCenter, w->windowTitle());
    p.drawImage(at, pages[0]);
    p.end();
    save(screen, "setup-start");
}

} // namespace
