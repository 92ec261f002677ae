/*
 * Two kinds of paged container over QStackedWidget. The one without tabs keeps names_ in the order
 * of the stack's pages and finds a page by its position there. The tabbed one pairs a tab set with
 * a stack: a change starts at the tabs, whose OnChange passes the question on and whose OnClick
 * moves the stack to the tab's index. Tabs and stack pages must therefore be added together, in
 * the same order.
 */
#include "platform/ui/notebook.h"

#include <algorithm>
#include "platform/core/errors.h"
#include "platform/ui/tabset.h"

namespace qb {

TNotebook::TNotebook(QWidget *parent) : Control<QStackedWidget>(parent)
{
}

QWidget *TNotebook::addPage(const QString &name)
{
    auto *page = new QWidget(this);
    names_.append(name);
    addWidget(page);
    return page;
}

void TNotebook::setPageIndex(int index)
{
    if (index >= 0 && index < count())
        setCurrentIndex(index);
}

QString TNotebook::activePage() const
{
    // The index is -1 while there are no pages.
    const int i = currentIndex();
    return i >= 0 ? names_.value(i) : QString();
}

void TNotebook::setActivePage(const QString &name)
{
    // An unknown name gives -1, which setPageIndex ignores; of equal names the first is taken.
    setPageIndex(names_.indexOf(name));
}

TTabbedNotebook::TTabbedNotebook(QWidget *parent)
    : Control<QWidget>(parent), tabs_(new TTabSet(this)), stack_(new QStackedWidget(this))
{
    tabs_->setShape(QTabBar::RoundedNorth);
    tabs_->setDrawBase(true);
    tabs_->OnChange = [this](QObject *, int newTab, bool &allow) {
        if (OnChange)
            OnChange(this, stack_->currentIndex(), newTab, allow);
    };
    tabs_->OnClick = [this](QObject *) { stack_->setCurrentIndex(tabs_->tabIndex()); };
    stack_->setFrameStyle(QFrame::Panel | QFrame::Raised);
}

QWidget *TTabbedNotebook::addPage(const QString &caption)
{
    auto *page = new QWidget(stack_);
    stack_->addWidget(page);
    QStringList captions = tabs_->tabs();
    captions.append(caption);
    tabs_->setTabs(captions);
    if (tabs_->tabIndex() < 0) {
        // The first page is shown from the start, without asking.
        const TPageChangeEvent handler = std::move(OnChange);
        // A moved-from std::function may still hold something, so it is emptied by hand; the tabs'
        // OnChange then finds nobody to ask.
        OnChange = nullptr;
        tabs_->setTabIndex(0);
        OnChange = handler;
    }
    arrange();
    return page;
}

QStringList TTabbedNotebook::pages() const
{
    return tabs_->tabs();
}

QWidget *TTabbedNotebook::page(int index) const
{
    return stack_->widget(index);
}

int TTabbedNotebook::pageIndex() const
{
    return stack_->currentIndex();
}

void TTabbedNotebook::setPageIndex(int index)
{
    if (index < 0 || index >= stack_->count())
        throw ERangeError();
    // Only the tabs are told; the stack follows through their OnClick.
    tabs_->setTabIndex(index);
}

QString TTabbedNotebook::activePage() const
{
    return tabs_->tabs().value(pageIndex());
}

void TTabbedNotebook::setActivePage(const QString &caption)
{
    const int i = tabs_->tabs().indexOf(caption);
    // Tested here because setPageIndex would throw for -1, while an unknown caption is to leave
    // the page as it is.
    if (i >= 0)
        setPageIndex(i);
}

void TTabbedNotebook::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    arrange();
}

void TTabbedNotebook::arrange()
{
    const int h = tabs_->sizeHint().height();
    tabs_->setGeometry(0, 0, width(), h);
    // In a widget lower than the tabs the pages get height 0: 20 high with tabs of 25 would give
    // -5.
    stack_->setGeometry(0, h, width(), std::max(0, height() - h));
}

} // namespace qb
