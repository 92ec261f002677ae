#pragma once
// The drive and directory boxes of the folder choices (setup's wizard, the
// log folder). Linux has no drive letters:
// the drive box lists the mounted file systems by their mount points, the
// directory box shows the folder tree of the chosen one. Both list folders
// with QDir at once (QFileSystemModel would fill them later).
#include <QComboBox>
#include <QStringList>
#include <QTreeWidget>

#include "platform/ui/control.h"

namespace qb {

class TDirectoryListBox : public Control<QTreeWidget> {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget *parent = nullptr);

    // The root of the tree: a mount point. Setting it also makes it the directory.
    QString Drive() const { return m_drive; }
    void setDrive(const QString &mountPoint);

    // The chosen folder, without final "/" (except the root "/").
    QString Directory() const { return m_directory; }
    // Opens the tree down to path and chooses it; a path outside the drive,
    // or one that is no folder, is ignored.
    void setDirectory(const QString &path);

    // The subfolders the tree shows under a folder (hidden ones left out), sorted.
    static QStringList subfolders(const QString &dir);

    TNotifyEvent OnChange; // the directory changed (by the user or the program)

private:
    QTreeWidgetItem *addFolder(QTreeWidgetItem *parent, const QString &path, const QString &name);
    void fill(QTreeWidgetItem *item);
    void choose(QTreeWidgetItem *item);
    QString m_drive;
    QString m_directory;
    bool m_filling = false;
};

class TDriveComboBox : public Control<QComboBox> {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget *parent = nullptr);

    // The mount points offered (at first those of the machine).
    QStringList MountPoints() const { return m_mountPoints; }
    void setMountPoints(const QStringList &mountPoints);

    QString Drive() const { return currentText(); }
    // A mount point of the list; anything else is ignored.
    void setDrive(const QString &mountPoint);

    // The directory box this box moves to its drive.
    void setDirList(TDirectoryListBox *dirList) { m_dirList = dirList; }

    // The file systems a user can install onto, from /proc/self/mounts:
    // pseudo and system file systems are left out.
    static QStringList machineMountPoints();
    // The mount point of the list that holds path (the longest that fits).
    static QString mountPointOf(const QString &path, const QStringList &mountPoints);

    TNotifyEvent OnChange;

private:
    void changed();
    QStringList m_mountPoints;
    TDirectoryListBox *m_dirList = nullptr;
    bool m_setting = false;
};

} // namespace qb
