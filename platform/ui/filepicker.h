#pragma once
// The file-open dialog of the old platform: one filter entry, a default
// extension and an initial folder. Tests replace the dialog with a picker of
// their own that answers at once.
#include <functional>
#include <optional>
#include <QString>

class QWidget;

namespace qb {

struct OpenFileRequest {
    QString filterName;  // the name of the one filter entry, "Protkolldatei (TXT)"
    QString pattern;     // the files it matches, "*.TXT"
    QString defaultExt;  // added to a typed name without an extension
    QString initialDir;  // the folder the dialog starts in
};

// The chosen file's path, or nothing when the user cancelled.
using OpenFilePicker = std::function<std::optional<QString>(QWidget *parent, const OpenFileRequest &request)>;
std::optional<QString> pickOpenFile(QWidget *parent, const OpenFileRequest &request);
void setOpenFilePicker(OpenFilePicker picker); // empty: the real dialog again

} // namespace qb
