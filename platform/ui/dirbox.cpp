/*
 * Shows the folders of one mounted file system as a tree and the mount points in a drop-down list.
 * Tree items carry their path and a flag telling whether their children were listed; expanding one
 * leads to fill(), and a new current item leads to choose(), which stores the directory and
 * reports it. A change in the drive box first moves the linked tree to the new root, then reports
 * itself. While the program rebuilds a widget, m_filling or m_setting mutes its selection handler.
 */
#include "platform/ui/dirbox.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSet>
#include <QStyle>

namespace qb {

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int FilledRole = Qt::UserRole + 1;

// Brings paths into one form so that they can be compared as strings: "/mnt//usb/" becomes
// "/mnt/usb".
QString clean(const QString &path)
{
    QString p = QDir::cleanPath(path);
    return p.isEmpty() ? QStringLiteral("/") : p;
}

// A path counts as below itself. The added slash keeps "/mnt/usb2" from passing as below
// "/mnt/usb"; the root needs its own case because "/" plus a slash would match nothing.
bool isBelow(const QString &path, const QString &root)
{
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

// /proc/self/mounts writes blanks and other signs in names as octal escapes.
QString unescapeMount(const QByteArray &field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        // "\040" gives 4 * 8 = 32, a blank; i moves on by 3 here and by 1 in the loop, past all
        // four characters. A backslash without three octal digits after it is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int v = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += static_cast<char>(v);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    // Decoded only once all bytes are together, since one UTF-8 character may span several
    // escapes.
    return QString::fromUtf8(out);
}

} // namespace

// --- directory box ---

TDirectoryListBox::TDirectoryListBox(QWidget *parent) : Control<QTreeWidget>(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setIndentation(12);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *item) { fill(item); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item, QTreeWidgetItem *) {
        if (!m_filling && item)
            choose(item);
    });
}

QStringList TDirectoryListBox::subfolders(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString &n) { return n.startsWith('.'); }),
                names.end());
    return names;
}

// Reads the new folder's own subfolders just to decide on the expand mark, so filling a folder
// with 20 subfolders lists 21 folders.
QTreeWidgetItem *TDirectoryListBox::addFolder(QTreeWidgetItem *parent, const QString &path, const QString &name)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, name);
    item->setData(0, PathRole, path);
    item->setData(0, FilledRole, false);
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    // the expand mark, until the folder is opened and filled
    item->setChildIndicatorPolicy(subfolders(path).isEmpty() ? QTreeWidgetItem::DontShowIndicator
                                                             : QTreeWidgetItem::ShowIndicator);
    return item;
}

// Lists a folder once; later calls return at the flag, also the one that setExpanded() causes
// through itemExpanded.
void TDirectoryListBox::fill(QTreeWidgetItem *item)
{
    if (item->data(0, FilledRole).toBool())
        return;
    item->setData(0, FilledRole, true);
    const QString path = item->data(0, PathRole).toString();
    // Restored rather than cleared, because setDrive() and setDirectory() call this with the flag
    // already set and need it to stay so.
    const bool was = m_filling;
    m_filling = true;
    for (const QString &name : subfolders(path))
        addFolder(item, path == QLatin1String("/") ? "/" + name : path + "/" + name, name);
    item->setChildIndicatorPolicy(item->childCount() ? QTreeWidgetItem::ShowIndicator
                                                     : QTreeWidgetItem::DontShowIndicator);
    m_filling = was;
}

// The icons are redone even when the directory stays the same, as the items may be new; OnChange
// runs only for a different path.
void TDirectoryListBox::choose(QTreeWidgetItem *item)
{
    const QString path = item->data(0, PathRole).toString();
    // the open-folder picture on the way down to the chosen folder
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        (*it)->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon));
    for (QTreeWidgetItem *i = item; i; i = i->parent())
        i->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    if (path == m_directory)
        return;
    m_directory = path;
    if (OnChange)
        OnChange(this);
}

void TDirectoryListBox::setDrive(const QString &mountPoint)
{
    const QString root = clean(mountPoint);
    // clear() and setCurrentItem() both change the current item; muted here, they leave a single
    // choose() at the end.
    m_filling = true;
    clear();
    m_drive = root;
    QTreeWidgetItem *top = addFolder(nullptr, root, root);
    fill(top);
    top->setExpanded(true);
    setCurrentItem(top);
    m_filling = false;
    choose(top);
}

void TDirectoryListBox::setDirectory(const QString &path)
{
    const QString target = clean(path);
    if (m_drive.isEmpty() || !isBelow(target, m_drive) || !QFileInfo(target).isDir())
        return;
    QTreeWidgetItem *item = topLevelItem(0);
    m_filling = true;
    // Goes down one level per round: for "/home/ann" on drive "/" the items are "/", "/home" and
    // "/home/ann".
    while (item && item->data(0, PathRole).toString() != target) {
        fill(item);
        item->setExpanded(true);
        QTreeWidgetItem *next = nullptr;
        for (int pass = 0; pass < 2 && !next; ++pass) {
            if (pass == 1) {
                // made after the folder was listed: list it again
                qDeleteAll(item->takeChildren());
                // Without this reset fill() would return at once and leave the folder empty.
                item->setData(0, FilledRole, false);
                fill(item);
            }
            for (int i = 0; i < item->childCount() && !next; ++i)
                if (isBelow(target, item->child(i)->data(0, PathRole).toString()))
                    next = item->child(i);
        }
        // Becomes null when no child leads to the target, for instance below a folder whose name
        // starts with a dot. The directory then stays as it was, though the folders opened on the
        // way remain open.
        item = next;
    }
    if (item) {
        setCurrentItem(item);
        scrollToItem(item);
    }
    m_filling = false;
    if (item)
        choose(item);
}

// --- drive box ---

TDriveComboBox::TDriveComboBox(QWidget *parent) : Control<QComboBox>(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_setting)
            guarded([this] { changed(); });
    });
    setMountPoints(machineMountPoints());
}

// Filling the box makes its first entry current without a call to changed(), so the linked
// directory box does not follow until the drive changes. The entries keep the order of
// m_mountPoints, which lets setDrive() use its index for both.
void TDriveComboBox::setMountPoints(const QStringList &mountPoints)
{
    m_setting = true;
    m_mountPoints = mountPoints;
    clear();
    addItems(mountPoints);
    m_setting = false;
}

void TDriveComboBox::setDrive(const QString &mountPoint)
{
    const int i = m_mountPoints.indexOf(clean(mountPoint));
    if (i < 0 || i == currentIndex())
        return;
    m_setting = true;
    setCurrentIndex(i);
    m_setting = false;
    changed();
}

// The directory box moves first, so its own OnChange runs before this one and handlers here
// already see the new directory.
void TDriveComboBox::changed()
{
    if (m_dirList)
        m_dirList->setDrive(Drive());
    if (OnChange)
        OnChange(this);
}

QStringList TDriveComboBox::machineMountPoints()
{
    static const QSet<QString> pseudo = {
        "proc", "sysfs", "devpts", "devtmpfs", "cgroup", "cgroup2", "mqueue", "debugfs", "tracefs",
        "securityfs", "pstore", "bpf", "autofs", "hugetlbfs", "fusectl", "configfs", "binfmt_misc",
        "efivarfs", "rpc_pipefs", "nsfs", "squashfs", "fuse.gvfsd-fuse", "fuse.portal", "ramfs"};
    QStringList result;
    QFile f(QStringLiteral("/proc/self/mounts"));
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : f.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Also skips the empty piece after the last newline.
            if (fields.size() < 3)
                continue;
            const QString where = unescapeMount(fields[1]);
            const QString type = QString::fromUtf8(fields[2]);
            // "/run" is compared as a whole so that media mounted at places like "/run/media/usb"
            // stay in the list.
            if (pseudo.contains(type) || where.startsWith("/proc") || where.startsWith("/sys")
                || where.startsWith("/dev") || where == "/run" || where.startsWith("/run/user")
                || where.startsWith("/run/lock") || where.startsWith("/boot"))
                continue;
            if (!QFileInfo(where).isDir() || result.contains(where))
                continue;
            result << where;
        }
    }
    // Keeps the list from being empty, even when the mounts file cannot be opened.
    if (!result.contains("/"))
        result.prepend("/");
    std::sort(result.begin(), result.end());
    return result;
}

// For "/mnt/usb/a" and the list "/", "/mnt", "/mnt/usb" the best length grows from 1 to 4 to 8.
// The result is empty when no entry holds the path.
QString TDriveComboBox::mountPointOf(const QString &path, const QStringList &mountPoints)
{
    const QString p = clean(path);
    QString best;
    for (const QString &m : mountPoints)
        if (isBelow(p, clean(m)) && clean(m).size() > best.size())
            best = clean(m);
    return best;
}

} // namespace qb
