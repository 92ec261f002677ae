// setup's windows show their texts whole: the title screen and every page of
// the wizard, in both of its modes.
#include <QStackedWidget>
#include "setupfixture.h"
#include "support/captionfit.h"

using namespace qb;
using namespace qb::setup;
using namespace setuptest;

namespace {

class SetupCaptions : public SetupFixture {};

TEST_F(SetupCaptions, TheTitleScreenFitsItsTexts)
{
    TFMain main;
    main.show();
    QApplication::processEvents();
    EXPECT_EQ(qb::testing::clippedTexts(main), std::vector<std::string>{});
}

TEST_F(SetupCaptions, EveryPageOfTheWizardFitsItsTexts)
{
    auto w = openWizard();
    auto *pages = static_cast<QStackedWidget *>(w->Notebook1);
    ASSERT_GT(pages->count(), 1);
    for (int i = 0; i < pages->count(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        w->Notebook1->setPageIndex(i);
        QApplication::processEvents();
        EXPECT_EQ(qb::testing::clippedTexts(*w), std::vector<std::string>{});
    }
}

} // namespace
