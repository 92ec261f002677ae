#pragma once
// Notebooks. TNotebook: pages by name without tabs, one shown at a time (a
// tab set beside it picks the page). TTabbedNotebook: pages with their own
// tabs; OnChange(old page, new page, AllowChange) is asked before the page
// changes, so a window can apply the page being left or keep it.
#include <functional>
#include <QStackedWidget>
#include <QStringList>
#include "platform/ui/control.h"

namespace qb {

class TTabSet;

class TNotebook : public Control<QStackedWidget> {
    Q_OBJECT
public:
    explicit TNotebook(QWidget *parent = nullptr);

    // A new page at the end; its widget is the parent of the page's controls.
    QWidget *addPage(const QString &name);
    QStringList pages() const { return names_; }
    QWidget *page(int index) const { return widget(index); }

    int pageIndex() const { return currentIndex(); }
    // An index that names no page is ignored.
    void setPageIndex(int index);
    QString activePage() const;
    void setActivePage(const QString &name);

private:
    QStringList names_;
};

using TPageChangeEvent =
    std::function<void(QObject *Sender, int OldPage, int NewPage, bool &AllowChange)>;

class TTabbedNotebook : public Control<QWidget> {
    Q_OBJECT
public:
    explicit TTabbedNotebook(QWidget *parent = nullptr);

    // A new page with its tab caption ("&" marks the accelerator).
    QWidget *addPage(const QString &caption);
    QStringList pages() const;
    QWidget *page(int index) const;

    int pageIndex() const;
    // Asks OnChange first; an index that names no page raises ERangeError.
    void setPageIndex(int index);
    QString activePage() const;
    void setActivePage(const QString &caption);

    TTabSet *tabSet() const { return tabs_; }

    TPageChangeEvent OnChange;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void arrange();
    TTabSet *tabs_;
    QStackedWidget *stack_;
};

} // namespace qb
